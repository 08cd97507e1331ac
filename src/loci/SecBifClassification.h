#pragma once
// The classification of the raw secondary bifurcation locus by sonic
// shocks. At a pair x = (U_L, U_R) the shock between the two states has one
// speed nearest to sonic: the primary sonic index, the position (0, 1 at
// U_L, 2, 3 at U_R) of the smallest absolute real part of the speeds
// relative to the shock speed, scanned in the order e_L0, e_R0, e_L1, e_R1
// (the earliest wins ties). The classified point is the shock from the
// state of that index, sonic there in that family, with its other state
// found by Newton's method from the pair's other state; its sign at the
// primary index is '0'. A pair whose shock cannot be found is left out.
//
// JSON: {"actual_sense_", "classif_": the base's JSON}.
#include <array>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/Classification.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ShockWave.h"

class SecBifClassification : public Classification<2, 4, ClassShockPoint<2>> {
public:
  using Base = Classification<2, 4, ClassShockPoint<2>>;
  using DVec4 = VecMat::FixedVector<double, 4>;
  using Evs = std::array<Eigenvalue, 2>;

  SecBifClassification(ConsLaw<2> const& law, Scales<2> const& scales, Sense const& sense);
  SecBifClassification(SecBifClassification const&) = default;
  SecBifClassification& operator=(SecBifClassification const&) = delete;

  // Takes the Sense and classifies the polylines of more than two points.
  void makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) override;
  // "SecBif Classification".
  std::string const& search_string() const override;

  // Whether the sonic shock of x could be made; if so, point is filled from
  // it (left state first).
  bool makePoint(DVec4 const& x, ClassShockPoint<2>& point) const;
  // The first position other than p1's primary sonic index where the signs
  // of p1 and p2 differ and whose crossing point (linear in the two real
  // parts, the midpoint when they agree within 1e-14) can be made; p2 made
  // again with p2's type when there is none.
  void makeChangePoint(ClassShockPoint<2> const& p1, ClassShockPoint<2> const& p2, ClassShockPoint<2>& out) const;
  unsigned findPrimarySonicIndex(ConsLaw<2> const& law, DVec4 const& x) const;
  // The sonic shock of x, running Forward from U_L.
  void makeSonicShockWave(DVec4 const& x, ShockWave<2>& wave) const;
  // '+' for a positive real part, '-' otherwise, for e_L0, e_L1, e_R0, e_R1,
  // then '0' at their primary sonic index.
  static std::string toSigns(Evs const& left, Evs const& right);
  // The primary sonic index of the four speeds.
  static unsigned primarySonicIndex(Evs const& left, Evs const& right);

  Sense const& actualSense() const { return actual_sense_; }
  Base const& classif() const { return *this; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Sense const& sense_;
  Sense actual_sense_;
};

void to_json(nlohmann::json& j, SecBifClassification const& c);
