#pragma once
// The parameter plane shown over the "Parameter WorkArea".
#include <string>

#include "plot/WorkAreaMap.h"

class ParamSpaceMap : public WorkAreaMap<2> {
public:
  using WorkAreaMap<2>::WorkAreaMap;
  std::string subscriberId() const override;
};
