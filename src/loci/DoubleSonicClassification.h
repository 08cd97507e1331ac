#pragma once
// The classification of the raw double sonic locus. Every pair x = (U_L,
// U_R) becomes a classified shock point: the shock speed s between the two
// states, the speeds at both states relative to s (by the law's viscosity
// matrix type), and the type of its signs. The signs are fixed by the
// families: the left half is "0+" for a Slow left family and "-0"
// otherwise, the right half likewise, so every point gets the double sonic
// type of the family pair; the sign string of the points stays "????".
//
// JSON: {"actual_leftFamily_", "actual_rightFamily_", "actual_sense_",
// "classif_": the base's JSON}.
#include <array>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/Classification.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

class DoubleSonicClassification : public Classification<2, 4, ClassShockPoint<2>> {
public:
  using Base = Classification<2, 4, ClassShockPoint<2>>;
  using DVec4 = VecMat::FixedVector<double, 4>;
  using Evs = std::array<Eigenvalue, 2>;

  DoubleSonicClassification(ConsLaw<2> const& law, Family const& leftFamily, Family const& rightFamily,
                            Sense const& sense);
  DoubleSonicClassification(DoubleSonicClassification const&) = default;
  DoubleSonicClassification& operator=(DoubleSonicClassification const&) = delete;

  // Takes the families and the Sense, sets the speeds up for the law's
  // viscosity matrix type and classifies every polyline (also one of a
  // single point).
  void makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) override;
  // "DoubleSonic Classification".
  std::string const& search_string() const override;

  void makePoint(DVec4 const& x, ClassShockPoint<2>& point) const;
  // At the first position where the signs of p1 and p2 differ, the point
  // at which that speed crosses zero (linear in the two real parts; the
  // midpoint when they agree within 1e-14), typed by p2's signs with that
  // position '0'; p2 made again when the signs agree.
  void makeChangePoint(ClassShockPoint<2> const& p1, ClassShockPoint<2> const& p2, ClassShockPoint<2>& out) const;

  static void getEigenvalues(EigenvaluesExpression<2> const& expression, DVec4 const& x, Evs& left, Evs& right,
                             double& s);
  static std::string toSigns(Evs const& left, Evs const& right, Family leftFamily, Family rightFamily);
  // Unrecognized, with a warning, for signs of no double sonic type of the
  // families.
  static ViscSignsType toViscSignsType(std::string const& signs, Family leftFamily, Family rightFamily);

  Family actualLeftFamily() const { return actual_leftFamily_; }
  Family actualRightFamily() const { return actual_rightFamily_; }
  Sense const& actualSense() const { return actual_sense_; }
  Base const& classif() const { return *this; }

private:
  ConsLaw<2> const& law_;
  Family const& leftFamily_;
  Family const& rightFamily_;
  Sense const& sense_;
  Family actual_leftFamily_ = Family::Fast;
  Family actual_rightFamily_ = Family::Slow;
  Sense actual_sense_ = Sense::Unrecognized;
  EigenvaluesExpression<2> eigenvalues_;
};

void to_json(nlohmann::json& j, DoubleSonicClassification const& c);
