#pragma once
// A wave-manifold space (state and speed) shown over its work area.
#include <string>

#include "plot/WorkAreaMap.h"

class WaveManifoldMap : public WorkAreaMap<3> {
public:
  using WorkAreaMap<3>::WorkAreaMap;
  std::string subscriberId() const override;
};
