/*
 * Finds the eigen-directions of a planar field at given points and turns them into arrow records
 * for drawing. The caller sets point_ and calls make(), which evaluates the jet, solves for the
 * eigenpairs, picks arrow forms by comparing eigenvalues and, where signs alone do not settle it,
 * probes the field on both sides. Results pile up in mutable lists until clear(). The profile
 * variant is its own jet and wraps evaluation in init(true) and init(false); the outermost class
 * feeds it shock states or a list of equilibria and prints or stores the outcome.
 */
#include "orbits/EigenvectorsResult.h"

#include <cmath>
#include <iostream>

#include "helia/Debug.h"
#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "graphutil/FlexibleArrow.h"
#include "orbits/OrbitsChannels.h"

namespace {

bool finite(VecMat::FixedVector<double, 2> const& v) { return std::isfinite(v[0]) && std::isfinite(v[1]); }

char const* boolText(bool b) { return b ? "true" : "false"; }

}  // namespace

std::vector<Eigenpair<2>> jacobianEigenpairs(VecMat::FixedMatrix<double, 2, 2> const& J) {
  std::vector<Eigenpair<2>> pairs;
  EigenProblem<2>().find_eigenpairs(J, pairs);
  // A multiple of the identity has no preferred directions: every vector is
  // an eigenvector, and the closed form finds none.
  for (std::size_t k = 0; k < 2; ++k) {
    Eigenpair<2>& p = pairs[k];
    // A complex pair is left as it came. For a real one, index k picks the axis, so two failed
    // pairs become (1,0) and (0,1), and using the same unit vector on the left keeps l . r = 1,
    // which the flow test relies on.
    if (p.eigenvalue.imag == 0.0 && (!finite(p.rightReal) || !finite(p.leftReal))) {
      p.rightReal = VecMat::FixedVector<double, 2>(0.0);
      p.rightReal[k] = 1.0;
      p.leftReal = p.rightReal;
    }
  }
  return pairs;
}

EigenvectorsResult<2>::EigenvectorsResult(ConsLaw<2> const& law, Scales<2> const& scales, Jet<2, 2> const& jet,
                                          double const& delta, double const& epsilon)
    : law_(law), scales_(scales), jet_(jet), delta_(delta), epsilon_(epsilon) {}

std::string const& EigenvectorsResult<2>::name() const {
  static std::string const text = "EigenvectorsResult";
  return text;
}

void EigenvectorsResult<2>::clear() const {
  points_.clear();
  eigenpairs_.clear();
  arrows_.clear();
}

void EigenvectorsResult<2>::make() {
  using plenar::ArrowForm;
  // A call adds one entry to points_ and one to eigenpairs_, so these two stay parallel; arrows_
  // grows by one record for a spiral and by four otherwise, so it cannot be indexed by point.
  points_.push_back(point_);
  DVec f;
  Jet<2, 2>::Jacobian J;
  Jet<2, 2>::Hessians H;
  jet_.evaluate(f, J, H, point_, 1);
  Eigenpairs const pairs = jacobianEigenpairs(J);
  eigenpairs_.push_back(pairs);
  Eigenvalue const l1 = pairs[0].eigenvalue;
  Eigenvalue const l2 = pairs[1].eigenvalue;
  ArrowForm form[4] = {ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT, ArrowForm::ONLY_SHAFT};
  bool ptp[4] = {false, false, false, false};
  bool const debug = Debug::debugging(OrbitsChannels::eigenvectorResult);

  // ptp[2k], ptp[2k+1]: whether the flow runs back toward the point on the
  // minus and on the plus side of eigen-direction k.
  auto flowTest = [&](std::size_t k) {
    DVec const& r = pairs[k].rightReal;
    DVec const& l = pairs[k].leftReal;
    DVec const minus = point_ - delta_ * r;
    DVec const plus = point_ + delta_ * r;
    DVec fMinus, fPlus;
    jet_.evaluate(fMinus, minus);
    jet_.evaluate(fPlus, plus);
    // A positive component along l on the minus side, or a negative one on the plus side, means
    // motion towards the point. With eigenvalue -2 and delta 0.01 the linear part gives +0.02 on
    // the minus side and -0.02 on the plus side, so both flags are true. A component of exactly 0
    // counts as running away.
    ptp[2 * k] = (l * fMinus > 0);
    ptp[2 * k + 1] = (l * fPlus < 0);
    if (debug)
      std::cerr << (k == 0 ? "SLOW\n" : "FAST\n") << "leftEvect = " << l << '\n'
                << "rightEvect = " << r << '\n'
                << "minus point = " << minus << '\n'
                << "direction_minus = " << fMinus << '\n'
                << "plus point = " << plus << '\n'
                << "direction_plus = " << fPlus << '\n'
                << (k == 0 ? "ptp[0], ptp[1] = " : "ptp[2], ptp[3] = ") << boolText(ptp[2 * k]) << ", "
                << boolText(ptp[2 * k + 1]) << '\n';
  };

  bool const complex = l1.imag != 0.0;
  if (complex) {
    for (ArrowForm& a : form) a = ArrowForm::SPIRAL;
    ptp[3] = (l1.real < 0);
  } else if (std::abs(std::abs(l1.real) - std::abs(l2.real)) >= epsilon_) {
    // Eigenvalues -3 and 1 make the first direction the stronger. A pair such as 0 and 5 lands
    // here too, and the heads along its zero direction then depend on what the field does at
    // distance delta, not on the eigenvalue.
    bool const firstStronger = std::abs(l1.real) > std::abs(l2.real);
    form[0] = form[1] = firstStronger ? ArrowForm::DOUBLE_ARROW_HEAD : ArrowForm::SINGLE_ARROW_HEAD;
    form[2] = form[3] = firstStronger ? ArrowForm::SINGLE_ARROW_HEAD : ArrowForm::DOUBLE_ARROW_HEAD;
    if (debug) std::cerr << "EigenvectorsResult<2>::make():\n" << "point_ = " << point_ << '\n';
    flowTest(0);
    flowTest(1);
  } else if (std::abs(l1.real) < epsilon_) {
    // The magnitudes are already known to differ by less than epsilon_, so testing the first alone
    // also keeps the second below twice epsilon_.
    for (ArrowForm& a : form) a = ArrowForm::ONLY_SHAFT;
    ptp[3] = true;
  } else if (l1.real * l2.real < 0) {
    // A saddle whose eigenvalues have equal magnitudes: one attracting and
    // one repelling direction all the same.
    for (ArrowForm& a : form) a = ArrowForm::SINGLE_ARROW_HEAD;
    flowTest(0);
    flowTest(1);
  } else if (l1.real > 0) {
    for (ArrowForm& a : form) a = ArrowForm::DOUBLE_ARROW_HEAD;
    // Here the common sign decides for both directions, so one flag is enough; it is copied to the
    // other three below.
    ptp[3] = false;
  } else {
    for (ArrowForm& a : form) a = ArrowForm::SINGLE_ARROW_HEAD;
    ptp[3] = true;
  }
  // Repeats the conditions of the two branches that call flowTest and must change together with
  // them. Otherwise the copy below would overwrite probed flags, or leave the first three at false
  // where nothing was probed.
  bool const flowTested =
      !complex && (std::abs(std::abs(l1.real) - std::abs(l2.real)) >= epsilon_ ||
                   (std::abs(l1.real) >= epsilon_ && l1.real * l2.real < 0));
  // The assignment runs from right to left, so ptp[3] reaches the other three: eigenvalues -1 and
  // -1 set it to true, and all four arrows point in.
  if (!flowTested) ptp[2] = ptp[1] = ptp[0] = ptp[3];

  if (complex) {
    // A real part of exactly 0 gets the same flag as a repelling spiral.
    arrows_.push_back(ArrowSetup<2>{ArrowForm::SPIRAL, point_, point_, l1.real < 0, false});
    return;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    DVec const& r = pairs[k].rightReal;
    // The last field tells the two arrows of a direction apart: false goes with the minus-side
    // flag, true with the plus-side flag, while both share the same r.
    arrows_.push_back(ArrowSetup<2>{form[2 * k], point_, r, ptp[2 * k], false});
    arrows_.push_back(ArrowSetup<2>{form[2 * k + 1], point_, r, ptp[2 * k + 1], true});
  }
}

plenar::GeomObj EigenvectorsResult<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (ArrowSetup<2> const& a : arrows_)
    scene.add(plenar::FlexibleArrow<2>(space, a.base, a.direction, a.form, a.reversedHead, a.backward, 1.0, 0.3, 20));
  return scene;
}

std::vector<EigenvectorsResult<2>::Eigenpairs> EigenvectorsResult<2>::surrounding_eigenpairs(DVec const& point,
                                                                                           DVec const& direction) {
  std::vector<Eigenpairs> result;
  for (double const side : {-1.0, 1.0}) {
    DVec f;
    Jet<2, 2>::Jacobian J;
    Jet<2, 2>::Hessians H;
    // The direction is not normalised, so the distance scales with its length: (3,4) with delta
    // 0.01 moves the point by 0.05. Neither point_ nor the lists are touched.
    jet_.evaluate(f, J, H, point + side * delta_ * direction, 1);
    result.push_back(jacobianEigenpairs(J));
  }
  return result;
}

// The jet base is listed first in the class and so is built before the second base binds its jet
// reference to it. Delta and epsilon are held by reference, so config must outlive this object.
ProfileODEEigenvectorsResult<2>::ProfileODEEigenvectorsResult(ConsLaw<2> const& law, Scales<2> const& scales,
                                                              DVec const& refState, double const& speed,
                                                              ProfileODEConfig<2> const& config)
    : ProfileODEJet<2>(law, refState, speed, config.viscosityMatrixType, config.adjugateChoice),
      EigenvectorsResult<2>(law, scales, static_cast<ProfileODEJet<2> const&>(*this), config.equilibriumPerturbation,
                            config.zeroTolerance) {}

// A memberwise copy would leave jet_ referring to the other object's jet; here it is bound to this
// object's own. The second base therefore starts with empty lists, and the results and the point
// are copied in the body. Delta and epsilon still refer to the same settings as in the source.
ProfileODEEigenvectorsResult<2>::ProfileODEEigenvectorsResult(ProfileODEEigenvectorsResult const& other)
    : ProfileODEJet<2>(other),
      EigenvectorsResult<2>(other.EigenvectorsResult<2>::law_, other.scales_,
                            static_cast<ProfileODEJet<2> const&>(*this), other.delta_, other.epsilon_) {
  points_ = other.points_;
  eigenpairs_ = other.eigenpairs_;
  arrows_ = other.arrows_;
  point_ = other.point_;
}

void ProfileODEEigenvectorsResult<2>::make() {
  // Must come before the base class evaluates jet_, which is this same object; the closing
  // init(false) ends the setting with the call.
  init(true);
  EigenvectorsResult<2>::make();
  init(false);
}

std::vector<EigenvectorsResult<2>::Eigenpairs> ProfileODEEigenvectorsResult<2>::surrounding_eigenpairs(
    DVec const& point, DVec const& direction) {
  init(true);
  auto result = EigenvectorsResult<2>::surrounding_eigenpairs(point, direction);
  init(false);
  return result;
}

InvManifoldsEigenvectors<2>::InvManifoldsEigenvectors(ConsLaw<2> const& law, Scales<2> const& scales,
                                                      DVec const& refState, double const& speed,
                                                      std::vector<ClassPoint<2>> const& equilibria,
                                                      ProfileODEConfig<2> const& config, EigenvectorsInfo const& info)
    : refState_(refState),
      speed_(speed),
      equilibria_(equilibria),
      info_(info),
      eigenvectors_(law, scales, refState, speed, config) {}

// The refState and speed arguments are ignored in favour of the shock's own members. References
// and a pointer to the shock are kept, so it must outlive this object.
InvManifoldsEigenvectors<2>::InvManifoldsEigenvectors(ConsLaw<2> const& law, Scales<2> const& scales,
                                                      DVec const& refState, double const& speed,
                                                      std::vector<ClassPoint<2>> const& equilibria,
                                                      ProfileODEConfig<2> const& config, EigenvectorsInfo const& info,
                                                      ShockWave<2> const& shock)
    : refState_(shock.refState_),
      speed_(shock.shockSpeed_),
      equilibria_(equilibria),
      info_(info),
      eigenvectors_(law, scales, shock.refState_, shock.shockSpeed_, config),
      shock_(&shock) {
  (void)refState;
  (void)speed;
}

void ProfileODEEigenvectorsResult<2>::makeAtShockOrEquilibria(ShockWave<2> const* shock,
                                                              std::vector<ClassPoint<2>> const& equilibria) {
  // Without this, repeated calls would append the same points again.
  clear();
  if (shock) {
    // The reference state is studied first, so it has index 0 in the lists and the opposite state
    // index 1.
    point_ = shock->refState_;
    make();
    point_ = shock->oppState_;
    make();
  } else {
    for (ClassPoint<2> const& p : equilibria) {
      point_ = p.coords_;
      make();
    }
  }
}

void InvManifoldsEigenvectors<2>::make() {
  eigenvectors_.makeAtShockOrEquilibria(shock_, equilibria_);
  if (info_ == EigenvectorsInfo::On) print();
}

// The flag is not read. A shock takes precedence over the list, and a list of one point or none
// unsets the state, but the speed is set in all three cases.
void InvManifoldsEigenvectors<2>::store(bool) {
  if (shock_)
    CurrentStateSpeed<2>::setState(shock_->oppState_, "InvManifoldsEigenvectors::store");
  else if (equilibria_.size() > 1)
    CurrentStateSpeed<2>::setState(equilibria_.front().coords_, "InvManifoldsEigenvectors::store");
  else
    CurrentStateSpeed<2>::unsetState("InvManifoldsEigenvectors::store");
  CurrentStateSpeed<2>::setSpeed(speed_, "InvManifoldsEigenvectors::store");
}

std::string const& InvManifoldsEigenvectors<2>::name() const {
  static std::string const text = "InvManifoldsEigenvectors";
  return text;
}

plenar::GeomObj InvManifoldsEigenvectors<2>::geomObj(plenar::Space const& space) const {
  return eigenvectors_.geomObj(space);
}

void InvManifoldsEigenvectors<2>::print() const { print(std::cerr); }

void InvManifoldsEigenvectors<2>::print(std::ostream& os) const {
  auto const& points = eigenvectors_.points();
  auto const& pairs = eigenvectors_.eigenpairs();
  // Relies on make() having appended a point and its eigenpairs together, so that index n fits
  // both lists.
  for (std::size_t n = 0; n < points.size(); ++n) {
    os << "Equilibrium: " << points[n] << '\n';
    for (std::size_t i = 0; i < 2; ++i) {
      Eigenvalue const& ev = pairs[n][i].eigenvalue;
      os << '\t' << i + 1 << "th eigenvalue: " << ev.real;
      // A negative imaginary part brings its own sign, so only a positive one needs the plus:
      // 0.5+2i against 0.5-2i. A real eigenvalue prints no imaginary part.
      if (ev.imag > 0)
        os << "+" << ev.imag << "i";
      else if (ev.imag < 0)
        os << ev.imag << "i";
      os << '\n';
    }
  }
  os << '\n';
}
