#pragma once
// Adds one sample to the transitional map: a new point at the front of the
// list, its reference state the picked point and its sense the current
// sense, without connection until the map is computed. Stored under
// "Add Transitional Point at point: " and the point, the line that adds it
// again; JSON {"point_"}. Its picture is the newest sample.
#include <list>
#include <string>

#include "numerics/conslaw/ConsLaw.h"
#include "orbits/transitional/TransMapPoint.h"
#include "results/Result.h"

template <std::size_t N>
class AddTransitionalPoint;

template <>
class AddTransitionalPoint<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  AddTransitionalPoint(std::list<TransMapPoint<2>>& points, ConsLaw<2> const& law, Sense const& sense)
      : points_(points), law_(law), sense_(sense) {}

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  DVec point_{0.0};

private:
  std::list<TransMapPoint<2>>& points_;
  ConsLaw<2> const& law_;
  Sense const& sense_;
};

// A point of the space at the state (the other coordinates zero).
plenar::GeomObj transitionalPointPicture(plenar::Space const& space, VecMat::FixedVector<double, 2> const& state);
