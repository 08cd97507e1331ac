// The vector operations of the CVODE back end against the serial library's
// own, bit for bit: every special case of the library's linear sum and
// scaling (coefficients 1, -1, equal, opposite, zero; the result vector one
// of the operands or a third one) and the norms, on components that include
// a signed zero, huge and tiny magnitudes, an infinity and a NaN; the
// fused linear combination and scale-add-multi against the library's
// generic sequence of those.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nvector/nvector_serial.h>

#include "numerics/ode/FixedLengthVectorOps.h"
#include "numerics/ode/Threading.h"

namespace {

struct VectorFree {
  void operator()(N_Vector v) const { N_VDestroy(v); }
};
using Vector = std::unique_ptr<std::remove_pointer_t<N_Vector>, VectorFree>;

// A serial vector of two components, with the fixed-length operations or
// with the library's.
Vector make(double x0, double x1, bool fixed) {
  Vector v(N_VNew_Serial(2, Threading::sunctx()));
  NV_Ith_S(v.get(), 0) = x0;
  NV_Ith_S(v.get(), 1) = x1;
  if (fixed) FixedLengthVectorOps<2>::install(v.get());
  return v;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectSame(N_Vector fixed, N_Vector serial, char const* what) {
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(sameBits(NV_Ith_S(fixed, i), NV_Ith_S(serial, i)))
        << what << " component " << i << ": " << NV_Ith_S(fixed, i) << " against " << NV_Ith_S(serial, i);
}

double const notANumber = std::numeric_limits<double>::quiet_NaN();
double const infinity = std::numeric_limits<double>::infinity();

std::vector<std::pair<double, double>> const xs{{0.7, -1.3}, {-0.0, 3e-300}, {1e300, -2.5}};
std::vector<std::pair<double, double>> const ys{{0.11, 4.0}, {-7.5, 1e300}, {infinity, notANumber}};
std::vector<double> const coefficients{1.0, -1.0, 0.0, 2.5, -2.5, 0.3, -0.0};

// Where the result goes: a third vector, x or y.
enum class Into { Third, X, Y };

}  // namespace

TEST(FixedLengthVectorOps, LinearSumMatchesTheSerialLibrary) {
  for (auto const& [x0, x1] : xs)
    for (auto const& [y0, y1] : ys)
      for (double a : coefficients)
        for (double b : coefficients)
          for (Into into : {Into::Third, Into::X, Into::Y}) {
            Vector fx = make(x0, x1, true), fy = make(y0, y1, true), fz = make(5.0, 6.0, true);
            Vector sx = make(x0, x1, false), sy = make(y0, y1, false), sz = make(5.0, 6.0, false);
            N_Vector const fOut = into == Into::X ? fx.get() : into == Into::Y ? fy.get() : fz.get();
            N_Vector const sOut = into == Into::X ? sx.get() : into == Into::Y ? sy.get() : sz.get();
            N_VLinearSum(a, fx.get(), b, fy.get(), fOut);
            N_VLinearSum(a, sx.get(), b, sy.get(), sOut);
            SCOPED_TRACE(testing::Message() << "a = " << a << ", b = " << b << ", into " << int(into));
            expectSame(fOut, sOut, "linear sum");
          }
}

TEST(FixedLengthVectorOps, ElementwiseOperationsMatchTheSerialLibrary) {
  for (auto const& [x0, x1] : xs)
    for (bool inPlace : {false, true}) {
      for (double c : coefficients) {
        Vector fx = make(x0, x1, true), fz = make(5.0, 6.0, true);
        Vector sx = make(x0, x1, false), sz = make(5.0, 6.0, false);
        N_VScale(c, fx.get(), inPlace ? fx.get() : fz.get());
        N_VScale(c, sx.get(), inPlace ? sx.get() : sz.get());
        SCOPED_TRACE(testing::Message() << "c = " << c << (inPlace ? ", in place" : ""));
        expectSame(inPlace ? fx.get() : fz.get(), inPlace ? sx.get() : sz.get(), "scale");
      }
      Vector fx = make(x0, x1, true), fz = make(5.0, 6.0, true);
      Vector sx = make(x0, x1, false), sz = make(5.0, 6.0, false);
      N_VAbs(fx.get(), fz.get());
      N_VAbs(sx.get(), sz.get());
      expectSame(fz.get(), sz.get(), "absolute value");
      N_VInv(fx.get(), inPlace ? fx.get() : fz.get());
      N_VInv(sx.get(), inPlace ? sx.get() : sz.get());
      expectSame(inPlace ? fx.get() : fz.get(), inPlace ? sx.get() : sz.get(), "inverse");
      N_VConst(x0, fz.get());
      N_VConst(x0, sz.get());
      expectSame(fz.get(), sz.get(), "constant");
    }
}

// The serial library's vectors have no fused operations, so N_VLinearCombination
// and N_VScaleAddMulti run their generic sequence of scalings and linear sums
// on them: the fixed-length fused operations must give the same bits, with
// the result vector a third one or one of the operands.
TEST(FixedLengthVectorOps, FusedOperationsMatchTheLibrarysGenericSequence) {
  std::vector<std::pair<double, double>> points = xs;
  points.insert(points.end(), ys.begin(), ys.end());
  auto const both = [&](std::size_t k, std::vector<Vector>& f, std::vector<Vector>& s) {
    f.clear();
    s.clear();
    for (std::size_t i = 0; i < k; ++i) {
      auto const& [p0, p1] = points[i % points.size()];
      f.push_back(make(p0, p1, true));
      s.push_back(make(p0, p1, false));
    }
  };
  auto const pointers = [](std::vector<Vector> const& v) {
    std::vector<N_Vector> p;
    for (auto const& x : v) p.push_back(x.get());
    return p;
  };
  for (int nvec : {1, 2, 3, 5})
    for (std::size_t shift = 0; shift < coefficients.size(); ++shift) {
      std::vector<double> c(nvec);
      for (int i = 0; i < nvec; ++i) c[i] = coefficients[(shift + 3 * i) % coefficients.size()];
      // z a third vector, X[0] or the last X.
      for (int into : {-1, 0, nvec - 1}) {
        std::vector<Vector> fX, sX;
        both(nvec + 1, fX, sX);
        std::vector<N_Vector> fp = pointers(fX), sp = pointers(sX);
        N_Vector const fz = into < 0 ? fp[nvec] : fp[into];
        N_Vector const sz = into < 0 ? sp[nvec] : sp[into];
        ASSERT_EQ(N_VLinearCombination(nvec, c.data(), fp.data(), fz), 0);
        ASSERT_EQ(N_VLinearCombination(nvec, c.data(), sp.data(), sz), 0);
        SCOPED_TRACE(testing::Message() << "nvec = " << nvec << ", shift = " << shift << ", into " << into);
        expectSame(fz, sz, "linear combination");
      }
      // Z[i] a third vector, Y[i] itself, or x (for the last i).
      for (int into = 0; into < 3; ++into) {
        std::vector<Vector> fY, sY, fZ, sZ;
        both(nvec + 1, fY, sY);
        both(nvec, fZ, sZ);
        std::vector<N_Vector> fy = pointers(fY), sy = pointers(sY), fzs = pointers(fZ), szs = pointers(sZ);
        N_Vector const fx = fy[nvec], sx = sy[nvec];
        if (into == 1) fzs.assign(fy.begin(), fy.begin() + nvec), szs.assign(sy.begin(), sy.begin() + nvec);
        if (into == 2) fzs.back() = fx, szs.back() = sx;
        ASSERT_EQ(N_VScaleAddMulti(nvec, c.data(), fx, fy.data(), fzs.data()), 0);
        ASSERT_EQ(N_VScaleAddMulti(nvec, c.data(), sx, sy.data(), szs.data()), 0);
        SCOPED_TRACE(testing::Message() << "nvec = " << nvec << ", shift = " << shift << ", into " << into);
        for (int i = 0; i < nvec; ++i) expectSame(fzs[i], szs[i], "scale-add-multi");
      }
    }
}

TEST(FixedLengthVectorOps, NormsMatchTheSerialLibrary) {
  // The weights include a zero (a zero sum, whose root is zero) and the
  // components huge ones (an infinite sum).
  for (auto const& [x0, x1] : xs)
    for (auto const& [w0, w1] : std::vector<std::pair<double, double>>{{1e6, 2e-3}, {0.0, 0.0}, {0.5, notANumber}}) {
      Vector fx = make(x0, x1, true), fw = make(w0, w1, true);
      Vector sx = make(x0, x1, false), sw = make(w0, w1, false);
      EXPECT_TRUE(sameBits(N_VWrmsNorm(fx.get(), fw.get()), N_VWrmsNorm(sx.get(), sw.get())));
      EXPECT_TRUE(sameBits(N_VWSqrSumLocal(fx.get(), fw.get()), N_VWSqrSumLocal(sx.get(), sw.get())));
    }
}

TEST(FixedLengthVectorOps, ClonesKeepTheOperations) {
  Vector v = make(1.0, 2.0, true);
  Vector c(N_VClone(v.get()));
  EXPECT_EQ(c->ops->nvlinearsum, v->ops->nvlinearsum);
  EXPECT_EQ(c->ops->nvwrmsnorm, v->ops->nvwrmsnorm);
  Vector s = make(1.0, 2.0, false);
  EXPECT_NE(c->ops->nvlinearsum, s->ops->nvlinearsum);
}
