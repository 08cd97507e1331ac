#pragma once
// The Bogdanov-Takens locus of the whole state space: the states U at which
// the travelling-wave field B^-1 (DF - sigma DG) of a shock with U as an
// equilibrium has a double zero eigenvalue (BogdanovTakensJet<2>). Each
// point carries the speed sigma = mix(DF, B) / mix(DG, B) at which the
// trace of that field vanishes, the speed its value is computed with. The
// cells are selected on the cached Jacobians with the identity viscosity
// and solved with the jet and the law's viscosity.
//
// Stored under the key "BogdanovTakens"; JSON {"plCurve_"}; no text form.
#include <cstddef>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/SpeedLocus.h"

template <std::size_t N>
class BogdanovTakens;

template <>
class BogdanovTakens<2> : public SpeedLocus {
public:
  using SpeedLocus::SpeedLocus;
  BogdanovTakens(BogdanovTakens const&) = default;
  BogdanovTakens& operator=(BogdanovTakens const&) = delete;

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  static plenar::Color const& color();
};

void to_json(nlohmann::json& j, BogdanovTakens<2> const& c);
