#pragma once
// A shock wave: a reference state and an opposite state that satisfy the
// Rankine-Hugoniot condition F(U1) - F(U0) = s (G(U1) - G(U0)) for the speed
// s, with the characteristic speeds on both sides relative to s, their sign
// string and its viscous-sign type.
//
// With sense Forward the reference state is the left state, otherwise the
// right state. The builders complete a shock from different data, solving
// for the missing state by Newton's method on one of two jets: RHJet, the
// Rankine-Hugoniot function at a fixed speed, and RHSonicJet, the same with
// the speed tied to a characteristic speed at the unknown state. A builder
// reports failure only through isValid_; a failed builder leaves what it had
// written (the opposite state holds the last Newton iterate).
#include <array>
#include <cstddef>
#include <iosfwd>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "concept/Jet.h"
#include "numerics/basics/EigenProblem.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ShockWave {
public:
  using DVec = VecMat::FixedVector<double, N>;
  using Evs = std::array<Eigenvalue, N>;

  // H(U) = F(U) - s G(U) - c with c = F(U0) - s G(U0): zero on the Hugoniot
  // locus of U0 where the shock speed is s. First derivatives only.
  class RHJet : public Jet<N, N> {
  public:
    using typename Jet<N, N>::Jacobian;
    using typename Jet<N, N>::Hessians;
    using Jet<N, N>::evaluate;

    explicit RHJet(ConsLaw<N> const& law) : law_(law) {}

    DVec rhFunc(DVec const& U) const;
    // Order 2 writes H and DH and then throws std::logic_error "not implemented".
    void evaluate(DVec& H, Jacobian& DH, Hessians& D2H, DVec const& U, unsigned order) const override;

    ConsLaw<N> const& law_;
    DVec U0_;
    double s_ = 0.0;
    DVec c_;
  };

  // H(U) = (F(U) - F0) - lambda(U) (G(U) - G0), lambda the real part of the
  // family's characteristic speed at U: zero where U lies on the Hugoniot
  // locus of U0 with a shock speed equal to its own characteristic speed.
  class RHSonicJet : public Jet<N, N> {
  public:
    using typename Jet<N, N>::Jacobian;
    using typename Jet<N, N>::Hessians;
    using Jet<N, N>::evaluate;

    explicit RHSonicJet(ConsLaw<N> const& law) : law_(law), eigenvalues_(law) {}

    void setUp(DVec const& U0, Family family);
    // Order >= 1 gives DH = DF - lambda DG - (G - G0) grad(lambda)^T; the
    // second derivatives are never written.
    void evaluate(DVec& H, Jacobian& DH, Hessians& D2H, DVec const& U, unsigned order) const override;

    ConsLaw<N> const& law_;
    EigenvaluesExpression<N> eigenvalues_;
    DVec U0_;
    Family family_ = Family::Slow;
    DVec G0_;
    DVec F0_;
  };

  ShockWave() = default;
  // The weak shock of the family at U.
  ShockWave(ConsLaw<N> const& law, DVec const& U, Family family, Sense sense);
  // The shock of the given speed from ref, its opposite state found from guess.
  ShockWave(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, double speed, Sense sense,
            DVec const& guess);

  // The weak shock of the family at refState_.
  void set_from_ref_family_sense(ConsLaw<N> const& law, Family family);
  // Completes the shock from refState_, oppState_ and sense_; the family
  // counts only when the two states coincide.
  void set_from_ref_opp_sense(ConsLaw<N> const& law, Scales<N> const& scales, Family const& family);
  // Finds oppState_ for refState_, shockSpeed_ and sense_ from guess.
  void set_from_ref_speed_sense_guess(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& guess);
  // Finds an oppState_ at which the shock speed equals the family's
  // characteristic speed (sonic at the opposite state), from guess.
  void set_from_ref_oppFamily_sense_guess(ConsLaw<N> const& law, Scales<N> const& scales, Family family,
                                          DVec const& guess);
  // The shock whose speed is the family's characteristic speed at ref.
  void set_sonicAtRef(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, Family family, Sense sense,
                      DVec const& guess);
  // Sonic at ref (sonicAtRef true) or at the opposite state.
  void set(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, Family family, Sense sense,
           DVec const& guess, bool sonicAtRef);
  // which: 0 sonic at ref for Slow, 1 for Fast; 2 sonic at the opposite
  // state for Slow, 3 or more for Fast.
  void set(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, unsigned which, Sense sense,
           DVec const& guess);
  // From a classified shock point; the law and the scales are not used.
  void set(ConsLaw<N> const& law, Scales<N> const& scales, ClassShockPoint<N> const& point, Sense sense);
  // From the point at it (t <= 0.5) or the next one (t > 0.5, which must exist).
  void set(ConsLaw<N> const& law, Scales<N> const& scales,
           typename std::list<ClassShockPoint<N>>::const_iterator it, double t, Sense sense);

  // Eigenvalues, speed and signs of a shock with distinct states.
  void setSigns(ConsLaw<N> const& law, Scales<N> const& scales);
  // Whether s (G1 - G0) and F1 - F0 cancel within the flux tolerances; with
  // setSpeed, s = shockSpeed_ becomes the Rankine-Hugoniot speed first.
  bool satisfiesRankineHugoniot(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& U0, DVec const& U1,
                                bool setSpeed);
  // Newton from guess for oppState_ at shockSpeed_; true on convergence.
  bool iterateToOppState(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& guess);
  // Newton from guess for a sonic oppState_ of the family; true on convergence.
  bool iterateToSonicOppState(ConsLaw<N> const& law, Scales<N> const& scales, Family family, DVec const& guess);

  static void print_cancellation_info(DVec const& a, std::string const& aName, DVec const& b,
                                      std::string const& bName, double reltol, double abstol);

  DVec const& leftState() const { return sense_ == Sense::Forward ? refState_ : oppState_; }
  DVec const& rightState() const { return sense_ == Sense::Forward ? oppState_ : refState_; }

  DVec refState_;
  DVec oppState_;
  double shockSpeed_ = 0.0;
  Sense sense_ = Sense::Forward;
  ViscSignsType viscSignsType_ = ViscSignsType::Not_Set;
  std::string viscSigns_ = "????";
  Evs leftEvs_{};
  Evs rightEvs_{};
  bool isWeak_ = false;
  bool isValid_ = false;

private:
  // The weak shock of the family at W (both eigenvalue arrays, the speed,
  // the signs, the type, the flags); the states are not touched.
  void weakShockAt(ConsLaw<N> const& law, DVec const& W, Family family);
  // The end of the weak shock: the speed set, the eigenvalues made relative
  // to it, the signs and the type of a reference state.
  void finishWeakShock(double speed);
  // What the two guess builders share once the Newton iteration has run.
  // setSpeed: check the Rankine-Hugoniot condition with the speed of the
  // two states instead of the given one.
  void completeFromIteration(ConsLaw<N> const& law, Scales<N> const& scales, bool converged, bool setSpeed);
};

// "left state = L, right state = R, shock speed = s, sense = S", newline,
// "left eigenvalues = ..., right eigenvalues = ..., viscSigns = '...',
// viscSignsType = '...'" (real parts only, no final newline).
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ShockWave<N> const& w);

template <std::size_t N>
void to_json(nlohmann::json& j, ShockWave<N> const& w);

extern template class ShockWave<2>;
extern template std::ostream& operator<<(std::ostream&, ShockWave<2> const&);
extern template void to_json(nlohmann::json&, ShockWave<2> const&);
