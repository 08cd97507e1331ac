#pragma once
#include <string>

#include "helia/Subscriber.h"
#include "numerics/basics/Boundary.h"
#include "plot/WorkAreaNotifier.h"

// Keeps a boundary equal to the domain a work area edits (corners, shape).
class BoundaryCoordinator : public Subscriber {
public:
  BoundaryCoordinator(Boundary<2>& boundary, WorkAreaNotifier<2>& workArea);
  std::string subscriberId() const override { return "BoundaryCoordinator"; }
  void receive(Publisher& publisher) override;

  Boundary<2>& boundary_;
  WorkAreaNotifier<2>& workArea_;
};
