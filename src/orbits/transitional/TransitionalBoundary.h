#pragma once
// The boundary of the transitional map: the curve where saddle-saddle
// connections end as saddle to saddle-node connections, followed from two
// samples of which one has a saddle-saddle connection and the other none.
//
// A line search looks, from a start state along a direction, at candidates
// h, -h, 2h, -2h, ... away (at most ten) for one whose saddle-saddle
// status differs from the start's; the candidate and its neighbour toward
// the start bracket the limit, and a saddle to saddle-node connection
// between them (the factory's "SSNConnection") gives one boundary point. A
// change found at the tenth candidate is used like any other.
//
// The boundary: a first point on the segment between the two samples, a
// second one a step a = "Profile Trans. Bdry Step Size" aside, then the
// curve is followed in steps of a from its last end and, reversed, from
// its other end, each new point searched across the current tangent. A
// change of the viscous-sign type between consecutive points starts a new
// curve. A curve that comes back within a of its first point after having
// been more than 2a away from it is closed: it ends there and its other
// end is not followed. Every computation appends curves.
//
// Text form: "Transitional Boundary", "Curves size: ", then per curve its
// number, size and points. Octave/Matlab: the cell array xb of the rows of
// every curve, and with "MatlabProgram" a program that plots them over the
// barycentric triangle. Reading is not implemented. Pictures: per curve the
// left states (orange) and the right states (orange-red); in other spaces
// as the projection and the wave manifold choose, over the shock speed.
#include <iosfwd>
#include <list>
#include <string>

#include "orbits/ProfileODEConfig.h"
#include "orbits/transitional/TransMapPoint.h"
#include "results/MultiSpaceResult.h"

template <std::size_t N>
class TransitionalBoundary;

template <>
class TransitionalBoundary<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Factory = FactoryShared<Result, UnrecognizedResult>;
  using Curve = std::list<TransMapPoint<2>>;
  using Curves = std::list<Curve>;

  // The candidates of one line search.
  static constexpr unsigned MAX_CANDIDATES = 10;

  TransitionalBoundary(Factory const& factory, Curves& curves, TransMapPoint<2>& previous, TransMapPoint<2>& next,
                       DVec& guess, ProfileODEConfig<2> const& config, Projection const& projection)
      : factory_(factory), curves_(curves), previous_(previous), next_(next), guess_(guess), config_(config),
        projection_(projection) {}
  TransitionalBoundary(TransitionalBoundary const&) = default;

  void insert(std::ostream& os) const override;
  void make() override;
  // With keep, a copy under "Transitional Boundary at points: " and the two
  // samples' shocks, JSON {"boundaryCurves_"}.
  void store(bool keep) override;
  std::string const& name() const override;
  void insertMatlab(std::ostream& os) const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  // False when both samples have a saddle-saddle connection or both have
  // none.
  bool calculationIsPossible(TransMapPoint<2> const& a, TransMapPoint<2> const& b) const;
  // A saddle to saddle-node connection of target between a and b.
  bool hasSSNConnection(TransMapPoint<2>& target, TransMapPoint<2> const& a, TransMapPoint<2> const& b) const;
  bool bdryPointLineSearch(Curve& curve, DVec const& start, DVec const& direction, double stepSize,
                           unsigned maxIncreasings, Sense sense);
  // Follows the curve from its last end; true when it closed on itself.
  bool makeHalfBoundary(Curve& curve, double stepSize, unsigned maxIncreasings, Sense sense);
  void makeBoundary();

  Curves const& curves() const { return curves_; }
  Curves& curves() { return curves_; }
  TransMapPoint<2>& previous() { return previous_; }
  TransMapPoint<2>& next() { return next_; }
  DVec& guess() { return guess_; }

private:
  // The samples' left or right states as a polyline of the space, the
  // speed as third coordinate when `lifted`.
  plenar::GeomObj statesPicture(plenar::Space const& space, Curve const& curve, bool right, bool lifted) const;

  Factory const& factory_;
  Curves& curves_;
  TransMapPoint<2>& previous_;
  TransMapPoint<2>& next_;
  DVec& guess_;
  ProfileODEConfig<2> const& config_;
  Projection const& projection_;
};
