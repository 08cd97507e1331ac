/*
 * Collects shock curves from three kinds of input in rhCurve_ and turns them into a picture for a
 * given space. Each add_rhCurve overload appends to what is there, so the owner has to empty the
 * list before a new computation. Drawing first lets whichPlots choose the states to show, then
 * passes the curves on with dress as a callback.
 */
#include "plot/RanHugPlotter.h"

#include <iostream>

#include "helia/Debug.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "plot/PLCurvePlotter.h"
#include "results/SpaceType.h"
#include "plot/PlotChannels.h"

// An empty hook: a derived class overrides it to decorate the polylines.
void RanHugPlotter<2, ClassShockPoint<2>>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const&,
                                                 plenar::Polyline&) const {}

// Outside a wave manifold plotShockPoint is not written, so the caller must initialise it, as the
// drawing method does with false.
void RanHugPlotter<2, ClassShockPoint<2>>::whichPlots(std::string spaceName, PlotControl<2> const& control,
                                                      bool& isWaveManifold, bool& plotLeftState, bool& plotRightState,
                                                      bool& plotShockPoint) const {
  isWaveManifold = SpaceType::isWaveManifold(spaceName);
  if (isWaveManifold)
    SpaceType::findWaveManifoldMapType(spaceName, plotLeftState, plotRightState, plotShockPoint);
  else
    SpaceType::findStateSpaceProjections(control.sense, control.projection, plotLeftState, plotRightState);
}

plenar::GeomObj RanHugPlotter<2, ClassShockPoint<2>>::generalGeomObj_for_ClassShockPoint(
    plenar::Space const& space, PlotControl<2> const& control) const {
  bool isWave = false, left = false, right = false, mapped = false;
  whichPlots(space.name(), control, isWave, left, right, mapped);
  if (Debug::debugging(PlotChannels::ranHugPlotter)) {
    auto word = [](bool b) { return b ? "true" : "false"; };
    std::cerr << "generalGeomObj() for ClassShockPoint<N>:\n"
              << "isWaveManifold = " << word(isWave) << "\nplotLeftState = " << word(left)
              << "\nplotRightState = " << word(right) << "\nplotShockPoint = " << word(mapped) << '\n';
  }
  return shockCurvesPicture(space, rhCurve_, isWave, left, right, mapped, law_,
                            [&](std::list<ClassShockPoint<2>> const& l, plenar::Polyline& p) {
                              dress(l, control.curveAttributes, p);
                            });
}

// States and speeds are paired by position, and the longer list's surplus is dropped. A curve is
// appended even when no pair exists.
void RanHugPlotter<2, ClassShockPoint<2>>::add_rhCurve(std::list<DVec> const& states, std::list<double> const& speeds,
                                                       Family family) {
  EigenvaluesExpression<2> expression(law_);
  expression.setUp(law_.viscosityMatrixType());
  auto& curve = rhCurve_.emplace_back();
  bool const slow = family == Family::Slow;
  auto s = speeds.begin();
  for (auto u = states.begin(); u != states.end() && s != speeds.end(); ++u, ++s) {
    ClassShockPoint<2> p;
    // Both halves of coords_ get the same state, which makes the shock's strength zero.
    for (std::size_t i = 0; i < 2; ++i) {
      p.coords_[i] = (*u)[i];
      p.coords_[2 + i] = (*u)[i];
    }
    p.shockSpeed_ = *s;
    std::array<Eigenvalue, 2> evs;
    expression.get(*u, evs);
    // Eigenvalues are stored relative to the speed, with the imaginary part set to zero.
    // Eigenvalues 1 and 3 with speed 1 give 0, 2, 0, 2.
    for (std::size_t k = 0; k < 2; ++k) {
      p.spectrum_[k] = Eigenvalue{evs[k].real - *s, 0.0};
      p.spectrum_[2 + k] = Eigenvalue{evs[k].real - *s, 0.0};
    }
    p.viscSignsType_ = slow ? ViscSignsType::Slow_RefState : ViscSignsType::Fast_RefState;
    // The signs follow from the family alone and are not checked against the spectrum, so each
    // speed must be that family's eigenvalue at its state: 0, 2, 0, 2 matches "0+0+", while speed
    // 3 gives -2, 0, -2, 0, or "-0-0".
    p.signs_ = slow ? "0+0+" : "-0-0";
    curve.push_back(p);
  }
}

// The left state fills the first half of coords_. With reference (1,2) and point (3,4), Forward
// stores 1, 2, 3, 4 and any other sense 3, 4, 1, 2. Speed, spectrum and signs are copied unchanged
// for either sense.
void RanHugPlotter<2, ClassShockPoint<2>>::add_rhCurve(std::list<std::list<ClassPoint<2>>> const& curves,
                                                       DVec const& refState, Sense sense) {
  for (auto const& line : curves) {
    auto& curve = rhCurve_.emplace_back();
    for (auto const& pt : line) {
      ClassShockPoint<2> p;
      bool const fwd = sense == Sense::Forward;
      for (std::size_t i = 0; i < 2; ++i) {
        p.coords_[i] = fwd ? refState[i] : pt.coords_[i];
        p.coords_[2 + i] = fwd ? pt.coords_[i] : refState[i];
      }
      p.shockSpeed_ = pt.shockSpeed_;
      for (std::size_t k = 0; k < 4; ++k) p.spectrum_[k] = pt.spectrum_[k];
      p.viscSignsType_ = pt.viscSignsType_;
      p.signs_ = pt.signs_;
      curve.push_back(p);
    }
  }
}

// The curves are copied. The argument must not be rhCurve_ itself, since a list may not insert a
// range of its own elements.
void RanHugPlotter<2, ClassShockPoint<2>>::add_rhCurve(Curves const& curves) {
  rhCurve_.insert(rhCurve_.end(), curves.begin(), curves.end());
}
