#pragma once
// The mouse listener of the transitional correspondence. A press of the
// plain left button looks up the picked state (the current state instead
// when the input mode is not "Mouse"), makes the correspondence, makes its
// range point the current state, draws and stores it; the release echoes
// "-at point: " and the domain point found, the line that replays the pick.
// A drag looks up every position with a temporary picture.
#include "plenar/Map.h"
#include "plenar/SourceScene.h"
#include "orbits/transitional/TransitionalCorrespondence.h"
#include "plot/InsertableListener.h"
#include "settings/AppEnums.h"

class TransCorrespListener : public InsertableListener {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  TransCorrespListener(plenar::SourceScene& scene, plenar::Map const& map,
                       TransitionalCorrespondence<2>& correspondence, InputMode const& mode)
      : scene_(scene), map_(map), correspondence_(correspondence), state_(correspondence.state()), mode_(mode) {}

  void button_proc(unsigned flags, double x, double y) override;
  void drag_proc(unsigned flags, double x, double y) override;

private:
  // The state to look up: the mapped position, or the current state.
  void choose(double x, double y);

  plenar::SourceScene& scene_;
  plenar::Map const& map_;
  TransitionalCorrespondence<2>& correspondence_;
  DVec2& state_;
  InputMode const& mode_;
};
