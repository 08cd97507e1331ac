// The field in the calling conventions of the three families of back ends:
// the same values, Jacobians that agree with difference quotients, and
// callbacks that never let an exception out.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "helia/Debug.h"
#include "DifferenceQuotients.h"
#include "ODEFields.h"
#include "StreamCapture.h"
#include "numerics/ode/Threading.h"

using namespace odetest;
using ::testing::HasSubstr;

namespace {

// Serial vectors and a dense matrix of SUNDIALS for the CVODE callbacks.
struct SundialsObjects {
  SUNContext ctx = Threading::sunctx();
  N_Vector y = N_VNew_Serial(2, ctx);
  N_Vector f = N_VNew_Serial(2, ctx);
  SUNMatrix J = SUNDenseMatrix(2, 2, ctx);
  SundialsObjects() = default;
  SundialsObjects(SundialsObjects const&) = delete;
  SundialsObjects& operator=(SundialsObjects const&) = delete;
  ~SundialsObjects() {
    SUNMatDestroy(J);
    N_VDestroy(f);
    N_VDestroy(y);
  }
};

// The three right-hand sides give the jet's value, and the three Jacobians
// (LSODE's by columns with a leading dimension, CVODE's dense matrix, the
// steppers' matrix) agree with difference quotients.
TEST(ODEField, CallingConventionsAgree) {
  LimitCycleJet cycle;
  VanDerPolJet vanDerPol(10);
  Domain<2> const domain = wideDomain();
  SundialsObjects s;
  for (Jet<2, 2> const* jet : std::vector<Jet<2, 2> const*>{&cycle, &vanDerPol}) {
    Field<2> field(*jet);
    ASSERT_NE(field.jacobianRHSfunction(), nullptr);
    for (V2 const& p : {v2(0.3, -0.7), v2(1.5, 2.0), v2(-2.0, 0.1)}) {
      V2 f;
      jet->evaluate(f, p);
      auto const value = [jet](V2 const& x) {
        V2 y;
        jet->evaluate(y, x);
        return y;
      };

      int neq = 2, ml = 0, mu = 0, nrowpd = 3;
      double t = 0;
      double y[2] = {p[0], p[1]}, ydot[2];
      int* user = reinterpret_cast<int*>(&field);
      field.rhs()(&neq, &t, y, ydot, user, nullptr);
      EXPECT_EQ(v2(ydot[0], ydot[1]), f);
      double pd[6] = {};
      field.jacobianRHSfunction()(&neq, &t, y, &ml, &mu, pd, &nrowpd, user, nullptr);
      // By columns, with the leading dimension nrowpd.
      EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t j) { return pd[i + 3 * j]; }, value, p)) << p;
      EXPECT_EQ(pd[2], 0.0);  // the padding row is left alone

      NV_Ith_S(s.y, 0) = p[0];
      NV_Ith_S(s.y, 1) = p[1];
      ASSERT_EQ(field.cvRhsFn()(0, s.y, s.f, &field), 0);
      EXPECT_EQ(v2(NV_Ith_S(s.f, 0), NV_Ith_S(s.f, 1)), f);
      ASSERT_EQ(field.cvLsJacFn()(0, s.y, s.f, s.J, &field, nullptr, nullptr, nullptr), 0);
      EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t j) { return SM_ELEMENT_D(s.J, i, j); }, value, p))
          << p;

      V2 g, dfdt = v2(9, 9);
      Field<2>::SystemRHSfunction const rhs(domain, *jet);
      rhs(p, g, 0);
      EXPECT_EQ(g, f);
      M2 J;
      Field<2>::SystemJacobian const jacobian(*jet);
      jacobian(p, J, 0, dfdt);
      EXPECT_TRUE(quotients::agree([&](std::size_t i, std::size_t j) { return J(i, j); }, value, p)) << p;
      EXPECT_EQ(dfdt, v2(0, 0));
    }
  }
}

// A jet without derivatives: no LSODE Jacobian routine, and CVODE's Jacobian
// callback reports the jet's exception and returns a failure instead of
// throwing.
TEST(ODEField, JetWithoutDerivatives) {
  LimitCycleJet jet(0);
  Field<2> field(jet);
  EXPECT_FALSE(field.hasJacobian());
  EXPECT_EQ(field.jacobianRHSfunction(), nullptr);
  SundialsObjects s;
  NV_Ith_S(s.y, 0) = 0.5;
  NV_Ith_S(s.y, 1) = 0.5;
  StreamCapture capture(std::cerr);
  EXPECT_LT(field.cvLsJacFn()(0, s.y, s.f, s.J, &field, nullptr, nullptr, nullptr), 0);
  EXPECT_THAT(capture.str(), HasSubstr("ERROR: Field<N>::field_CVLsJacFn(): "));
  EXPECT_THAT(capture.str(), HasSubstr("not implemented"));
}

// The steppers' field is zero outside the domain; its Jacobian ignores the
// domain.
TEST(ODEField, SystemIsZeroOutsideTheDomain) {
  LinearJet jet(m2(1, 2, 3, 4));
  Domain<2> const domain(v2(0, 0), v2(1, 1), Shape::Triangular);
  V2 f = v2(5, 5);
  Field<2>::SystemRHSfunction rhs(domain, jet);
  rhs(v2(0.8, 0.8), f, 0);
  EXPECT_EQ(f, v2(0, 0));
  rhs(v2(0.2, 0.3), f, 0);
  EXPECT_EQ(f, v2(0.8, 1.8));
  M2 J;
  V2 dfdt;
  Field<2>::SystemJacobian const jacobian(jet);
  jacobian(v2(0.8, 0.8), J, 0, dfdt);
  EXPECT_EQ(J.data_, m2(1, 2, 3, 4).data_);
}

// The "Field" trace of each callback.
TEST(ODEField, TraceLines) {
  LinearJet jet(m2(1, 2, 3, 4));
  Field<2> field(jet);
  Debug::add("Field");
  {
    StreamCapture capture(std::cerr);
    int neq = 2, ml = 0, mu = 0, nrowpd = 2;
    double t = 0.5;
    double y[2] = {1, -1}, ydot[2], pd[4];
    int* user = reinterpret_cast<int*>(&field);
    field.rhs()(&neq, &t, y, ydot, user, nullptr);
    field.jacobianRHSfunction()(&neq, &t, y, &ml, &mu, pd, &nrowpd, user, nullptr);
    EXPECT_EQ(capture.str(), "t: 0.5\ny: 1 -1\nf: -1 -1\ndf: 1 2\n    3 4\n");
  }
  {
    StreamCapture capture(std::cerr);
    SundialsObjects s;
    NV_Ith_S(s.y, 0) = 1;
    NV_Ith_S(s.y, 1) = -1;
    field.cvRhsFn()(2, s.y, s.f, &field);
    field.cvLsJacFn()(2, s.y, s.f, s.J, &field, nullptr, nullptr, nullptr);
    EXPECT_EQ(capture.str(), "t: 2\ny: 1 -1\nf: -1 -1\nf: -1 -1\ndf: 1 2\n3 4\n");
  }
  Debug::remove("Field");
}

}  // namespace
