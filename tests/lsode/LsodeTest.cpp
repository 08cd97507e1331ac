// The LSODE integrator through its entry points: classic problems with known
// solutions, the options of the calling interface, the messages and the
// machine constants, and the independence of problems that keep their own
// integrator record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>

#include "numerics/ode/lsode3.h"

namespace {

// One problem for lsode_ (or for lsode3::lsode with its own record), with
// work arrays large enough for every method flag.
struct Problem {
  int neq;
  std::vector<double> y;
  double t = 0;
  int itol = 1;
  std::vector<double> rtol;
  std::vector<double> atol;
  int itask = 1;
  int istate = 1;
  int iopt = 0;
  std::vector<double> rwork;
  std::vector<int> iwork;
  int mf;
  lsode_f_t f;
  lsode_jac_t jac = nullptr;
  int* ipar = nullptr;
  double* rpar = nullptr;
  lsode3::Common* record = nullptr;  // null: the process-wide one of lsode_

  Problem(std::vector<double> y0, int mf_, lsode_f_t f_, double rtol_ = 1e-6, double atol_ = 1e-10)
      : neq(static_cast<int>(y0.size())), y(std::move(y0)), rtol(neq, rtol_), atol(neq, atol_),
        rwork(22 + 16 * neq + neq * neq + 8 * neq, 0.0), iwork(20 + neq, 0), mf(mf_), f(f_) {}

  int advance(double tout) {
    int lrw = static_cast<int>(rwork.size());
    int liw = static_cast<int>(iwork.size());
    if (record)
      lsode3::lsode(*record, f, &neq, y.data(), &t, &tout, &itol, rtol.data(), atol.data(), &itask, &istate, &iopt,
                    rwork.data(), &lrw, iwork.data(), &liw, jac, &mf, ipar, rpar);
    else
      lsode_(f, &neq, y.data(), &t, &tout, &itol, rtol.data(), atol.data(), &itask, &istate, &iopt, rwork.data(),
             &lrw, iwork.data(), &liw, jac, &mf, ipar, rpar);
    return istate;
  }
  int steps() const { return iwork[10]; }
  int lastOrder() const { return iwork[13]; }
  int jacobians() const { return iwork[12]; }
};

// The integrator's messages on (to unit 0) while the object lives, off
// again after it, so that a later test finds them off.
struct MessagesOn {
  MessagesOn() {
    int one = 1;
    int zero = 0;
    xsetf_(&one);
    xsetun_(&zero);
  }
  ~MessagesOn() {
    int zero = 0;
    xsetf_(&zero);
  }
  MessagesOn(MessagesOn const&) = delete;
  MessagesOn& operator=(MessagesOn const&) = delete;
};

// y_i' = -(i + 1) y_i.
void decay(int* neq, double*, double* y, double* ydot, int*, double*) {
  for (int i = 0; i < *neq; ++i)
    ydot[i] = -(i + 1) * y[i];
}

// y'' = -y as a system.
void oscillator(int*, double*, double* y, double* ydot, int*, double*) {
  ydot[0] = y[1];
  ydot[1] = -y[0];
}

// Robertson's chemical kinetics: three species, rate constants 0.04, 1e4
// and 3e7; stiff, and y1 + y2 + y3 stays 1.
void robertson(int*, double*, double* y, double* ydot, int*, double*) {
  ydot[0] = -0.04 * y[0] + 1e4 * y[1] * y[2];
  ydot[2] = 3e7 * y[1] * y[1];
  ydot[1] = -ydot[0] - ydot[2];
}
void robertsonJac(int*, double*, double* y, int*, int*, double* pd, int* nrowpd, int*, double*) {
  int const nr = *nrowpd;
  auto P = [&](int i, int j) -> double& { return pd[i + j * nr]; };
  P(0, 0) = -0.04;
  P(0, 1) = 1e4 * y[2];
  P(0, 2) = 1e4 * y[1];
  P(2, 1) = 6e7 * y[1];
  P(1, 0) = 0.04;
  P(1, 1) = -P(0, 1) - P(2, 1);
  P(1, 2) = -P(0, 2);
}

// Van der Pol: y1' = y2, y2' = mu (1 - y1^2) y2 - y1, mu in rpar[0].
void vanDerPol(int*, double*, double* y, double* ydot, int*, double* rpar) {
  double mu = rpar[0];
  ydot[0] = y[1];
  ydot[1] = mu * (1 - y[0] * y[0]) * y[1] - y[0];
}
void vanDerPolJac(int*, double*, double* y, int*, int*, double* pd, int* nrowpd, int*, double* rpar) {
  double mu = rpar[0];
  int const nr = *nrowpd;
  pd[0] = 0;
  pd[1] = -2 * mu * y[0] * y[1] - 1;
  pd[nr] = 1;
  pd[nr + 1] = mu * (1 - y[0] * y[0]);
}

// The heat equation u_t = u_xx on (0, 1) with zero boundary values, by
// central differences on n interior points: a tridiagonal, stiff system in
// which u0_j = sin(pi j / (n + 1)) decays like exp(lambda t) with
// lambda = -4 (n + 1)^2 sin^2(pi / (2 (n + 1))).
void heat(int* neq, double*, double* u, double* udot, int*, double*) {
  int n = *neq;
  double c = (n + 1.0) * (n + 1.0);
  for (int i = 0; i < n; ++i) {
    double left = i > 0 ? u[i - 1] : 0;
    double right = i < n - 1 ? u[i + 1] : 0;
    udot[i] = c * (left - 2 * u[i] + right);
  }
}
// Banded Jacobian: element (i, j) in row i - j + mu of column j (0-based).
void heatBandJac(int* neq, double*, double*, int*, int* mu, double* pd, int* nrowpd, int*, double*) {
  int n = *neq;
  double c = (n + 1.0) * (n + 1.0);
  for (int j = 0; j < n; ++j) {
    if (j > 0)
      pd[(j - 1 - j + *mu) + j * *nrowpd] = c;
    pd[*mu + j * *nrowpd] = -2 * c;
    if (j < n - 1)
      pd[(j + 1 - j + *mu) + j * *nrowpd] = c;
  }
}
void heatFullJac(int* neq, double*, double*, int*, int*, double* pd, int* nrowpd, int*, double*) {
  int n = *neq;
  double c = (n + 1.0) * (n + 1.0);
  for (int j = 0; j < n; ++j) {
    if (j > 0)
      pd[(j - 1) + j * *nrowpd] = c;
    pd[j + j * *nrowpd] = -2 * c;
    if (j < n - 1)
      pd[(j + 1) + j * *nrowpd] = c;
  }
}

} // namespace

// Runs first in its own process (ctest runs every test alone): before any
// xsetf_ the integrator prints nothing, even for illegal input.
TEST(LsodeMessages, SilentUntilSwitchedOn) {
  Problem p({1.0}, 10, decay);
  p.istate = 7;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(p.advance(1.0), -3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(LsodeClassic, ExponentialDecayAdamsAndBdf) {
  for (int mf : {10, 11, 12, 13, 20, 21, 22, 23}) {
    Problem p({1.0, 1.0, 1.0}, mf, decay, 1e-8, 1e-12);
    if (mf % 10 == 1)
      p.jac = [](int* neq, double*, double*, int*, int*, double* pd, int* nrowpd, int*, double*) {
        for (int i = 0; i < *neq; ++i)
          pd[i + i * *nrowpd] = -(i + 1);
      };
    for (double tout = 0.5; tout <= 5; tout += 0.5) {
      ASSERT_EQ(p.advance(tout), 2) << "mf " << mf;
      EXPECT_DOUBLE_EQ(p.t, tout);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(p.y[i] / std::exp(-(i + 1) * tout), 1.0, 1e-5) << "mf " << mf << " t " << tout;
    }
  }
}

TEST(LsodeClassic, HarmonicOscillator) {
  for (int mf : {10, 22}) {
    Problem p({1.0, 0.0}, mf, oscillator, 1e-10, 1e-12);
    for (double tout = 1; tout <= 20; tout += 1) {
      ASSERT_EQ(p.advance(tout), 2);
      EXPECT_NEAR(p.y[0], std::cos(tout), 1e-7) << "mf " << mf;
      EXPECT_NEAR(p.y[1], -std::sin(tout), 1e-7) << "mf " << mf;
    }
  }
}

// Robertson's problem from (1, 0, 0): the reference solution at t = 40, and
// for large t the asymptotic law y1 ~ 1 / (4.8e-4 t), y2 ~ 4e-6 y1 (the
// quasi-steady balance of the fast reactions), checked at t = 4e10.
TEST(LsodeClassic, RobertsonWithBdf) {
  for (int mf : {21, 22}) {
    Problem p({1.0, 0.0, 0.0}, mf, robertson, 1e-8);
    p.jac = robertsonJac;
    p.itol = 2;
    p.atol = {1e-12, 1e-16, 1e-12};
    ASSERT_EQ(p.advance(40.0), 2);
    EXPECT_NEAR(p.y[0], 0.7158270687193827, 1e-6) << "mf " << mf;
    EXPECT_NEAR(p.y[1] / 9.185534764557560e-6, 1.0, 1e-5) << "mf " << mf;
    EXPECT_NEAR(p.y[2], 0.2841637457458629, 1e-6) << "mf " << mf;
    int const stepsTo40 = p.steps();
    double tout = 400;
    for (; tout <= 4.1e10; tout *= 10) {
      ASSERT_EQ(p.advance(tout), 2) << "mf " << mf << " t " << tout;
      EXPECT_NEAR(p.y[0] + p.y[1] + p.y[2], 1.0, 1e-7);
    }
    EXPECT_NEAR(p.y[0] / 5.2049e-8, 1.0, 0.01);
    EXPECT_NEAR(p.y[1] / 2.0820e-13, 1.0, 0.01);
    // The step size follows the solution's time scale, not the fast
    // reactions' (whose time constants stay near 1e-4): the last steps are
    // long, and every decade after t = 40 costs about the same.
    EXPECT_GT(p.rwork[10], 1e8) << "mf " << mf;
    EXPECT_LT(p.steps() - stepsTo40, 10 * 250) << "mf " << mf;
  }
  // The same comparison, loose tolerance as in the classic demonstration
  // (rtol 1e-4, atol 1e-6, 1e-10, 1e-6): MF 21 and MF 22 agree with the
  // reference at t = 40 to the tolerance.
  for (int mf : {21, 22}) {
    Problem p({1.0, 0.0, 0.0}, mf, robertson, 1e-4);
    p.jac = robertsonJac;
    p.itol = 2;
    p.atol = {1e-6, 1e-10, 1e-6};
    ASSERT_EQ(p.advance(40.0), 2);
    EXPECT_NEAR(p.y[0], 0.7158270687193827, 1e-3);
    EXPECT_NEAR(p.y[1] / 9.185534764557560e-6, 1.0, 1e-2);
    // A difference-quotient Jacobian costs NEQ extra evaluations each.
    if (mf == 22) {
      EXPECT_GE(p.iwork[11], p.steps() + 3 * p.jacobians());
    }
    EXPECT_LT(p.steps(), 150);
  }
}

// A stiff problem that Adams with functional iteration cannot afford: the
// fast reactions bound its steps by stability, and 500 steps do not reach
// t = 40.
TEST(LsodeClassic, RobertsonDefeatsFunctionalIteration) {
  Problem p({1.0, 0.0, 0.0}, 10, robertson, 1e-4);
  p.itol = 2;
  p.atol = {1e-6, 1e-10, 1e-6};
  EXPECT_EQ(p.advance(40.0), -1);
  EXPECT_EQ(p.steps(), 500);
  EXPECT_LT(p.t, 40.0);
}

// Van der Pol: for mu = 1 (non-stiff, Adams) the limit cycle has amplitude
// 2.00861986 and period 6.66328686.
TEST(LsodeClassic, VanDerPol) {
  auto measure = [](double mu, int mf, double tEnd, double dt, double tol) {
    double rpar[1] = {mu};
    Problem p({2.0, 0.0}, mf, vanDerPol, tol, tol * 1e-2);
    p.rpar = rpar;
    p.jac = vanDerPolJac;
    std::vector<double> upCrossings;
    double amplitude = 0;
    double prev = p.y[0];
    for (double tout = dt; tout <= tEnd; tout += dt) {
      EXPECT_EQ(p.advance(tout), 2);
      if (prev < 0 && p.y[0] >= 0)
        upCrossings.push_back(tout - dt + dt * (-prev) / (p.y[0] - prev));
      if (tout > tEnd / 2)
        amplitude = std::max(amplitude, std::abs(p.y[0]));
      prev = p.y[0];
    }
    EXPECT_GE(upCrossings.size(), 2u);
    double period = upCrossings.back() - upCrossings[upCrossings.size() - 2];
    return std::make_tuple(period, amplitude, p.steps());
  };
  auto [period1, amplitude1, steps1] = measure(1.0, 10, 60.0, 0.001, 1e-10);
  EXPECT_NEAR(period1, 6.6632868593, 1e-5);
  EXPECT_NEAR(amplitude1, 2.0086198608, 1e-5);
  (void)steps1;
}

// Van der Pol with mu = 1000 from (2, 0), stiff (BDF, with the Jacobian and
// with difference quotients): x(2000) = 1.706167732170483 (in time scaled by
// 1/mu this is the standard stiff test problem with eps = 1/mu^2 = 1e-6,
// whose solution at t = 2 is known to ten digits). The global error grows
// with the orbit's fast jumps to a few hundred times the local tolerance, and
// falls with it: about a hundredfold for a hundredfold tighter tolerance.
TEST(LsodeClassic, StiffVanDerPolReachesTheKnownStateInProportionToTheTolerance) {
  double const reference = 1.706167732170483;
  auto xAt2000 = [](int mf, double tol, int& steps) {
    double rpar[1] = {1000.0};
    Problem p({2.0, 0.0}, mf, vanDerPol, tol, tol);
    p.rpar = rpar;
    p.jac = vanDerPolJac;
    p.iopt = 1;             // optional inputs, all at their defaults but
    p.iwork[5] = 1000000;  // the bound on the steps of one call
    EXPECT_EQ(p.advance(2000.0), 2);
    steps = p.steps();
    return p.y[0];
  };
  for (int mf : {21, 22}) {
    SCOPED_TRACE(mf);
    int coarseSteps = 0, fineSteps = 0;
    double const coarse = std::abs(xAt2000(mf, 1e-6, coarseSteps) - reference);
    double const fine = std::abs(xAt2000(mf, 1e-8, fineSteps) - reference);
    EXPECT_LT(coarse, 500 * 1e-6);
    EXPECT_LT(fine, 500 * 1e-8);
    EXPECT_GT(coarse / fine, 100.0 / 3);
    EXPECT_LT(coarse / fine, 100.0 * 3);
    EXPECT_LT(coarseSteps, 3000);
    EXPECT_LT(fineSteps, 6000);
  }
}

// Order and step-size selection: at tight tolerances Adams climbs to high
// orders, so that a million-fold tighter tolerance costs few extra steps
// (a fixed first-order method would need about a thousand times more).
TEST(LsodeClassic, OrderAndStepSelection) {
  auto run = [](double tol, int maxord) {
    Problem p({1.0, 0.0}, 10, oscillator, tol, tol * 1e-2);
    if (maxord > 0) {
      p.iopt = 1;
      p.iwork[4] = maxord;
      p.iwork[5] = 100000;
    }
    int highest = 0;
    for (double tout = 1; tout <= 10; tout += 1) {
      EXPECT_EQ(p.advance(tout), 2);
      highest = std::max(highest, p.lastOrder());
    }
    return std::make_pair(p.steps(), highest);
  };
  auto [loose, orderLoose] = run(1e-4, 0);
  auto [tight, orderTight] = run(1e-10, 0);
  EXPECT_GT(orderTight, orderLoose);
  EXPECT_GE(orderTight, 7);
  EXPECT_LT(tight, 8 * loose);
  auto [tightOrder2, order2] = run(1e-10, 2);
  EXPECT_EQ(order2, 2);
  EXPECT_GT(tightOrder2, 20 * tight);
}

// Banded and diagonal iteration matrices on the heat equation, against the
// exact decay of its first eigenmode.
TEST(LsodeMethods, BandedAndDiagonalIteration) {
  int const n = 15;
  double const lambda = -4.0 * (n + 1) * (n + 1) * std::pow(std::sin(std::numbers::pi / (2.0 * (n + 1))), 2);
  std::vector<double> u0(n);
  for (int j = 0; j < n; ++j)
    u0[j] = std::sin(std::numbers::pi * (j + 1) / (n + 1));
  for (int mf : {11, 12, 14, 15, 21, 22, 23, 24, 25}) {
    Problem p(u0, mf, heat, 1e-7, 1e-10);
    p.jac = mf % 10 == 1 ? heatFullJac : heatBandJac;
    p.iwork[0] = 1;
    p.iwork[1] = 1;
    for (double tout : {0.01, 0.05, 0.1, 0.3}) {
      ASSERT_EQ(p.advance(tout), 2) << "mf " << mf;
      for (int j = 0; j < n; ++j)
        EXPECT_NEAR(p.y[j], u0[j] * std::exp(lambda * tout), 2e-6) << "mf " << mf << " j " << j;
    }
    // The work arrays that the flag needs.
    int lenwm = mf % 10 == 0 ? 0 : mf % 10 <= 2 ? n * n + 2 : mf % 10 == 3 ? n + 2 : (2 + 1 + 1) * n + 2;
    int maxord = mf / 10 == 1 ? 12 : 5;
    EXPECT_EQ(p.iwork[16], 20 + n * (maxord + 1) + 3 * n + lenwm) << "mf " << mf;
    EXPECT_EQ(p.iwork[17], (mf % 10 == 0 || mf % 10 == 3) ? 20 : 20 + n) << "mf " << mf;
  }
}

// ITOL 1 to 4: scalar or array tolerances, each honoured.
TEST(LsodeOptions, ToleranceKinds) {
  for (int itol = 1; itol <= 4; ++itol) {
    Problem p({1.0, 1.0, 1.0}, 10, decay);
    p.itol = itol;
    // Arrays whose first entries are loose: only the kinds that read the
    // other entries get the tight ones.
    p.rtol = {1e-3, 1e-10, 1e-10};
    p.atol = {1e-3, 1e-14, 1e-14};
    ASSERT_EQ(p.advance(2.0), 2);
    double err2 = std::abs(p.y[2] / std::exp(-6.0) - 1);
    bool tight = itol == 4;
    if (tight)
      EXPECT_LT(err2, 1e-7) << "itol " << itol;
    else
      EXPECT_GT(err2, 1e-7) << "itol " << itol;
  }
}

// ITASK 2 (one step), 3 (stop at the first step at or past tout), 4 and 5
// (never step past tcrit, where the right-hand side is not defined).
TEST(LsodeOptions, Tasks) {
  {
    Problem p({1.0}, 10, decay);
    p.itask = 2;
    ASSERT_EQ(p.advance(1.0), 2);
    EXPECT_GT(p.t, 0.0);
    EXPECT_LT(p.t, 1.0);
    EXPECT_EQ(p.steps(), 1);
    EXPECT_EQ(p.t, p.rwork[12]);
    while (p.t < 1.0)
      ASSERT_EQ(p.advance(1.0), 2);
    EXPECT_NEAR(p.y[0], std::exp(-p.t), 1e-5);
  }
  {
    Problem p({1.0}, 10, decay);
    p.itask = 3;
    ASSERT_EQ(p.advance(1.0), 2);
    EXPECT_GE(p.t, 1.0);
    EXPECT_EQ(p.t, p.rwork[12]);
    EXPECT_NEAR(p.y[0], std::exp(-p.t), 1e-5);
  }
  // The right-hand side records the largest time it is called at.
  auto guarded = [](int*, double* t, double* y, double* ydot, int*, double* rpar) {
    rpar[0] = std::max(rpar[0], *t);
    ydot[0] = -y[0];
  };
  for (int itask : {4, 5}) {
    double latest[1] = {0};
    Problem p({1.0}, 22, guarded);
    p.rpar = latest;
    p.itask = itask;
    p.rwork[0] = 2.5;  // tcrit
    double tout = 1;
    for (int call = 0; call < 400 && p.t < 2.5; ++call) {
      ASSERT_EQ(p.advance(tout), 2) << "itask " << itask;
      if (itask == 4 && p.t >= tout)
        tout = std::min(tout + 1, 2.5);
    }
    EXPECT_EQ(p.t, 2.5) << "itask " << itask;
    EXPECT_LE(latest[0], 2.5) << "itask " << itask;
    EXPECT_NEAR(p.y[0], std::exp(-2.5), 1e-5) << "itask " << itask;
  }
}

// IOPT 1: initial step, largest step, maximum order, step limit.
TEST(LsodeOptions, OptionalInputs) {
  Problem p({1.0, 0.0}, 10, oscillator, 1e-8);
  p.iopt = 1;
  p.itask = 2;
  p.rwork[4] = 1e-5;  // h0
  p.rwork[5] = 0.05;  // hmax
  p.iwork[4] = 3;     // maxord
  p.iwork[5] = 5000;  // mxstep
  ASSERT_EQ(p.advance(10.0), 2);
  EXPECT_DOUBLE_EQ(p.rwork[10], 1e-5);  // the first step used h0
  p.itask = 1;
  ASSERT_EQ(p.advance(10.0), 2);
  EXPECT_LE(p.rwork[10], 0.05 * (1 + 1e-12));
  EXPECT_LE(p.lastOrder(), 3);
  EXPECT_NEAR(p.y[0], std::cos(10.0), 1e-5);

  Problem q({1.0, 0.0}, 10, oscillator, 1e-8);
  q.iopt = 1;
  q.iwork[5] = 10;  // mxstep
  EXPECT_EQ(q.advance(100.0), -1);
  EXPECT_EQ(q.steps(), 10);
  // The failed call leaves y at the last step reached, t at it.
  EXPECT_EQ(q.t, q.rwork[12]);
  EXPECT_NEAR(q.y[0], std::cos(q.t), 1e-6);
}

// ISTATE 3: new tolerances and a lower maximum order in mid-run.
TEST(LsodeOptions, ChangedParameters) {
  Problem p({1.0, 0.0}, 10, oscillator, 1e-10, 1e-12);
  ASSERT_EQ(p.advance(5.0), 2);
  EXPECT_GT(p.lastOrder(), 4);
  p.istate = 3;
  p.iopt = 1;
  p.iwork[4] = 2;
  p.iwork[5] = 100000;
  p.rtol[0] = 1e-8;
  ASSERT_EQ(p.advance(10.0), 2);
  EXPECT_LE(p.lastOrder(), 2);
  EXPECT_NEAR(p.y[0], std::cos(10.0), 1e-5);
  EXPECT_NEAR(p.y[1], -std::sin(10.0), 1e-5);
}

// ISTATE 1 with tout = t does nothing and leaves ISTATE at 1.
TEST(LsodeOptions, StartAtTout) {
  Problem p({1.0}, 10, decay);
  p.t = 3;
  EXPECT_EQ(p.advance(3.0), 1);
  EXPECT_EQ(p.y[0], 1.0);
  EXPECT_EQ(p.advance(4.0), 2);
}

// The pass-through arguments reach the right-hand side and the Jacobian
// unchanged.
TEST(LsodeOptions, PassThroughArguments) {
  struct Seen {
    int fCalls = 0;
    int jacCalls = 0;
  } seen;
  double rate[1] = {3.0};
  auto f = [](int*, double*, double* y, double* ydot, int* ipar, double* rpar) {
    ++reinterpret_cast<Seen*>(ipar)->fCalls;
    ydot[0] = -rpar[0] * y[0];
  };
  auto jac = [](int*, double*, double*, int*, int*, double* pd, int*, int* ipar, double* rpar) {
    ++reinterpret_cast<Seen*>(ipar)->jacCalls;
    pd[0] = -rpar[0];
  };
  Problem p({1.0}, 21, f, 1e-8, 1e-12);
  p.jac = jac;
  p.ipar = reinterpret_cast<int*>(&seen);
  p.rpar = rate;
  ASSERT_EQ(p.advance(1.0), 2);
  EXPECT_NEAR(p.y[0], std::exp(-3.0), 1e-6);
  EXPECT_EQ(seen.fCalls, p.iwork[11]);
  EXPECT_EQ(seen.jacCalls, p.jacobians());
  EXPECT_GT(seen.jacCalls, 0);
}

TEST(LsodeMessages, Formats) {
  MessagesOn const messages;
  testing::internal::CaptureStderr();
  lsode3::xerrwv("a message that is longer than sixty characters, cut at sixty: here", 66, 1, 1, 0, 0, 0, 0, 0, 0);
  lsode3::xerrwv("two integers", 12, 1, 1, 2, 17, -4, 0, 0, 0);
  lsode3::xerrwv("one integer, one real", 21, 1, 1, 1, 123456, 0, 1, 1.5, 0);
  lsode3::xerrwv("two reals", 9, 1, 1, 0, 0, 0, 2, -0.000123456789012345, 1e120);
  lsode3::xerrwv("short count", 5, 1, 2, 0, 0, 0, 0, 0, 0);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out,
            " a message that is longer than sixty characters, cut at sixty\n"
            " two integers\n"
            "      in above message,  i1 =        17   i2 =        -4\n"
            " one integer, one real\n"
            "      in above message,  i1 =    123456\n"
            "      in above message,  r1 =  0.1500000000000D+01\n"
            " two reals\n"
            "      in above,  r1 = -0.1234567890123D-03   r2 =  0.1000000000000+121\n"
            " short\n");
  EXPECT_EQ(lsode3::formatReal(0.0), "  0.0000000000000D+00");
  EXPECT_EQ(lsode3::formatReal(1.0), "  0.1000000000000D+01");

  // Unit 6 is standard output; messages off print nothing.
  int six = 6;
  xsetun_(&six);
  testing::internal::CaptureStdout();
  lsode3::xerrwv("to standard output", 18, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " to standard output\n");
  int zero = 0;
  xsetun_(&zero);
  xsetf_(&zero);
  testing::internal::CaptureStderr();
  lsode3::xerrwv("silent", 6, 1, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LsodeMessages, MachineConstants) {
  EXPECT_EQ(lsode3::d1mchn(1), std::ldexp(1.0, -1022));
  EXPECT_EQ(lsode3::d1mchn(2), std::ldexp(2.0 - std::ldexp(1.0, -52), 1023));
  EXPECT_EQ(lsode3::d1mchn(3), std::ldexp(1.0, -53));
  EXPECT_EQ(lsode3::d1mchn(4), std::ldexp(1.0, -52));
  EXPECT_DOUBLE_EQ(lsode3::d1mchn(5), std::log10(2.0));
  // A bad index no longer ends the program: message and NaN.
  for (int bad : {0, 6, -3}) {
    testing::internal::CaptureStdout();
    double v = lsode3::d1mchn(bad);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::isnan(v));
    char expected[64];
    std::snprintf(expected, sizeof expected, " d1mchn - i out of bounds%10d\n", bad);
    EXPECT_EQ(out, expected);
  }
}

TEST(LsodeMessages, TooManySteps) {
  MessagesOn const messages;
  Problem p({1.0, 0.0}, 10, oscillator, 1e-12, 1e-14);
  testing::internal::CaptureStderr();
  EXPECT_EQ(p.advance(2000.0), -1);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(p.steps(), 500);
  std::string t = lsode3::formatReal(p.t);
  EXPECT_EQ(out,
            " lsode--  at current t (=r1), mxstep (=i1) steps   \n"
            "       taken on this call before reaching tout     \n"
            "      in above message,  i1 =       500\n"
            "      in above message,  r1 =" + t + "\n");
  // The next call goes on for another 500 steps.
  testing::internal::CaptureStderr();
  p.istate = 2;
  EXPECT_EQ(p.advance(2000.0), -1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(p.steps(), 1000);
}

// Illegal input returns ISTATE = -3 with a message. The sixth illegal call
// in a row, which used to end the program, declares the loop, returns -3
// as well and starts the count again; a legal call then works normally.
TEST(LsodeMessages, IllegalInputNeverEndsTheRun) {
  MessagesOn const messages;
  // A record of its own: the count of illegal calls in a row starts at 0,
  // whatever other tests did with the process-wide record.
  lsode3::Common record{};
  Problem p({1.0}, 10, decay);
  p.record = &record;
  p.istate = 4;
  testing::internal::CaptureStderr();
  EXPECT_EQ(p.advance(1.0), -3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            " lsode--  istate (=i1) illegal\n      in above message,  i1 =         4\n");
  for (int call = 2; call <= 5; ++call) {
    p.istate = 4;
    testing::internal::CaptureStderr();
    EXPECT_EQ(p.advance(1.0), -3);
    testing::internal::GetCapturedStderr();
  }
  p.istate = 4;
  testing::internal::CaptureStderr();
  EXPECT_EQ(p.advance(1.0), -3);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find(" lsode--  run aborted.. apparent infinite loop\n"), std::string::npos) << out;
  p.istate = 4;
  testing::internal::CaptureStderr();
  EXPECT_EQ(p.advance(1.0), -3);
  out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("aborted"), std::string::npos) << out;

  // A negative or NaN tolerance typed by a user is illegal input, no more.
  for (double rtol : {-1e-6, std::numeric_limits<double>::quiet_NaN()}) {
    Problem q({1.0}, 10, decay);
    q.rtol[0] = rtol;
    testing::internal::CaptureStderr();
    EXPECT_EQ(q.advance(1.0), -3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("rtol(i1)"), std::string::npos);
  }
  Problem r({1.0}, 10, decay);
  EXPECT_EQ(r.advance(1.0), 2);
  EXPECT_NEAR(r.y[0], std::exp(-1.0), 1e-5);

  // Too short work arrays, an illegal method flag.
  Problem s({1.0, 1.0}, 22, decay);
  s.rwork.resize(30);
  testing::internal::CaptureStderr();
  EXPECT_EQ(s.advance(1.0), -3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            " lsode--  rwork length needed, lenrw (=i1), exceeds lrw (=i2)\n"
            "      in above message,  i1 =        44   i2 =        30\n");
  Problem u({1.0}, 16, decay);
  testing::internal::CaptureStderr();
  EXPECT_EQ(u.advance(1.0), -3);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("mf (=i1) illegal"), std::string::npos);
}

// Only the three entry points are visible outside the library; the BLAS
// names in particular must not replace the system's.
TEST(LsodeLibrary, ExportedNames) {
  void* self = dlopen(nullptr, RTLD_NOW);
  ASSERT_NE(self, nullptr);
  for (char const* name : {"lsode_", "xsetun_", "xsetf_"})
    EXPECT_NE(dlsym(self, name), nullptr) << name;
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&lsode_), &info), 0);
  void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (char const* name : {"ddot_", "daxpy_", "dscal_", "idamax_", "dgefa_", "dgesl_", "dgbfa_", "dgbsl_", "stode_",
                           "xerrwv_", "d1mchn_", "ls0001_", "eh0001_"}) {
    void* sym = dlsym(lib, name);
    if (sym) {
      Dl_info where{};
      dladdr(sym, &where);
      EXPECT_STRNE(where.dli_fname, info.dli_fname) << name << " is exported";
    }
  }
  dlclose(lib);
  dlclose(self);
}

// Problems with their own records do not disturb each other: stepped in
// turn, or on several threads at once, each gives exactly what it gives
// alone.
TEST(LsodeState, OwnRecordsAreIndependent) {
  auto makeProblem = [](lsode3::Common& record, double* mu) {
    Problem p({2.0, 0.0}, 22, vanDerPol, 1e-7, 1e-9);
    p.rpar = mu;
    p.record = &record;
    return p;
  };
  double mus[4] = {1.0, 5.0, 20.0, 100.0};
  std::vector<std::vector<double>> alone;
  for (double& mu : mus) {
    lsode3::Common record{};
    Problem p = makeProblem(record, &mu);
    for (int k = 1; k <= 40; ++k)
      EXPECT_EQ(p.advance(0.5 * k), 2);
    alone.push_back(p.y);
  }
  // In turn.
  {
    std::vector<lsode3::Common> records(4);
    std::vector<Problem> problems;
    for (int i = 0; i < 4; ++i)
      problems.push_back(makeProblem(records[i], &mus[i]));
    for (int k = 1; k <= 40; ++k)
      for (auto& p : problems)
        EXPECT_EQ(p.advance(0.5 * k), 2);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(problems[i].y, alone[i]) << "mu " << mus[i];
  }
  // On four threads.
  {
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
      threads.emplace_back([&, i] {
        lsode3::Common record{};
        Problem p = makeProblem(record, &mus[i]);
        for (int round = 0; round < 20; ++round) {
          record = lsode3::Common{};
          p.istate = 1;
          p.t = 0;
          p.y = {2.0, 0.0};
          for (int k = 1; k <= 40; ++k)
            p.advance(0.5 * k);
        }
        results[i] = p.y;
      });
    for (auto& th : threads)
      th.join();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(results[i], alone[i]) << "mu " << mus[i];
  }
}
