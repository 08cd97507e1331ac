#pragma once
// An abstract base for classifications of curves of pairs of states
// (U_L, U_R), the 4-D contour points (x0, x1, x2, x3) with U_L = (x0, x1)
// and U_R = (x2, x3), by sonic shocks. It owns the loop that turns the
// polylines into single-signed lines with change points between them
// (every polyline, of any length, from its first point on); a derived class
// says how a point and a change point are classified.
//
// Two helpers for derived classes: the shock speed between the states of a
// pair with the speeds at both states relative to it, and the classified
// point of a shock wave.
#include <array>
#include <list>
#include <string>

#include "loci/Classification.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "numerics/conslaw/ShockWave.h"
#include "settings/LociEnums.h"

class SonicClassification : public Classification<2, 4, ClassShockPoint<2>> {
public:
  using Base = Classification<2, 4, ClassShockPoint<2>>;
  using DVec4 = VecMat::FixedVector<double, 4>;
  using Evs = std::array<Eigenvalue, 2>;

  SonicClassification(ConsLaw<2> const& law, Sense const& sense);
  SonicClassification(SonicClassification const& other) = default;
  SonicClassification& operator=(SonicClassification const&) = delete;
  ~SonicClassification() override = default;

  // Takes the Sense, sets the speeds up for the law's viscosity matrix
  // type, and rebuilds the lines, the change points and their table.
  void makeClassification(std::list<std::list<ConsPoint<4>>> const& polylines) override;
  // "Sonic Classification".
  std::string const& search_string() const override;
  // The signs of the left pair, then of the right pair.
  virtual std::string toSigns(Evs const& left, Evs const& right) const;
  // The classified point of the pair x.
  virtual void makePoint(DVec4 const& x, ClassShockPoint<2>& point) const = 0;
  // The point between p1 and p2 at which the type changes.
  virtual void makeChangePoint(ClassShockPoint<2> const& p1, ClassShockPoint<2> const& p2,
                               ClassShockPoint<2>& out) const = 0;

  // s the shock speed between U_L = (x0, x1) and U_R = (x2, x3), left and
  // right the speeds at the two states relative to s.
  static void getEigenvalues(EigenvaluesExpression<2> const& expression, DVec4 const& x, Evs& left, Evs& right,
                             double& s);
  // The states (reference first for sense Forward, opposite first
  // otherwise), the type, the signs, the speed and the two pairs of speeds.
  static void makeChangePointFromShockWave(ShockWave<2> const& wave, ClassShockPoint<2>& point);

  Sense actualSense() const { return actual_sense_; }
  EigenvaluesExpression<2> const& eigenvalues() const { return eigenvalues_; }
  Base const& classif() const { return *this; }

protected:
  ConsLaw<2> const& law_;
  Sense const& sense_;
  Sense actual_sense_;
  EigenvaluesExpression<2> eigenvalues_;
};
