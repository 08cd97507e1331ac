#pragma once
// The coincidence locus of the whole state space: the states where the two
// characteristic speeds coincide, the zero curve of the discriminant of
// det(DF - lambda DG) (CoincidenceJet<2>), each point carrying the double
// speed. The cells are selected on the cached Jacobians of the state grid
// and solved with the jet. A model may list isolated coincidence points
// (umbilic points) besides the curves; the general computation lists none.
//
// Stored under the key "Coincidence"; JSON {"plCurve_",
// "isolatedCoincidencePoints_"}; no text form of its own.
#include <cstddef>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/SpeedLocus.h"

template <std::size_t N>
class Coincidence;

template <>
class Coincidence<2> : public SpeedLocus {
public:
  using SpeedLocus::SpeedLocus;
  Coincidence(Coincidence const&) = default;
  Coincidence& operator=(Coincidence const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  std::list<ClassPoint<2>> const& isolatedCoincidencePoints() const { return isolatedCoincidencePoints_; }

  static plenar::Color const& color();

protected:
  std::list<ClassPoint<2>> isolatedCoincidencePoints_;
};

void to_json(nlohmann::json& j, Coincidence<2> const& c);
