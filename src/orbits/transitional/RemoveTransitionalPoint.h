#pragma once
// Removes the sample of the transitional map nearest to the picked point:
// the interior points are searched first, then the boundary curves; only a
// strictly nearer point replaces the best one, so of equally near samples
// the first met stays. A curve left empty goes too. The picked point
// becomes the removed sample's reference state, and store (with keep)
// erases the stored "Add Transitional Point at point: " entry of it (the
// table warns when there is none).
#include <list>
#include <string>

#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"

template <std::size_t N>
class RemoveTransitionalPoint;

template <>
class RemoveTransitionalPoint<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  RemoveTransitionalPoint(std::list<TransMapPoint<2>>& points, std::list<std::list<TransMapPoint<2>>>& curves)
      : points_(points), curves_(curves) {}

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;

  DVec point_{0.0};

private:
  std::list<TransMapPoint<2>>& points_;
  std::list<std::list<TransMapPoint<2>>>& curves_;
};
