#pragma once
// Empties the transitional map's interior list (the boundary curves stay)
// and, with keep, erases the stored entries that built it: every key that
// begins "Add Transitional Point at point" or "Transitional Map", and every
// one that is "Add Transitional Grid".
#include <list>
#include <string>

#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"

template <std::size_t N>
class ClearTransitionalInterior;

template <>
class ClearTransitionalInterior<2> : public Result {
public:
  explicit ClearTransitionalInterior(std::list<TransMapPoint<2>>& points) : points_(points) {}

  void make() override { points_.clear(); }
  void store(bool keep) override;
  std::string const& name() const override;

private:
  std::list<TransMapPoint<2>>& points_;
};
