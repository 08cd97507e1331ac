/*
 * Builds a shock from a reference state and an opposite state and records its speed, spectra,
 * signs and validity. Where the opposite state is sought, Newton's method starts from a guess and
 * solves the Rankine-Hugoniot jump, either at a fixed speed (RHJet) or at the speed of a family at
 * the opposite state (RHSonicJet). completeFromIteration then turns a coincident pair into a weak
 * shock, or tests the pair and sets its signs. The solves read refState_ and shockSpeed_ from the
 * object, so these are set first. Some early exits clear only isValid_ and leave other members as
 * they were, so check it before using the rest.
 */
#include "numerics/conslaw/ShockWave.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "numerics/NewtonMethod.h"
#include "numerics/conslaw/EigenSigns.h"
#include "numerics/conslaw/ShockExpression.h"
#include "numerics/NumericsChannels.h"

namespace {

// Newton constants of the opposite-state solves.
constexpr double NEWTON_RELTOL = 1e-5;
constexpr double NEWTON_ZEROTOL = 1e-6;
constexpr unsigned long NEWTON_MAX_ITERATIONS = 10;

bool tracing() { return Debug::debugging(NumericsChannels::shockWave); }

// Complex, or a NaN imaginary part.
bool isComplex(Eigenvalue const& ev) { return !(ev.imag == 0.0); }

// The slow speed is the first of the ascending pair; a family other than Slow, Transitional
// included, gets the second.
Eigenvalue const& ofFamily(std::array<Eigenvalue, 2> const& evs, Family family) {
  return family == Family::Slow ? evs[0] : evs[1];
}


}  // namespace

// ---------------------------------------------------------------------------
// The Rankine-Hugoniot jets
// ---------------------------------------------------------------------------
template <std::size_t N>
typename ShockWave<N>::DVec ShockWave<N>::RHJet::rhFunc(DVec const& U) const {
  DVec G, F;
  accumulationAndFlux(law_, U, G, F);
  return F - s_ * G;
}

// H is zero where F - s G has the value c_ it has at the reference state. The reference state is
// therefore a root itself, and the guess decides which root Newton's method reaches. At order 2, H
// and DH are already written when the exception is thrown.
template <std::size_t N>
void ShockWave<N>::RHJet::evaluate(DVec& H, Jacobian& DH, Hessians&, DVec const& U, unsigned order) const {
  DVec G, F;
  typename ConsLaw<N>::DMat DG, DF;
  typename ConsLaw<N>::Hessians D2G, D2F;
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, order);
  H = F - s_ * G - c_;
  if (order >= 1) DH = DF + (-s_) * DG;
  if (order >= 2) throw std::logic_error("not implemented");
}

// Must run before evaluate: it stores the reference values once, so that the Newton steps need not
// evaluate U0 again.
template <std::size_t N>
void ShockWave<N>::RHSonicJet::setUp(DVec const& U0, Family family) {
  U0_ = U0;
  family_ = family;
  accumulationAndFlux(law_, U0_, G0_, F0_);
}

template <std::size_t N>
void ShockWave<N>::RHSonicJet::evaluate(DVec& H, Jacobian& DH, Hessians&, DVec const& U, unsigned order) const {
  DVec G, F;
  typename ConsLaw<N>::DMat DG, DF;
  typename ConsLaw<N>::Hessians D2G, D2F;
  // The value alone needs the eigenvalue but no eigenvectors or second derivatives, so this branch
  // skips that work.
  if (order == 0) {
    law_.evaluate(G, DG, D2G, F, DF, D2F, U, 0);
    Eigenvalue ev;
    eigenvalues_.get(U, ev, family_);
    H = (F - F0_) - ev.real * (G - G0_);
    return;
  }
  // The law is asked for order 2 although only DH is returned, because the gradient of lambda
  // contains the Hessians of F and G.
  law_.evaluate(G, DG, D2G, F, DF, D2F, U, 2);
  Eigenpair<N> ep;
  EigenProblem<N>().find_eigenpair(DF, DG, family_, ep);
  double const lambda = ep.eigenvalue.real;
  H = (F - F0_) - lambda * (G - G0_);
  // d lambda / dU_k = l (d_k DF - lambda d_k DG) r with l DG r = 1, where
  // (d_k DF)(i, j) = D2F[i](k, j).
  DVec grad;
  for (std::size_t k = 0; k < N; ++k)
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j)
        grad[k] += ep.leftReal[i] * (D2F[i](k, j) - lambda * D2G[i](k, j)) * ep.rightReal[j];
  // Since lambda depends on U, the product rule on lambda(U) (G - G0) adds the term dG[i] *
  // grad[k] to the fixed-speed Jacobian. At the reference state dG is zero and the term vanishes.
  DVec const dG = G - G0_;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t k = 0; k < N; ++k) DH(i, k) = DF(i, k) - lambda * DG(i, k) - dG[i] * grad[k];
}

// ---------------------------------------------------------------------------
// Constructors and builders
// ---------------------------------------------------------------------------
template <std::size_t N>
ShockWave<N>::ShockWave(ConsLaw<N> const& law, DVec const& U, Family family, Sense sense)
    : refState_(U), oppState_(U), sense_(sense) {
  set_from_ref_family_sense(law, family);
}

template <std::size_t N>
ShockWave<N>::ShockWave(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, double speed, Sense sense,
                        DVec const& guess)
    : refState_(ref), shockSpeed_(speed), sense_(sense) {
  set_from_ref_speed_sense_guess(law, scales, guess);
}

// Expects leftEvs_ to hold the characteristic speeds at the common state. Subtracting the chosen
// one makes its entry exactly 0 without a tolerance: speeds 1 and 4 with the slow one chosen
// become 0 and 3, and the signs are "0+0+". The speed is taken by value because a caller passes an
// entry of leftEvs_ itself, which the loop changes.
template <std::size_t N>
void ShockWave<N>::finishWeakShock(double speed) {
  shockSpeed_ = speed;
  for (Eigenvalue& ev : leftEvs_) ev.real -= speed;
  rightEvs_ = leftEvs_;
  viscSigns_ = eigenSigns(leftEvs_, rightEvs_, Sense::Forward);
  isWeak_ = true;
  viscSignsType_ = viscSignsToViscSignsType(viscSigns_, true);
  isValid_ = true;
}

template <std::size_t N>
void ShockWave<N>::weakShockAt(ConsLaw<N> const& law, DVec const& W, Family family) {
  jacobianEigenvalues(law, W, leftEvs_);
  Eigenvalue const ev = ofFamily(leftEvs_, family);
  // A complex pair offers no real speed for a weak shock; leftEvs_ then keeps the unshifted speeds
  // and the signs are not updated.
  if (isComplex(ev)) {
    isValid_ = false;
    return;
  }
  finishWeakShock(ev.real);
}

template <std::size_t N>
void ShockWave<N>::set_from_ref_family_sense(ConsLaw<N> const& law, Family family) {
  if (tracing()) std::cerr << "ShockWave<" << N << ">::set_from_ref_family_sense():\n";
  weakShockAt(law, refState_, family);
  if (tracing() && isValid_) std::cerr << *this << '\n';
}

// Works on the refState_, oppState_ and sense_ already in the object. The family matters only when
// the two states nearly coincide; otherwise the speed comes from the states.
template <std::size_t N>
void ShockWave<N>::set_from_ref_opp_sense(ConsLaw<N> const& law, Scales<N> const& scales, Family const& family) {
  if (tracing()) std::cerr << "ShockWave<" << N << ">::set_from_ref_opp_sense():\n";
  if (Scales<N>::cancel(refState_, oppState_, scales.weakShockReltol_, scales.weakShockAbstol_)) {
    if (family == Family::Transitional) {
      // No characteristic family has a weak transitional shock: the shock
      // stays invalid, but its speed and signs are those of its two states
      // (close, not equal: the Rankine-Hugoniot speed between them is
      // defined unless their accumulations coincide).
      satisfiesRankineHugoniot(law, scales, refState_, oppState_, true);
      setSigns(law, scales);
      isValid_ = false;
      return;
    }
    if (tracing())
      print_cancellation_info(refState_, "refState", oppState_, "oppState", scales.weakShockReltol_,
                              scales.weakShockAbstol_);
    // The midpoint treats both states alike: 1 and 1.002 both become 1.001, whichever was the
    // reference.
    refState_ = 0.5 * (refState_ + oppState_);
    oppState_ = refState_;
    weakShockAt(law, refState_, family);
  } else {
    bool valid = true;
    // The first test stores the least-squares speed of the pair. If the pair fails, Newton's
    // method moves oppState_ with that speed held fixed, and the second test passes false so that
    // the new state is judged at the speed it was solved for.
    if (!satisfiesRankineHugoniot(law, scales, refState_, oppState_, true)) {
      DVec const guess = oppState_;
      valid = iterateToOppState(law, scales, guess) &&
              satisfiesRankineHugoniot(law, scales, refState_, oppState_, false);
    }
    // Signs are set for a failed pair too, so only isValid_ tells it from a shock.
    setSigns(law, scales);
    isValid_ = valid;
  }
  if (tracing() && isValid_) std::cerr << *this << '\n';
}

template <std::size_t N>
void ShockWave<N>::completeFromIteration(ConsLaw<N> const& law, Scales<N> const& scales, bool converged,
                                         bool setSpeed) {
  if (!converged) {
    setSigns(law, scales);
    isValid_ = false;
    return;
  }
  // The reference state solves both jets, so a converged iteration may simply have returned to it;
  // such a pair is caught here.
  if (Scales<N>::cancel(refState_, oppState_, scales.weakShockReltol_, scales.weakShockAbstol_)) {
    // The states coincide: the weak shock of the family whose speed is
    // nearer the one sought (the slow one on a tie).
    refState_ = 0.5 * (refState_ + oppState_);
    oppState_ = refState_;
    jacobianEigenvalues(law, refState_, leftEvs_);
    if (isComplex(leftEvs_[0])) {
      isValid_ = false;
      return;
    }
    double const s = shockSpeed_;
    // With speeds 1 and 4 and s = 2 the distances are 1 and 2, so the slow family is taken and the
    // stored speed becomes 1.
    bool const slow = std::fabs(leftEvs_[1].real - s) >= std::fabs(leftEvs_[0].real - s);
    finishWeakShock(slow ? leftEvs_[0].real : leftEvs_[1].real);
  } else {
    // Newton's iteration may stop on a short step far from a root (a
    // singular Jacobian leaves the step at zero): only a pair that satisfies
    // the Rankine-Hugoniot condition is a shock.
    bool const rh = satisfiesRankineHugoniot(law, scales, refState_, oppState_, setSpeed);
    setSigns(law, scales);
    isValid_ = rh;
  }
  if (tracing() && isValid_) std::cerr << *this << '\n';
}

// refState_, shockSpeed_ and sense_ must be set before the call. Passing false below keeps the
// given speed for the Rankine-Hugoniot check instead of replacing it by that of the pair found.
template <std::size_t N>
void ShockWave<N>::set_from_ref_speed_sense_guess(ConsLaw<N> const& law, Scales<N> const& scales,
                                                  DVec const& guess) {
  if (tracing()) std::cerr << "ShockWave<" << N << ">::set_from_ref_speed_sense_guess():\n";
  bool const converged = iterateToOppState(law, scales, guess);
  completeFromIteration(law, scales, converged, false);
}

template <std::size_t N>
void ShockWave<N>::set_from_ref_oppFamily_sense_guess(ConsLaw<N> const& law, Scales<N> const& scales,
                                                      Family family, DVec const& guess) {
  if (tracing()) std::cerr << "ShockWave<" << N << ">::set_from_ref_oppFamily_sense_guess():\n";
  bool const converged = iterateToSonicOppState(law, scales, family, guess);
  // The speed is not given: the check uses the speed of the two states.
  completeFromIteration(law, scales, converged, true);
}

// Fixing the speed at the family's value at ref turns the sonic condition into an ordinary
// fixed-speed solve. DF - s DG is then singular at ref, itself a root, so the guess should lie
// well away from it.
template <std::size_t N>
void ShockWave<N>::set_sonicAtRef(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, Family family,
                                  Sense sense, DVec const& guess) {
  Evs evs;
  jacobianEigenvalues(law, ref, evs);
  Eigenvalue const ev = ofFamily(evs, family);
  // On this exit ref and sense are not stored; the object keeps its former states.
  if (isComplex(ev)) {
    isValid_ = false;
    return;
  }
  shockSpeed_ = ev.real;
  refState_ = ref;
  sense_ = sense;
  set_from_ref_speed_sense_guess(law, scales, guess);
}

template <std::size_t N>
void ShockWave<N>::set(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, Family family, Sense sense,
                       DVec const& guess, bool sonicAtRef) {
  // The family's speed is matched at the reference state or, otherwise, at the opposite state.
  if (sonicAtRef) {
    set_sonicAtRef(law, scales, ref, family, sense, guess);
    return;
  }
  refState_ = ref;
  sense_ = sense;
  set_from_ref_oppFamily_sense_guess(law, scales, family, guess);
}

template <std::size_t N>
void ShockWave<N>::set(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& ref, unsigned which,
                       Sense sense, DVec const& guess) {
  // Two choices are packed in which: 0 and 1 are sonic at the reference state, larger values at
  // the opposite one; 0 and 2 mean slow, the others fast. So 3 is the fast family, sonic at the
  // opposite state.
  Family const family = (which == 0 || which == 2) ? Family::Slow : Family::Fast;
  set(law, scales, ref, family, sense, guess, which < 2);
}

// Copies a stored point without solving or testing anything. Its arrays hold the left half first:
// for N = 2, coords_[0] and coords_[1] are the left state, coords_[2] and coords_[3] the right.
template <std::size_t N>
void ShockWave<N>::set(ConsLaw<N> const&, Scales<N> const&, ClassShockPoint<N> const& point, Sense sense) {
  sense_ = sense;
  DVec left, right;
  for (std::size_t i = 0; i < N; ++i) {
    left[i] = point.coords_[i];
    right[i] = point.coords_[N + i];
    leftEvs_[i] = point.spectrum_[i];
    rightEvs_[i] = point.spectrum_[N + i];
  }
  refState_ = sense == Sense::Forward ? left : right;
  oppState_ = sense == Sense::Forward ? right : left;
  shockSpeed_ = point.shockSpeed_;
  viscSignsType_ = point.viscSignsType_;
  viscSigns_ = eigenSigns(leftEvs_, rightEvs_);
  isValid_ = true;
}

template <std::size_t N>
void ShockWave<N>::set(ConsLaw<N> const& law, Scales<N> const& scales,
                       typename std::list<ClassShockPoint<N>>::const_iterator it, double t, Sense sense) {
  // Nothing is interpolated: t picks one of two neighbouring points, and 0.5 still picks the
  // first. For t > 0.5 the list must have an element after it.
  if (t > 0.5) ++it;
  set(law, scales, *it, sense);
}

// ---------------------------------------------------------------------------
// Signs, the Rankine-Hugoniot test and the Newton solves
// ---------------------------------------------------------------------------
template <std::size_t N>
void ShockWave<N>::setSigns(ConsLaw<N> const& law, Scales<N> const& scales) {
  DVec const left = leftState();
  DVec const right = rightState();
  // The arguments go by side, not by role, so the spectra match leftEvs_ and rightEvs_ for either
  // sense. The call also overwrites shockSpeed_ with the speed of this pair.
  viscEigenvalues(law, scales, left, right, leftEvs_, rightEvs_, shockSpeed_);
  // The spectra are already in left, right order; passing sense_ here could swap them.
  viscSigns_ = eigenSigns(leftEvs_, rightEvs_, Sense::Forward);
  isWeak_ = false;
  viscSignsType_ = viscSignsToViscSignsType(viscSigns_, false);
}

template <std::size_t N>
bool ShockWave<N>::satisfiesRankineHugoniot(ConsLaw<N> const& law, Scales<N> const& scales, DVec const& U0,
                                            DVec const& U1, bool setSpeed) {
  DVec G0, F0, G1, F1;
  accumulationAndFlux(law, U0, G0, F0);
  accumulationAndFlux(law, U1, G1, F1);
  // The least-squares speed need not satisfy both components: [G] = (1, 0) and [F] = (2, 1) give s
  // = 2, which leaves a gap of 1 in the second one for the test below to judge.
  if (setSpeed) shockSpeed_ = ShockExpression<N>::get(G0, G1, F0, F1);
  return Scales<N>::cancel(shockSpeed_ * (G1 - G0), F1 - F0, scales.zeroFluxReltol_, scales.zeroFluxAbstol_);
}

template <std::size_t N>
bool ShockWave<N>::iterateToOppState(ConsLaw<N> const& law, Scales<N> const&, DVec const& guess) {
  if (tracing())
    std::cerr << "ShockWave<" << N << ">::iterateToOppState():\n"
              << "refState = " << refState_ << ", shockSpeed = " << shockSpeed_ << ", guess = " << guess << '\n';
  RHJet jet(law);
  jet.U0_ = refState_;
  jet.s_ = shockSpeed_;
  // s_ has to be set before this line, because rhFunc reads it.
  jet.c_ = jet.rhFunc(refState_);
  oppState_ = guess;
  // The solve changes oppState_ in place, so after a failure it need not be the guess or a root.
  bool const converged = NewtonMethod<N>(jet, NEWTON_RELTOL, NEWTON_ZEROTOL, NEWTON_MAX_ITERATIONS).make(oppState_);
  if (tracing()) std::cerr << "oppState_ = " << oppState_ << '\n';
  return converged;
}

template <std::size_t N>
bool ShockWave<N>::iterateToSonicOppState(ConsLaw<N> const& law, Scales<N> const&, Family family,
                                          DVec const& guess) {
  if (tracing())
    std::cerr << "ShockWave<" << N << ">::iterateToSonicOppState():\n"
              << "refState = " << refState_ << ", family = " << family << ", guess = " << guess << '\n';
  RHSonicJet jet(law);
  jet.setUp(refState_, family);
  oppState_ = guess;
  bool const converged = NewtonMethod<N>(jet, NEWTON_RELTOL, NEWTON_ZEROTOL, NEWTON_MAX_ITERATIONS).make(oppState_);
  if (tracing()) std::cerr << "oppState_ = " << oppState_ << '\n';
  return converged;
}

template <std::size_t N>
void ShockWave<N>::print_cancellation_info(DVec const& a, std::string const& aName, DVec const& b,
                                           std::string const& bName, double reltol, double abstol) {
  // d is the largest component difference and m the largest magnitude: (1, 2) and (1.5, -4) give d
  // = 6 and m = 4.
  double d = 0.0;
  double m = 0.0;
  for (std::size_t i = 0; i < N; ++i) {
    d = std::max(d, std::fabs(b[i] - a[i]));
    m = std::max({m, std::fabs(a[i]), std::fabs(b[i])});
  }
  std::cerr << aName << " = " << a << ", " << bName << " = " << b << ", diff = " << d
            << ", reltol * scale = " << reltol * m << ", abstol = " << abstol << '\n';
}

// ---------------------------------------------------------------------------
// Text and JSON
// ---------------------------------------------------------------------------
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, ShockWave<N> const& w) {
  os << "left state = " << w.leftState() << ", right state = " << w.rightState()
     << ", shock speed = " << w.shockSpeed_ << ", sense = " << w.sense_ << '\n';
  os << "left eigenvalues = ";
  // Only real parts are printed, so a complex pair shows the same number twice; the "." in
  // viscSigns marks it.
  for (std::size_t i = 0; i < N; ++i) os << (i > 0 ? " " : "") << w.leftEvs_[i].real;
  os << ", right eigenvalues = ";
  for (std::size_t i = 0; i < N; ++i) os << (i > 0 ? " " : "") << w.rightEvs_[i].real;
  os << ", viscSigns = '" << w.viscSigns_ << "', viscSignsType = '" << w.viscSignsType_ << "'";
  return os;
}

// The states are written by role and the spectra by side, so a reader needs sense_ to match them.
template <std::size_t N>
void to_json(nlohmann::json& j, ShockWave<N> const& w) {
  j["refState_"] = w.refState_;
  j["oppState_"] = w.oppState_;
  j["shockSpeed_"] = w.shockSpeed_;
  j["sense_"] = w.sense_;
  j["viscSignsType_"] = w.viscSignsType_;
  j["viscSigns_"] = w.viscSigns_;
  to_json(j["leftEvs_"], w.leftEvs_);
  to_json(j["rightEvs_"], w.rightEvs_);
  j["isWeak_"] = w.isWeak_;
  j["isValid_"] = w.isValid_;
}

// The templates are defined in this source file, so another N needs its own instantiations here.
template class ShockWave<2>;
template std::ostream& operator<<(std::ostream&, ShockWave<2> const&);
template void to_json(nlohmann::json&, ShockWave<2> const&);
