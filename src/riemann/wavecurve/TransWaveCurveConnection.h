#pragma once
// A transitional (saddle-saddle) shock joining a point of one stored wave
// curve to a point of another. The reference state walks along one wave
// curve; the opposite state of each trial is where the reference state's
// classified Hugoniot locus crosses the other wave curve, and the saddle-
// saddle search of the base brackets and bisects on the side of the
// crossing of the manifolds with the section line.
//
// The two curves are the newest stored "Wave Curve at point" results: the
// left one of Forward sense or Slow family, the right one of Backward sense
// and Fast family. The starting point is the point of either curve nearest
// to the guess (the application's picked point); on a tie the right curve
// holds it, and the search then runs Backward along it and intersects the
// left curve.
//
// A trial whose locus does not cross the other curve has no opposite state:
// it answers BisectionIsNotPossible with a warning and integrates nothing.
// The initial shock (Search mode) is set only from a crossing; without one
// the shock stays as it was, with a warning.
#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "loci/StandaloneHugoniot.h"
#include "orbits/connections/SSConnectionBase.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/WaveCurveClosestPoint.h"

template <std::size_t N>
class TransWaveCurveConnection;

template <>
class TransWaveCurveConnection<2> : public SSConnectionBase<2> {
public:
  using Factory = FactoryShared<Result, UnrecognizedResult>;

  // The walk of the search over the points of the component on which the
  // starting closest point lies, from the first point of its segment.
  struct InterfaceCP {
    explicit InterfaceCP(WaveCurveClosestPoint<2> const& cp);
    std::vector<DVec>::const_iterator solIteratorBegin() const { return points_->begin(); }
    std::vector<DVec>::const_iterator solIteratorEnd() const { return points_->end(); }
    std::size_t solIterator() const { return index_; }
    bool valid() const { return points_ != nullptr; }

  private:
    std::vector<DVec> const* points_ = nullptr;
    std::size_t index_ = 0;
  };

  // guess: the state both closest-point searches start from.
  TransWaveCurveConnection(Factory const& factory, ConsLaw<2> const& law, Scales<2> const& scales,
                           Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                           CurveAttributes const& attributes, Line<2> const& sectionLine, ShockWave<2>& shockWave,
                           DVec& guess);

  void make() override;
  // What the connection's listener reads: the calculation mode and the
  // middle point of the current bisection step.
  ConnCalcMode calcMode() const { return connCalcMode_; }
  DVec const& bisectionMiddlePoint() const { return middlePoint_; }
  void setInitialShockWave() override;
  void makeSearch() override;
  TransitionalStatus findOrbitIntersections(DVec const& x, DVec& crossVector, double& gap) override;

  // Chooses the two curves, the starting closest point and the sense; in
  // Search mode also the first crossing. Whether both curves and the locus
  // were found.
  bool findStartingPoint();
  // The first crossing of the locus (in order of its polylines and
  // segments) with the other wave curve; whether there is one.
  bool findHugoniotWaveCurveIntersection(DVec& out) const;
  bool waveCurveIntersection(DVec const& a, DVec const& b, DVec& out) const;
  // The crossing of the segment ab with a curve given by its components in
  // order, then with the straight joins (longer than joinLength) from the
  // predecessor of each component of the segments to the component.
  using Components = std::list<std::shared_ptr<WaveCurveComponent<2>>>;
  static bool curveIntersection(Components const& components, std::vector<Components const*> const& segments,
                                DVec const& a, DVec const& b, DVec& out);
  // The crossing of the segments ab and cd (ends included); parallel
  // segments never cross.
  static bool intersect(DVec const& a, DVec const& b, DVec const& c, DVec const& d, DVec& out);
  static double distance(std::shared_ptr<WaveCurveClosestPoint<2>> const& closestPoint);
  // Components whose ends lie farther apart than this are joined by a
  // straight segment for the crossing test.
  static constexpr double joinLength = 0.001;

  DVec transRefState_{0.0};
  Sense transSense_ = Sense::Forward;
  DVec transOppState_{0.0};
  std::shared_ptr<StandaloneHugoniot<2>> hugoniot_;
  std::shared_ptr<WaveCurve<2>> otherWaveCurve_;
  std::shared_ptr<WaveCurve<2>> startWaveCurve_;
  std::shared_ptr<WaveCurveClosestPoint<2>> startClosestPoint_;

private:
  DVec& guess_;
  // Keeps the two searches' reference states alive while they are in use.
  DVec leftRef_{0.0}, rightRef_{0.0};
  void makeLocus(DVec const& x);
};
