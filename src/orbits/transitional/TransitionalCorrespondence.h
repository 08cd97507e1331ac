#pragma once
// Which transitional-map sample is nearest to a state, and where it leads:
// the boundary curves are searched first, then the interior list, by the
// distance to the samples' reference states (only a strictly nearer sample
// replaces the best one, so a boundary sample wins a tie). The domain point
// is the found sample's reference state, the range point its opposite
// state; both are zero when nothing was found. The found sample is kept as
// a copy (shock, kind and its shared connection), so clearing or editing
// the map afterwards leaves what was found intact. The picture is that of
// the found sample's connection. A map without samples, or a found sample
// without a connection, is warned of when the pick is kept.
#include <list>
#include <optional>
#include <string>

#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"
#include "settings/OrbitEnums.h"

template <std::size_t N>
class TransitionalCorrespondence;

template <>
class TransitionalCorrespondence<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  TransitionalCorrespondence(std::list<TransMapPoint<2>> const& points,
                             std::list<std::list<TransMapPoint<2>>> const& curves, DVec& state,
                             TransCorrespViewMode const& viewMode)
      : points_(points), curves_(curves), state_(state), viewMode_(viewMode) {}

  void make() override;
  // Records nothing; with keep, warns when nothing was found.
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  DVec domainPoint() const { return found_ ? found_->refState_ : DVec(0.0); }
  DVec rangePoint() const { return found_ ? found_->oppState_ : DVec(0.0); }
  std::optional<TransMapPoint<2>> const& found() const { return found_; }
  DVec& state() { return state_; }
  TransCorrespViewMode viewMode() const { return viewMode_; }

private:
  std::list<TransMapPoint<2>> const& points_;
  std::list<std::list<TransMapPoint<2>>> const& curves_;
  DVec& state_;
  TransCorrespViewMode const& viewMode_;
  std::optional<TransMapPoint<2>> found_;
};
