#pragma once
// A curtain runs one command at many points of a computed curve: its
// closest-point search finds the polyline nearest to the guess, and every
// drawing of the curtain runs the line "<surface curve> at point: x y" at
// the points 0, k, 2k, ... of that polyline (k the "Point Frequency"),
// each followed, with "Save Curtain" on, by "Save <surface curve> to file:
// <surface curve>". The lines go through the parser without echo, so each
// is made, drawn and stored before the next point is visited. The curtain
// draws nothing itself; drawn into several scenes it runs its lines once
// per scene.
//
// make copies the states of the found polyline, and each drawing walks its
// own copy of them: a line that recomputes the searched curve cannot pull
// the walked points away. A search that found nothing leaves the curtain
// without points. No walk starts inside another (a surface curve that
// names a curtain would recurse without end): the inner one writes one
// warning and the outer curtain ends after the line that tried, also for
// the scenes it has not yet been drawn into.
#include <cstddef>
#include <string>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "search/ClosestPoint.h"

// What every curtain shares: the walk and its guard.
class CurtainWalk {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  // The line that a curtain runs at a state.
  static std::string atPointLine(std::string const& curveName, DVec const& state);
  // Runs the lines of a curtain over the states; refused, with one
  // warning, while another walk runs. False when a line tried to start
  // another walk, which ended this one.
  static bool walk(std::vector<DVec> const& states, std::string const& curveName, unsigned long frequency,
                   bool save);
};

template <class P, std::size_t N, class R>
class Curtain : public R {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  Curtain(ClosestPoint<P, N, R>& search, std::string const& surfaceCurve, unsigned long const& pointFrequency,
          bool const& saveCurtain)
      : search_(search), surfaceCurve_(surfaceCurve), pointFrequency_(pointFrequency), saveCurtain_(saveCurtain) {}
  Curtain(Curtain const&) = default;
  Curtain& operator=(Curtain const&) = delete;
  ~Curtain() override = default;

  void make() override;
  // Runs the lines of the curtain; the picture is empty.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // The same walk (the empty picture builds nothing).
  void drawnUnseen(plenar::Space const& space) const override { geomObj(space); }

  // The states of the found polyline, from its first point, as of the last
  // make (none after a search that found nothing).
  std::vector<DVec> const& states() const { return states_; }
  std::string const& curveName() const { return curveName_; }

private:
  ClosestPoint<P, N, R>& search_;
  std::string const& surfaceCurve_;
  unsigned long const& pointFrequency_;
  bool const& saveCurtain_;
  std::vector<DVec> states_;
  std::string curveName_;
  // Set when a walk ended because a line ran another curtain; cleared by make.
  mutable bool stopped_ = false;
};

extern template class Curtain<ConsPoint<2>, 2, Result>;
extern template class Curtain<ClassPoint<2>, 2, MultiSpaceResult>;
extern template class Curtain<VecMat::FixedVector<double, 2>, 2, MultiSpaceResult>;
extern template class Curtain<ClassShockPoint<2>, 2, MultiSpaceResult>;
extern template class Curtain<ClassInflPoint<2>, 2, MultiSpaceResult>;
