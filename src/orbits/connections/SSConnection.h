#pragma once
// The saddle-saddle connection of a reference state along its classified
// Hugoniot locus: the search starts at the point of the locus nearest to the
// guess (which must lie on a transitional "-+-+" piece), walks the polyline
// for a change of the crossing side, and bisects on the shock speed.
#include "orbits/connections/SSConnectionBase.h"
#include "search/ClassStateClosestPoint.h"

template <std::size_t N>
class SSConnection;

template <>
class SSConnection<2> : public SSConnectionBase<2> {
public:
  SSConnection(ProfileODEOrbit<2>::ResultFactory const& factory, ClassStateClosestPoint<2> const& closestPoint,
               ConsLaw<2> const& law, DVec const& refState, Sense const& sense, Scales<2> const& scales,
               Boundary<2> const& boundary, ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
               Line<2> const& sectionLine, ShockWave<2>& shockWave);

  // The search, then the shock to the middle point when one was found or
  // bracketed.
  void make() override;
  // The current state and speed become the connection's.
  void store(bool keep) override;
  void setInitialShockWave() override;
  void makeSearch() override;
  // The point of the locus whose speed is the mean of the speeds of a and b.
  DVec calculateMiddlePoint(DVec const& a, DVec const& b) override;

private:
  ClassStateClosestPoint<2> const& hugoniotClosestPoint_;
};
