#pragma once
// The state space shown over the "View" work area.
#include <string>

#include "plot/WorkAreaMap.h"

class StateSpaceMap : public WorkAreaMap<2> {
public:
  using WorkAreaMap<2>::WorkAreaMap;
  std::string subscriberId() const override;
};
