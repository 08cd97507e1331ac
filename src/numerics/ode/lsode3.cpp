// LSODE: driver, step, method coefficients, interpolation, iteration
// matrix, error weights, messages and machine constants, with the small
// LINPACK and BLAS kernels that the iteration matrix needs.
//
// Notation (arrays are addressed 1-based in the comments, as in the
// published description, and 0-based in the code):
//   n        number of equations, nyh the leading dimension of the history;
//   yh(i,j)  Nordsieck history, column j = h^(j-1) y^(j-1) / (j-1)!, j = 1..q+1;
//   el(j)    coefficients of the corrector polynomial of the current order,
//            l = q + 1 of them; el(1) = l0 multiplies the correction in
//            y_n = y_n(0) + l0 e_n;
//   ewt(i)   reciprocal error weights 1 / (rtol_i |y_i| + atol_i);
//   acor     accumulated corrections e_n of the current step;
//   rc       ratio of h l0 now to h l0 when the iteration matrix was built.
//
// The unit is written to be re-entrant: everything that survives from one
// call to the next lives in the caller's `lsode3::Common` record and in RWORK
// and IWORK.
#include "numerics/ode/lsode3.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

#define LSODE_HIDDEN __attribute__((visibility("hidden")))

using lsode3::Common;

// ---------------------------------------------------------------------------
// Process-wide records.
// ---------------------------------------------------------------------------

// Message flag and output unit, in this order; both start at 0, so messages
// stay silent until xsetf_ switches them on. Atomic because back ends on
// several threads set them up while others print.
struct MessageRecord {
  std::atomic<std::int32_t> mesflg{0};
  std::atomic<std::int32_t> lunit{0};
};
extern "C" LSODE_HIDDEN MessageRecord eh0001_;
MessageRecord eh0001_;

// The history record of the problem that `lsode_` integrates.
extern "C" LSODE_HIDDEN Common ls0001_;
Common ls0001_{};

// ---------------------------------------------------------------------------
// Declarations of the unit's routines. All but lsode_, xsetun_ and xsetf_
// are hidden in the library.
// ---------------------------------------------------------------------------
extern "C" {
LSODE_HIDDEN void xerrwv_(char const* msg, int* nmes, int* nerr, int* level, int* ni, int* i1, int* i2, int* nr,
                          double* r1, double* r2);
LSODE_HIDDEN double d1mchn_(int* i);
LSODE_HIDDEN double ddot_(int n, double const* dx, int incx, double const* dy, int incy);
LSODE_HIDDEN void daxpy_(int n, double da, double const* dx, int incx, double* dy, int incy);
LSODE_HIDDEN void dscal_(int n, double da, double* dx, int incx);
LSODE_HIDDEN int idamax_(int n, double const* dx, int incx);
LSODE_HIDDEN void dgefa_(double* a, int lda, int n, int* ipvt, int* info);
LSODE_HIDDEN void dgesl_(double const* a, int lda, int n, int const* ipvt, double* b, int job);
LSODE_HIDDEN void dgbfa_(double* abd, int lda, int n, int ml, int mu, int* ipvt, int* info);
LSODE_HIDDEN void dgbsl_(double const* abd, int lda, int n, int ml, int mu, int const* ipvt, double* b, int job);
LSODE_HIDDEN void cfode_(int meth, double elco[12][13], double tesco[12][3]);
LSODE_HIDDEN void ewset_(int n, int itol, double const* rtol, double const* atol, double const* ycur, double* ewt);
LSODE_HIDDEN double vnorm_(int n, double const* v, double const* w);
LSODE_HIDDEN void intdy_(Common& s, double t, int k, double const* yh, int nyh, double* dky, int* iflag);
LSODE_HIDDEN void prepj_(Common& s, int* neq, double* y, double const* yh, int nyh, double const* ewt, double* ftem,
                         double* savf, double* wm, int* iwm, lsode_f_t f, lsode_jac_t jac, int* ipar, double* rpar);
LSODE_HIDDEN void solsy_(Common& s, double* wm, int const* iwm, double* x);
LSODE_HIDDEN void stode_(Common& s, int* neq, double* y, double* yh, int nyh, double* ewt, double* savf,
                         double* acor, double* wm, int* iwm, lsode_f_t f, lsode_jac_t jac, int* ipar, double* rpar);
}

// ---------------------------------------------------------------------------
// Messages.
// ---------------------------------------------------------------------------

std::string lsode3::formatReal(double r) {
  // Fortran's D21.13: 0.ddddddddddddd, a "D" and a signed two-digit
  // exponent (three digits, without the "D", beyond 99).
  std::string body;
  if (!std::isfinite(r)) {
    body = std::isnan(r) ? "NaN" : (r > 0 ? "Infinity" : "-Infinity");
  } else {
    int exponent = 0;
    std::string digits(13, '0');
    if (r != 0) {
      char buf[40];
      // d.dddddddddddde+XX: 13 significant digits, correctly rounded.
      std::snprintf(buf, sizeof buf, "%.12e", std::abs(r));
      digits = std::string(1, buf[0]) + std::string(buf + 2, 12);
      exponent = std::atoi(buf + 15) + 1;
    }
    std::ostringstream out;
    out << (r < 0 ? "-" : "") << "0." << digits;
    if (std::abs(exponent) <= 99)
      out << 'D' << (exponent < 0 ? '-' : '+') << std::setw(2) << std::setfill('0') << std::abs(exponent);
    else
      out << (exponent < 0 ? '-' : '+') << std::abs(exponent);
    body = out.str();
  }
  if (body.size() < 21)
    body.insert(0, 21 - body.size(), ' ');
  return body;
}

void lsode3::xerrwv(char const* msg, int nmes, int /*nerr*/, int /*level*/, int ni, int i1, int i2, int nr, double r1,
                    double r2) {
  if (eh0001_.mesflg.load() == 0)
    return;
  std::ostringstream text;
  // The message itself, never read beyond its end.
  std::size_t length = msg ? strnlen(msg, 60) : 0;
  length = std::min<std::size_t>(length, static_cast<std::size_t>(std::max(nmes, 0)));
  text << ' ' << std::string(msg ? msg : "", length) << '\n';
  if (ni == 1)
    text << "      in above message,  i1 =" << std::setw(10) << i1 << '\n';
  if (ni == 2)
    text << "      in above message,  i1 =" << std::setw(10) << i1 << "   i2 =" << std::setw(10) << i2 << '\n';
  if (nr == 1)
    text << "      in above message,  r1 =" << formatReal(r1) << '\n';
  if (nr == 2)
    text << "      in above,  r1 =" << formatReal(r1) << "   r2 =" << formatReal(r2) << '\n';
  // Unit 6 is standard output; unit 0 and every other unit standard error.
  std::ostream& out = eh0001_.lunit.load() == 6 ? std::cout : std::cerr;
  out << text.str() << std::flush;
}

void xerrwv_(char const* msg, int* nmes, int* nerr, int* level, int* ni, int* i1, int* i2, int* nr, double* r1,
             double* r2) {
  lsode3::xerrwv(msg, *nmes, *nerr, *level, *ni, *i1, *i2, *nr, *r1, *r2);
}

void xsetun_(int* lun) { eh0001_.lunit.store(*lun); }

void xsetf_(int* mflag) { eh0001_.mesflg.store(*mflag); }

namespace {

// A message of the integrator: the text (at most 60 characters) with its
// integers and reals.
void message(char const* msg, int nerr, int ni = 0, int i1 = 0, int i2 = 0, int nr = 0, double r1 = 0,
             double r2 = 0, int level = 1) {
  lsode3::xerrwv(msg, static_cast<int>(std::strlen(msg)), nerr, level, ni, i1, i2, nr, r1, r2);
}

} // namespace

// ---------------------------------------------------------------------------
// Machine constants.
// ---------------------------------------------------------------------------

double lsode3::d1mchn(int i) {
  switch (i) {
  case 1: return DBL_MIN;                  // 2^-1022
  case 2: return DBL_MAX;                  // (2 - 2^-52) 2^1023
  case 3: return std::ldexp(1.0, -53);     // smallest relative spacing
  case 4: return DBL_EPSILON;              // 2^-52, largest relative spacing
  case 5: return std::log10(2.0);
  default:
    std::cout << " d1mchn - i out of bounds" << std::setw(10) << i << std::endl;
    return std::numeric_limits<double>::quiet_NaN();
  }
}

double d1mchn_(int* i) { return lsode3::d1mchn(*i); }

// ---------------------------------------------------------------------------
// BLAS level 1 (only the forms needed here: any stride, no unrolling).
// ---------------------------------------------------------------------------

double ddot_(int n, double const* dx, int incx, double const* dy, int incy) {
  double sum = 0;
  if (n <= 0)
    return sum;
  int ix = incx < 0 ? (1 - n) * incx : 0;
  int iy = incy < 0 ? (1 - n) * incy : 0;
  for (int i = 0; i < n; ++i, ix += incx, iy += incy)
    sum += dx[ix] * dy[iy];
  return sum;
}

void daxpy_(int n, double da, double const* dx, int incx, double* dy, int incy) {
  if (n <= 0 || da == 0)
    return;
  int ix = incx < 0 ? (1 - n) * incx : 0;
  int iy = incy < 0 ? (1 - n) * incy : 0;
  for (int i = 0; i < n; ++i, ix += incx, iy += incy)
    dy[iy] += da * dx[ix];
}

void dscal_(int n, double da, double* dx, int incx) {
  if (n <= 0 || incx <= 0)
    return;
  for (int i = 0; i < n * incx; i += incx)
    dx[i] *= da;
}

// 1-based index of the entry of largest magnitude, 0 when n < 1.
int idamax_(int n, double const* dx, int incx) {
  if (n < 1 || incx <= 0)
    return 0;
  int best = 1;
  double big = std::abs(dx[0]);
  for (int i = 1; i < n; ++i) {
    double v = std::abs(dx[i * incx]);
    if (v > big) {
      big = v;
      best = i + 1;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// LINPACK: LU factorisation with partial pivoting of a full matrix (column
// major, leading dimension lda) and of a band matrix, and their solutions.
// Pivot indices are 1-based; info is 0 or the 1-based index of a zero pivot.
// ---------------------------------------------------------------------------

void dgefa_(double* a, int lda, int n, int* ipvt, int* info) {
  auto A = [&](int i, int j) -> double& { return a[(i - 1) + (j - 1) * lda]; };
  *info = 0;
  for (int k = 1; k <= n - 1; ++k) {
    int l = idamax_(n - k + 1, &A(k, k), 1) + k - 1;
    ipvt[k - 1] = l;
    if (A(l, k) == 0) {
      *info = k;
      continue;
    }
    if (l != k)
      std::swap(A(l, k), A(k, k));
    // Multipliers below the pivot, negated.
    dscal_(n - k, -1.0 / A(k, k), &A(k + 1, k), 1);
    for (int j = k + 1; j <= n; ++j) {
      double t = A(l, j);
      if (l != k) {
        A(l, j) = A(k, j);
        A(k, j) = t;
      }
      daxpy_(n - k, t, &A(k + 1, k), 1, &A(k + 1, j), 1);
    }
  }
  ipvt[n - 1] = n;
  if (A(n, n) == 0)
    *info = n;
}

void dgesl_(double const* a, int lda, int n, int const* ipvt, double* b, int job) {
  auto A = [&](int i, int j) { return a[(i - 1) + (j - 1) * lda]; };
  if (job == 0) {
    // L y = b, then U x = y.
    for (int k = 1; k <= n - 1; ++k) {
      int l = ipvt[k - 1];
      double t = b[l - 1];
      if (l != k) {
        b[l - 1] = b[k - 1];
        b[k - 1] = t;
      }
      daxpy_(n - k, t, &a[k + (k - 1) * lda], 1, &b[k], 1);
    }
    for (int k = n; k >= 1; --k) {
      b[k - 1] /= A(k, k);
      daxpy_(k - 1, -b[k - 1], &a[(k - 1) * lda], 1, b, 1);
    }
  } else {
    // U^T y = b, then L^T x = y.
    for (int k = 1; k <= n; ++k) {
      double t = ddot_(k - 1, &a[(k - 1) * lda], 1, b, 1);
      b[k - 1] = (b[k - 1] - t) / A(k, k);
    }
    for (int k = n - 1; k >= 1; --k) {
      b[k - 1] += ddot_(n - k, &a[k + (k - 1) * lda], 1, &b[k], 1);
      int l = ipvt[k - 1];
      if (l != k)
        std::swap(b[l - 1], b[k - 1]);
    }
  }
}

// Band storage: element (i, j) of the matrix sits in row ml + mu + 1 + i - j
// of column j of abd; rows 1..ml are room for the fill-in of pivoting.
void dgbfa_(double* abd, int lda, int n, int ml, int mu, int* ipvt, int* info) {
  auto B = [&](int i, int j) -> double& { return abd[(i - 1) + (j - 1) * lda]; };
  int m = ml + mu + 1;
  *info = 0;
  // Zero the fill-in rows of the first columns.
  int j0 = mu + 2;
  int j1 = std::min(n, m) - 1;
  for (int jz = j0; jz <= j1; ++jz)
    for (int i = m + 1 - jz; i <= ml; ++i)
      B(i, jz) = 0;
  int jz = j1;
  int ju = 0;
  for (int k = 1; k <= n - 1; ++k) {
    ++jz;
    if (jz <= n)
      for (int i = 1; i <= ml; ++i)
        B(i, jz) = 0;
    int lm = std::min(ml, n - k);
    int l = idamax_(lm + 1, &B(m, k), 1) + m - 1;
    ipvt[k - 1] = l + k - m;
    if (B(l, k) == 0) {
      *info = k;
      continue;
    }
    if (l != m)
      std::swap(B(l, k), B(m, k));
    dscal_(lm, -1.0 / B(m, k), &B(m + 1, k), 1);
    ju = std::min(std::max(ju, mu + ipvt[k - 1]), n);
    int mm = m;
    for (int j = k + 1; j <= ju; ++j) {
      --l;
      --mm;
      double t = B(l, j);
      if (l != mm) {
        B(l, j) = B(mm, j);
        B(mm, j) = t;
      }
      daxpy_(lm, t, &B(m + 1, k), 1, &B(mm + 1, j), 1);
    }
  }
  ipvt[n - 1] = n;
  if (B(m, n) == 0)
    *info = n;
}

void dgbsl_(double const* abd, int lda, int n, int ml, int mu, int const* ipvt, double* b, int job) {
  auto P = [&](int i, int j) { return &abd[(i - 1) + (j - 1) * lda]; };
  int m = mu + ml + 1;
  if (job == 0) {
    if (ml != 0)
      for (int k = 1; k <= n - 1; ++k) {
        int lm = std::min(ml, n - k);
        int l = ipvt[k - 1];
        double t = b[l - 1];
        if (l != k) {
          b[l - 1] = b[k - 1];
          b[k - 1] = t;
        }
        daxpy_(lm, t, P(m + 1, k), 1, &b[k], 1);
      }
    for (int k = n; k >= 1; --k) {
      b[k - 1] /= *P(m, k);
      int lm = std::min(k, m) - 1;
      int la = m - lm;
      int lb = k - lm;
      daxpy_(lm, -b[k - 1], P(la, k), 1, &b[lb - 1], 1);
    }
  } else {
    for (int k = 1; k <= n; ++k) {
      int lm = std::min(k, m) - 1;
      int la = m - lm;
      int lb = k - lm;
      double t = ddot_(lm, P(la, k), 1, &b[lb - 1], 1);
      b[k - 1] = (b[k - 1] - t) / *P(m, k);
    }
    if (ml != 0)
      for (int k = n - 1; k >= 1; --k) {
        int lm = std::min(ml, n - k);
        b[k - 1] += ddot_(lm, P(m + 1, k), 1, &b[k], 1);
        int l = ipvt[k - 1];
        if (l != k)
          std::swap(b[l - 1], b[k - 1]);
      }
  }
}

// ---------------------------------------------------------------------------
// Method coefficients.
//
// elco[q-1][0..q] are the coefficients l_0..l_q of the corrector of order q
// in Nordsieck form; tesco[q-1] the three constants of the local error test:
// [0] for the estimate at order q - 1, [1] at order q, [2] at order q + 1.
//
// Adams (meth 1): with p(x) = (x + 1)(x + 2)...(x + q - 1), l_0 is the mean
// of p over [-1, 0] divided by (q - 1)!, l_i = p_(i-1) / (i (q - 1)!) for
// i >= 2 (p_k the coefficients of p), l_1 = 1; the error constant of order q
// comes from the mean of x p(x) over [-1, 0].
// BDF (meth 2): with p(x) = (x + 1)(x + 2)...(x + q), l_i = p_i / p_1.
// ---------------------------------------------------------------------------

void cfode_(int meth, double elco[12][13], double tesco[12][3]) {
  double pc[13];
  if (meth == 1) {
    elco[0][0] = 1;
    elco[0][1] = 1;
    tesco[0][0] = 0;
    tesco[0][1] = 2;
    tesco[1][0] = 1;
    tesco[11][2] = 0;
    pc[0] = 1;
    double rqfac = 1;
    for (int nq = 2; nq <= 12; ++nq) {
      // p(x) := p(x) (x + nq - 1); rqfac = 1 / nq!, rq1fac = 1 / (nq - 1)!.
      double rq1fac = rqfac;
      rqfac /= nq;
      int nqm1 = nq - 1;
      double fnqm1 = nqm1;
      pc[nq - 1] = 0;
      for (int i = nq; i >= 2; --i)
        pc[i - 1] = pc[i - 2] + fnqm1 * pc[i - 1];
      pc[0] = fnqm1 * pc[0];
      // Integrals over [-1, 0] of p(x) and of x p(x).
      double pint = pc[0];
      double xpin = pc[0] / 2;
      double tsign = 1;
      for (int i = 2; i <= nq; ++i) {
        tsign = -tsign;
        pint += tsign * pc[i - 1] / i;
        xpin += tsign * pc[i - 1] / (i + 1);
      }
      elco[nq - 1][0] = pint * rq1fac;
      elco[nq - 1][1] = 1;
      for (int i = 2; i <= nq; ++i)
        elco[nq - 1][i] = rq1fac * pc[i - 1] / i;
      double agamq = rqfac * xpin;
      double ragq = 1 / agamq;
      tesco[nq - 1][1] = ragq;
      if (nq < 12)
        tesco[nq][0] = ragq * rqfac / (nq + 1);
      tesco[nq - 2][2] = ragq;
    }
  } else {
    pc[0] = 1;
    double rq1fac = 1;
    for (int nq = 1; nq <= 5; ++nq) {
      // p(x) := p(x) (x + nq).
      double fnq = nq;
      pc[nq] = 0;
      for (int i = nq + 1; i >= 2; --i)
        pc[i - 1] = pc[i - 2] + fnq * pc[i - 1];
      pc[0] = fnq * pc[0];
      for (int i = 0; i <= nq; ++i)
        elco[nq - 1][i] = pc[i] / pc[1];
      elco[nq - 1][1] = 1;
      tesco[nq - 1][0] = rq1fac;
      tesco[nq - 1][1] = (nq + 1) / elco[nq - 1][0];
      tesco[nq - 1][2] = (nq + 2) / elco[nq - 1][0];
      rq1fac /= fnq;
    }
  }
}

// ---------------------------------------------------------------------------
// Error weights and their norm.
// ---------------------------------------------------------------------------

void ewset_(int n, int itol, double const* rtol, double const* atol, double const* ycur, double* ewt) {
  for (int i = 0; i < n; ++i) {
    double r = itol >= 3 ? rtol[i] : rtol[0];
    double a = (itol == 2 || itol == 4) ? atol[i] : atol[0];
    ewt[i] = r * std::abs(ycur[i]) + a;
  }
}

// sqrt(sum (v_i w_i)^2 / n): the weighted root-mean-square norm.
double vnorm_(int n, double const* v, double const* w) {
  double sum = 0;
  for (int i = 0; i < n; ++i)
    sum += (v[i] * w[i]) * (v[i] * w[i]);
  return std::sqrt(sum / n);
}

// ---------------------------------------------------------------------------
// Interpolation: the k-th derivative of the interpolating polynomial at t,
// from the history: d^k y / dt^k (t) = h^-k sum_{j>=k} j!/(j-k)! s^(j-k) z_j
// with s = (t - tn) / h. t must lie in the last step [tn - hu, tn].
// ---------------------------------------------------------------------------

void intdy_(Common& s, double t, int k, double const* yh, int nyh, double* dky, int* iflag) {
  *iflag = 0;
  if (k < 0 || k > s.nq) {
    message("intdy--  k (=i1) illegal", 51, 1, k);
    *iflag = -1;
    return;
  }
  double slack = 100 * s.uround * (std::abs(s.tn) + std::abs(s.hu));
  double tp = s.tn - s.hu - std::copysign(slack, s.hu);
  double tq = s.tn + std::copysign(slack, s.hu);
  if ((t - tp) * (t - tq) > 0) {
    message("intdy--  t (=r1) illegal", 52, 0, 0, 0, 1, t);
    message("      t not in interval tcur - hu (= r1) to tcur (=r2)", 52, 0, 0, 0, 2, tp, s.tn);
    *iflag = -2;
    return;
  }
  int n = s.n;
  double sc = (t - s.tn) / s.h;
  auto factor = [k](int j) {  // j! / (j - k)!
    double c = 1;
    for (int jj = j - k + 1; jj <= j; ++jj)
      c *= jj;
    return c;
  };
  int l = s.nq + 1;
  double c = factor(s.nq);
  for (int i = 0; i < n; ++i)
    dky[i] = c * yh[i + (l - 1) * nyh];
  for (int j = s.nq - 1; j >= k; --j) {
    c = factor(j);
    for (int i = 0; i < n; ++i)
      dky[i] = c * yh[i + j * nyh] + sc * dky[i];
  }
  if (k == 0)
    return;
  double r = std::pow(s.h, -k);
  for (int i = 0; i < n; ++i)
    dky[i] *= r;
}

// ---------------------------------------------------------------------------
// The iteration matrix P = I - h l0 J, built and factored (MITER 1, 2, 4, 5),
// or its diagonal approximation (MITER 3). wm[0] holds sqrt(uround) for the
// difference quotients, wm[1] the h l0 of the diagonal approximation, the
// matrix starts at wm[2]; iwm[0], iwm[1] hold ML, MU and the pivots start at
// iwm[20]. On entry y is the predicted state and savf = f(tn, y).
// ierpj = 1 when P is singular.
// ---------------------------------------------------------------------------

void prepj_(Common& s, int* neq, double* y, double const* yh, int nyh, double const* ewt, double* ftem, double* savf,
            double* wm, int* iwm, lsode_f_t f, lsode_jac_t jac, int* ipar, double* rpar) {
  int n = s.n;
  ++s.nje;
  s.ierpj = 0;
  s.jcur = 1;
  double hl0 = s.h * s.el0;
  double* p = wm + 2;
  int ier = 0;
  switch (s.miter) {
  case 1:
  case 2: {
    if (s.miter == 1) {
      std::fill(p, p + n * n, 0.0);
      int zero = 0;
      int nrow = n;
      jac(neq, &s.tn, y, &zero, &zero, p, &nrow, ipar, rpar);
      for (int i = 0; i < n * n; ++i)
        p[i] *= -hl0;
    } else {
      // Column j of J by a forward difference in y_j, with an increment
      // that is large enough for the roundoff of f and of y_j.
      double fac = vnorm_(n, savf, ewt);
      double r0 = 1000 * std::abs(s.h) * s.uround * n * fac;
      if (r0 == 0)
        r0 = 1;
      double srur = wm[0];
      for (int j = 0; j < n; ++j) {
        double yj = y[j];
        double r = std::max(srur * std::abs(yj), r0 / ewt[j]);
        y[j] += r;
        double scale = -hl0 / r;
        f(neq, &s.tn, y, ftem, ipar, rpar);
        for (int i = 0; i < n; ++i)
          p[i + j * n] = (ftem[i] - savf[i]) * scale;
        y[j] = yj;
      }
      s.nfe += n;
    }
    for (int i = 0; i < n; ++i)
      p[i + i * n] += 1;
    dgefa_(p, n, n, iwm + 20, &ier);
    if (ier != 0)
      s.ierpj = 1;
    return;
  }
  case 3: {
    // Diagonal of J from one difference along the direction of the first
    // corrector increment.
    wm[1] = hl0;
    double r = s.el0 * 0.1;
    for (int i = 0; i < n; ++i)
      y[i] += r * (s.h * savf[i] - yh[i + nyh]);
    f(neq, &s.tn, y, p, ipar, rpar);
    ++s.nfe;
    for (int i = 0; i < n; ++i) {
      double r0 = s.h * savf[i] - yh[i + nyh];
      double di = 0.1 * r0 - s.h * (p[i] - savf[i]);
      p[i] = 1;
      if (std::abs(r0) < s.uround / ewt[i])
        continue;
      if (std::abs(di) == 0) {
        s.ierpj = 1;
        return;
      }
      p[i] = 0.1 * r0 / di;
    }
    return;
  }
  case 4:
  case 5: {
    int ml = iwm[0];
    int mu = iwm[1];
    int mband = ml + mu + 1;
    int meband = mband + ml;
    std::fill(p, p + meband * n, 0.0);
    if (s.miter == 4) {
      int nrow = meband;
      jac(neq, &s.tn, y, &ml, &mu, p + ml, &nrow, ipar, rpar);
      for (int i = 0; i < meband * n; ++i)
        p[i] *= -hl0;
    } else {
      // Columns j, j + mband, j + 2 mband, ... do not overlap in their
      // rows, so one evaluation of f gives all of them.
      int mba = std::min(mband, n);
      double fac = vnorm_(n, savf, ewt);
      double r0 = 1000 * std::abs(s.h) * s.uround * n * fac;
      if (r0 == 0)
        r0 = 1;
      double srur = wm[0];
      for (int j = 1; j <= mba; ++j) {
        for (int i = j; i <= n; i += mband)
          y[i - 1] += std::max(srur * std::abs(y[i - 1]), r0 / ewt[i - 1]);
        f(neq, &s.tn, y, ftem, ipar, rpar);
        for (int jj = j; jj <= n; jj += mband) {
          y[jj - 1] = yh[jj - 1];
          double r = std::max(srur * std::abs(y[jj - 1]), r0 / ewt[jj - 1]);
          double scale = -hl0 / r;
          int i1 = std::max(jj - mu, 1);
          int i2 = std::min(jj + ml, n);
          for (int i = i1; i <= i2; ++i)
            p[(ml + mu + i - jj) + (jj - 1) * meband] = (ftem[i - 1] - savf[i - 1]) * scale;
        }
      }
      s.nfe += mba;
    }
    for (int i = 0; i < n; ++i)
      p[mband - 1 + i * meband] += 1;
    dgbfa_(p, meband, n, ml, mu, iwm + 20, &ier);
    if (ier != 0)
      s.ierpj = 1;
    return;
  }
  default: return;
  }
}

// Solves P x = b in place with the factored iteration matrix. For the
// diagonal approximation, a changed h l0 rescales the stored inverse
// diagonal first; iersl = 1 when it became singular.
void solsy_(Common& s, double* wm, int const* iwm, double* x) {
  int n = s.n;
  s.iersl = 0;
  double* p = wm + 2;
  switch (s.miter) {
  case 1:
  case 2: dgesl_(p, n, n, iwm + 20, x, 0); return;
  case 3: {
    double phl0 = wm[1];
    double hl0 = s.h * s.el0;
    wm[1] = hl0;
    if (hl0 != phl0) {
      double r = hl0 / phl0;
      for (int i = 0; i < n; ++i) {
        double di = 1 - r * (1 - 1 / p[i]);
        if (std::abs(di) == 0) {
          s.iersl = 1;
          return;
        }
        p[i] = 1 / di;
      }
    }
    for (int i = 0; i < n; ++i)
      x[i] *= p[i];
    return;
  }
  case 4:
  case 5: {
    int ml = iwm[0];
    int mu = iwm[1];
    dgbsl_(p, 2 * ml + mu + 1, n, ml, mu, iwm + 20, x, 0);
    return;
  }
  default: return;
  }
}

// ---------------------------------------------------------------------------
// One step.
//
// On entry jstart tells what happened since the last call: 0 a new problem
// (yh holds y0 and h f(t0, y0)), 1 nothing (continue), -1 changed
// parameters (method, maximum order, h), -2 only h changed. On return kflag
// is 0 after a successful step, -1 after repeated error-test failures or one
// at |h| = hmin, -2 after repeated convergence failures or one at
// |h| = hmin, -3 after a fatal failure of the linear algebra.
//
// The step predicts by the Pascal triangle (z := A z), corrects y_n =
// y_n(0) + l0 e_n until the weighted norm of the last increment, scaled by
// the estimated convergence rate, is small against the error constant,
// then takes e_n / tesco[q][1] as the local error estimate. The step size
// and the order are reconsidered after q + 1 steps at the same h and q:
// the ratios that orders q - 1, q and q + 1 allow are compared (with safety
// factors 1.3, 1.2 and 1.4) and the largest wins, unless it changes h by
// less than 10%.
// ---------------------------------------------------------------------------

namespace {

// Loads the coefficients of the current order.
void setOrder(Common& s) {
  for (int i = 0; i < s.l; ++i)
    s.el[i] = s.elco[s.nq - 1][i];
  s.rc = s.rc * s.el[0] / s.el0;
  s.el0 = s.el[0];
  s.conit = 0.5 / (s.nq + 2);
}

// h := h rh (rh bounded by rmax and by hmax), rescaling column j of the
// history by rh^(j-1).
void rescale(Common& s, double* yh, int nyh, double rh) {
  rh = std::min(rh, s.rmax);
  rh = rh / std::max(1.0, std::abs(s.h) * s.hmxi * rh);
  double r = 1;
  for (int j = 1; j < s.l; ++j) {
    r *= rh;
    for (int i = 0; i < s.n; ++i)
      yh[i + j * nyh] *= r;
  }
  s.h *= rh;
  s.rc *= rh;
  s.ialth = s.l;
}

// z := A z (predict) or z := A^-1 z (retract), A the Pascal triangle.
void predict(Common& s, double* yh, int nyh, bool forward) {
  for (int j0 = s.nq; j0 >= 1; --j0)
    for (int j = j0; j <= s.nq; ++j)
      for (int i = 0; i < s.n; ++i) {
        if (forward)
          yh[i + (j - 1) * nyh] += yh[i + j * nyh];
        else
          yh[i + (j - 1) * nyh] -= yh[i + j * nyh];
      }
}

} // namespace

void stode_(Common& s, int* neq, double* y, double* yh, int nyh, double* ewt, double* savf, double* acor, double* wm,
            int* iwm, lsode_f_t f, lsode_jac_t jac, int* ipar, double* rpar) {
  int const n = s.n;
  auto col = [&](int j) { return yh + (j - 1) * nyh; };  // column j, 1-based
  s.kflag = 0;
  double told = s.tn;
  int ncf = 0;
  s.ierpj = s.iersl = s.jcur = s.icf = 0;
  double delp = 0;
  double del = 0;
  double dsm = 0;

  // Bounds the step change by hmin, then rescales the history.
  auto rescaleBounded = [&](double rh) {
    rh = std::max(rh, s.hmin / std::abs(s.h));
    rescale(s, yh, nyh, rh);
  };
  // Restores h when a caller changed it, by rescaling the history from the
  // step size it was built with.
  auto restoreH = [&]() {
    if (s.h == s.hold)
      return;
    double rh = s.h / s.hold;
    s.h = s.hold;
    rescale(s, yh, nyh, rh);
  };

  auto finish = [&](bool scaleAcor) {
    if (scaleAcor) {
      double r = 1 / s.tesco[s.nqu - 1][1];
      for (int i = 0; i < n; ++i)
        acor[i] *= r;
    }
    s.hold = s.h;
    s.jstart = 1;
  };

  if (s.jstart == 0) {
    s.lmax = s.maxord + 1;
    s.nq = 1;
    s.l = 2;
    s.ialth = 2;
    s.rmax = 10000;
    s.rc = 0;
    s.el0 = 1;
    s.crate = 0.7;
    s.hold = s.h;
    s.meo = s.meth;
    s.nslp = 0;
    s.ipup = s.miter;
    cfode_(s.meth, s.elco, s.tesco);
    setOrder(s);
  } else if (s.jstart == -1) {
    s.ipup = s.miter;
    s.lmax = s.maxord + 1;
    if (s.ialth == 1)
      s.ialth = 2;
    if (s.meth != s.meo) {
      cfode_(s.meth, s.elco, s.tesco);
      s.meo = s.meth;
      if (s.nq <= s.maxord) {
        s.ialth = s.l;
        setOrder(s);
      }
    }
    if (s.nq > s.maxord) {
      // The maximum order fell below the current order: drop to it, with
      // a step size that the error estimate of the new order allows
      // (savf holds the history column that was cut off).
      s.nq = s.maxord;
      s.l = s.lmax;
      setOrder(s);
      double ddn = vnorm_(n, savf, ewt) / s.tesco[s.l - 1][0];
      double rh = std::min(1.0, 1 / (1.3 * std::pow(ddn, 1.0 / s.l) + 0.0000013));
      if (s.h == s.hold) {
        rescaleBounded(rh);
      } else {
        rh = std::min(rh, std::abs(s.h / s.hold));
        s.h = s.hold;
        rescale(s, yh, nyh, rh);
      }
    } else {
      restoreH();
    }
  } else if (s.jstart == -2) {
    restoreH();
  }

  for (;;) {
    // The iteration matrix is rebuilt when h l0 changed by more than ccmax
    // since it was built, and every msbp steps.
    if (std::abs(s.rc - 1) > s.ccmax)
      s.ipup = s.miter;
    if (s.nst >= s.nslp + s.msbp)
      s.ipup = s.miter;
    s.tn += s.h;
    predict(s, yh, nyh, true);

    // Corrector iteration. With a chord iteration that fails to converge
    // on an old matrix, the matrix is rebuilt once and the iteration
    // starts again.
    bool converged = false;
    bool fatal = false;
    int m = 0;
    for (;;) {
      m = 0;
      for (int i = 0; i < n; ++i)
        y[i] = yh[i];
      f(neq, &s.tn, y, savf, ipar, rpar);
      ++s.nfe;
      if (s.ipup > 0) {
        s.ipup = 0;
        s.rc = 1;
        s.nslp = s.nst;
        s.crate = 0.7;
        prepj_(s, neq, y, yh, nyh, ewt, acor, savf, wm, iwm, f, jac, ipar, rpar);
        if (s.ierpj != 0)
          break;
      }
      std::fill(acor, acor + n, 0.0);
      bool diverged = false;
      for (;;) {
        if (s.miter == 0) {
          // Functional iteration: e := h f(y) - z_1.
          for (int i = 0; i < n; ++i) {
            savf[i] = s.h * savf[i] - yh[i + nyh];
            y[i] = savf[i] - acor[i];
          }
          del = vnorm_(n, y, ewt);
          for (int i = 0; i < n; ++i) {
            y[i] = yh[i] + s.el[0] * savf[i];
            acor[i] = savf[i];
          }
        } else {
          // Chord iteration: P de = h f(y) - z_1 - e.
          for (int i = 0; i < n; ++i)
            y[i] = s.h * savf[i] - (yh[i + nyh] + acor[i]);
          solsy_(s, wm, iwm, y);
          if (s.iersl < 0) {
            fatal = true;
            break;
          }
          if (s.iersl > 0) {
            diverged = true;
            break;
          }
          del = vnorm_(n, y, ewt);
          for (int i = 0; i < n; ++i) {
            acor[i] += y[i];
            y[i] = yh[i] + s.el[0] * acor[i];
          }
        }
        // Convergence test on the estimated remaining error.
        if (m != 0)
          s.crate = std::max(0.2 * s.crate, del / delp);
        double dcon = del * std::min(1.0, 1.5 * s.crate) / (s.tesco[s.nq - 1][1] * s.conit);
        if (dcon <= 1) {
          converged = true;
          break;
        }
        ++m;
        if (m == s.maxcor || (m >= 2 && del > 2 * delp)) {
          diverged = true;
          break;
        }
        delp = del;
        f(neq, &s.tn, y, savf, ipar, rpar);
        ++s.nfe;
      }
      if (converged || fatal)
        break;
      (void)diverged;
      if (s.miter == 0 || s.jcur == 1)
        break;
      s.icf = 1;
      s.ipup = s.miter;
    }

    if (!converged) {
      // Convergence failure: undo the prediction and retry with h / 4.
      s.icf = 2;
      ++ncf;
      s.rmax = 2;
      s.tn = told;
      predict(s, yh, nyh, false);
      if (s.ierpj < 0 || s.iersl < 0 || fatal) {
        s.kflag = -3;
        finish(false);
        return;
      }
      if (std::abs(s.h) <= s.hmin * 1.00001 || ncf == s.mxncf) {
        s.kflag = -2;
        finish(false);
        return;
      }
      s.ipup = s.miter;
      rescaleBounded(0.25);
      continue;
    }

    // Local error test.
    s.jcur = 0;
    dsm = (m == 0 ? del : vnorm_(n, acor, ewt)) / s.tesco[s.nq - 1][1];
    bool success = dsm <= 1;
    if (success) {
      s.kflag = 0;
      ++s.nst;
      s.hu = s.h;
      s.nqu = s.nq;
      for (int j = 1; j <= s.l; ++j)
        for (int i = 0; i < n; ++i)
          col(j)[i] += s.el[j - 1] * acor[i];
      --s.ialth;
      if (s.ialth != 0) {
        // Keep e_n for the estimate at order q + 1 at the next decision.
        if (s.ialth == 1 && s.l != s.lmax)
          for (int i = 0; i < n; ++i)
            col(s.lmax)[i] = acor[i];
        finish(true);
        return;
      }
    } else {
      --s.kflag;
      s.tn = told;
      predict(s, yh, nyh, false);
      s.rmax = 2;
      if (std::abs(s.h) <= s.hmin * 1.00001) {
        s.kflag = -1;
        finish(false);
        return;
      }
      if (s.kflag <= -3) {
        // Three or more failures: the history is suspect. Restart at order
        // 1 from the current state, with h / 10 and a fresh derivative.
        if (s.kflag == -10) {
          s.kflag = -1;
          finish(false);
          return;
        }
        double rh = std::max(s.hmin / std::abs(s.h), 0.1);
        s.h *= rh;
        for (int i = 0; i < n; ++i)
          y[i] = yh[i];
        f(neq, &s.tn, y, savf, ipar, rpar);
        ++s.nfe;
        for (int i = 0; i < n; ++i)
          yh[i + nyh] = s.h * savf[i];
        s.ipup = s.miter;
        s.ialth = 5;
        if (s.nq != 1) {
          s.nq = 1;
          s.l = 2;
          setOrder(s);
        }
        continue;
      }
    }

    // Step size and order: the ratios r = (1 / (c est))^(1 / (order + 1))
    // for orders q (from this step's error), q - 1 (from z_q) and, after a
    // success, q + 1 (from the change of e_n since the previous step).
    double rhup = 0;
    if (success && s.l != s.lmax) {
      for (int i = 0; i < n; ++i)
        savf[i] = acor[i] - col(s.lmax)[i];
      double dup = vnorm_(n, savf, ewt) / s.tesco[s.nq - 1][2];
      rhup = 1 / (1.4 * std::pow(dup, 1.0 / (s.l + 1)) + 0.0000014);
    }
    double rhsm = 1 / (1.2 * std::pow(dsm, 1.0 / s.l) + 0.0000012);
    double rhdn = 0;
    if (s.nq != 1) {
      double ddn = vnorm_(n, col(s.l), ewt) / s.tesco[s.nq - 1][0];
      rhdn = 1 / (1.3 * std::pow(ddn, 1.0 / s.nq) + 0.0000013);
    }
    int newq;
    double rh;
    if (rhsm < rhup && rhup > rhdn) {
      // Raise the order: the new column is built from e_n.
      newq = s.l;
      rh = rhup;
      if (rh < 1.1) {
        s.ialth = 3;
        finish(true);
        return;
      }
      double r = s.el[s.l - 1] / s.l;
      for (int i = 0; i < n; ++i)
        col(newq + 1)[i] = acor[i] * r;
      s.nq = newq;
      s.l = s.nq + 1;
      setOrder(s);
    } else {
      if (rhsm >= rhup && rhsm >= rhdn) {
        newq = s.nq;
        rh = rhsm;
      } else {
        newq = s.nq - 1;
        rh = rhdn;
        if (s.kflag < 0 && rh > 1)
          rh = 1;
      }
      if (s.kflag == 0 && rh < 1.1) {
        s.ialth = 3;
        finish(true);
        return;
      }
      if (s.kflag <= -2)
        rh = std::min(rh, 0.2);
      if (newq != s.nq) {
        s.nq = newq;
        s.l = s.nq + 1;
        setOrder(s);
      }
    }
    rescaleBounded(rh);
    if (success) {
      s.rmax = 10;
      finish(true);
      return;
    }
    // After an error-test failure: retry the step with the new h and q.
  }
}

// ---------------------------------------------------------------------------
// The driver.
// ---------------------------------------------------------------------------

void lsode3::lsode(Common& s, lsode_f_t f, int* neq, double* y, double* t, double* tout, int* itol, double* rtol,
                   double* atol, int* itask, int* istate, int* iopt, double* rwork, int* lrw, int* iwork, int* liw,
                   lsode_jac_t jac, int* mf, int* ipar, double* rpar) {
  // Illegal input: the call returns ISTATE = -3; after five illegal calls
  // in a row the run is declared an infinite loop. That ends no program:
  // the call returns -3 like the others and the count starts again.
  auto abortRun = [&]() {
    message("lsode--  run aborted.. apparent infinite loop", 303, 0, 0, 0, 0, 0, 0, 2);
    s.illin = 0;
    s.ntrep = 0;
    *istate = -3;
  };
  auto illegal = [&]() {
    if (s.illin == 5) {
      message("lsode--  repeated occurrences of illegal input", 302);
      abortRun();
      return;
    }
    ++s.illin;
    *istate = -3;
  };

  // The optional outputs and ISTATE after a return with y = y(t).
  auto outputs = [&]() {
    rwork[10] = s.hu;
    rwork[11] = s.h;
    rwork[12] = s.tn;
    iwork[10] = s.nst;
    iwork[11] = s.nfe;
    iwork[12] = s.nje;
    iwork[13] = s.nqu;
    iwork[14] = s.nq;
  };
  auto normalReturn = [&]() {
    *istate = 2;
    s.illin = 0;
    outputs();
  };
  // A failed return: y and t at the last successful step.
  auto errorReturn = [&](int state) {
    for (int i = 0; i < s.n; ++i)
      y[i] = rwork[s.lyh - 1 + i];
    *t = s.tn;
    *istate = state;
    s.illin = 0;
    outputs();
  };

  if (*istate < 1 || *istate > 3) {
    message("lsode--  istate (=i1) illegal", 1, 1, *istate);
    return illegal();
  }
  if (*itask < 1 || *itask > 5) {
    message("lsode--  itask (=i1) illegal", 2, 1, *itask);
    return illegal();
  }
  if (*istate == 1) {
    s.init = 0;
    if (*tout == *t) {
      // Nothing to do; ISTATE stays 1. Five such calls in a row are taken
      // for a loop that never advances.
      if (++s.ntrep < 5)
        return;
      message("lsode--  repeated calls with istate = 1 and tout = t (=r1)", 301, 0, 0, 0, 1, *t);
      return abortRun();
    }
  } else if (s.init == 0) {
    message("lsode--  istate (=i1) .gt. 1 but lsode not initialized", 3, 1, *istate);
    return illegal();
  }

  double const* const rw = rwork;
  bool const firstCall = *istate == 1;
  double h0 = 0;
  double tcrit = 0;
  bool ihit = false;
  int iflag = 0;

  if (*istate != 2) {
    // New problem or changed parameters: check every input.
    s.ntrep = 0;
    if (neq[0] <= 0) {
      message("lsode--  neq (=i1) .lt. 1", 4, 1, neq[0]);
      return illegal();
    }
    if (!firstCall && neq[0] > s.n) {
      message("lsode--  istate = 3 and neq increased (i1 to i2)", 5, 2, s.n, neq[0]);
      return illegal();
    }
    s.n = neq[0];
    if (*itol < 1 || *itol > 4) {
      message("lsode--  itol (=i1) illegal", 6, 1, *itol);
      return illegal();
    }
    if (*iopt < 0 || *iopt > 1) {
      message("lsode--  iopt (=i1) illegal", 7, 1, *iopt);
      return illegal();
    }
    s.meth = *mf / 10;
    s.miter = *mf - 10 * s.meth;
    if (s.meth < 1 || s.meth > 2 || s.miter < 0 || s.miter > 5) {
      message("lsode--  mf (=i1) illegal", 8, 1, *mf);
      return illegal();
    }
    int ml = 0;
    int mu = 0;
    if (s.miter >= 4) {
      ml = iwork[0];
      mu = iwork[1];
      if (ml < 0 || ml >= s.n) {
        message("lsode--  ml (=i1) illegal.. .lt.0 or .ge.neq (=i2)", 9, 2, ml, s.n);
        return illegal();
      }
      if (mu < 0 || mu >= s.n) {
        message("lsode--  mu (=i1) illegal.. .lt.0 or .ge.neq (=i2)", 10, 2, mu, s.n);
        return illegal();
      }
    }
    int const mord = s.meth == 1 ? 12 : 5;
    if (*iopt == 0) {
      s.maxord = mord;
      s.mxstep = 500;
      s.mxhnil = 10;
      s.hmxi = 0;
      s.hmin = 0;
    } else {
      s.maxord = iwork[4];
      if (s.maxord < 0) {
        message("lsode--  maxord (=i1) .lt. 0", 11, 1, s.maxord);
        return illegal();
      }
      if (s.maxord == 0)
        s.maxord = 100;
      s.maxord = std::min(s.maxord, mord);
      s.mxstep = iwork[5];
      if (s.mxstep < 0) {
        message("lsode--  mxstep (=i1) .lt. 0", 12, 1, s.mxstep);
        return illegal();
      }
      if (s.mxstep == 0)
        s.mxstep = 500;
      s.mxhnil = iwork[6];
      if (s.mxhnil < 0) {
        message("lsode--  mxhnil (=i1) .lt. 0", 13, 1, s.mxhnil);
        return illegal();
      }
      if (s.mxhnil == 0)
        s.mxhnil = 10;
      if (firstCall) {
        h0 = rw[4];
        if ((*tout - *t) * h0 < 0) {
          message("lsode--  tout (=r1) behind t (=r2)", 14, 0, 0, 0, 2, *tout, *t);
          message("      integration direction is given by h0 (=r1)  ", 14, 0, 0, 0, 1, h0);
          return illegal();
        }
      }
      double hmax = rw[5];
      if (hmax < 0) {
        message("lsode--  hmax (=r1) .lt. 0.0", 15, 0, 0, 0, 1, hmax);
        return illegal();
      }
      s.hmxi = hmax > 0 ? 1 / hmax : 0;
      s.hmin = rw[6];
      if (s.hmin < 0) {
        message("lsode--  hmin (=r1) .lt. 0.0", 16, 0, 0, 0, 1, s.hmin);
        return illegal();
      }
    }

    // Layout of RWORK (1-based): optional inputs and outputs 1..20, the
    // history yh from 21, then wm, ewt, savf, acor.
    s.lyh = 21;
    if (firstCall)
      s.nyh = s.n;
    s.lwm = s.lyh + (s.maxord + 1) * s.nyh;
    int lenwm = 0;
    if (s.miter == 1 || s.miter == 2)
      lenwm = s.n * s.n + 2;
    else if (s.miter == 3)
      lenwm = s.n + 2;
    else if (s.miter >= 4)
      lenwm = (2 * ml + mu + 1) * s.n + 2;
    s.lewt = s.lwm + lenwm;
    s.lsavf = s.lewt + s.n;
    s.lacor = s.lsavf + s.n;
    int lenrw = s.lacor + s.n - 1;
    iwork[16] = lenrw;
    s.liwm = 1;
    int leniw = (s.miter == 0 || s.miter == 3) ? 20 : 20 + s.n;
    iwork[17] = leniw;
    if (lenrw > *lrw) {
      message("lsode--  rwork length needed, lenrw (=i1), exceeds lrw (=i2)", 17, 2, lenrw, *lrw);
      return illegal();
    }
    if (leniw > *liw) {
      message("lsode--  iwork length needed, leniw (=i1), exceeds liw (=i2)", 18, 2, leniw, *liw);
      return illegal();
    }
    for (int i = 0; i < s.n; ++i) {
      double rtoli = *itol >= 3 ? rtol[i] : rtol[0];
      double atoli = (*itol == 2 || *itol == 4) ? atol[i] : atol[0];
      // A NaN tolerance is as illegal as a negative one.
      if (!(rtoli >= 0)) {
        message("lsode--  rtol(i1) is r1 .lt. 0.0        ", 19, 1, i + 1, 0, 1, rtoli);
        return illegal();
      }
      if (!(atoli >= 0)) {
        message("lsode--  atol(i1) is r1 .lt. 0.0        ", 20, 1, i + 1, 0, 1, atoli);
        return illegal();
      }
    }

    if (!firstCall) {
      // Changed parameters: the step will rebuild what depends on them.
      s.jstart = -1;
      if (s.nq > s.maxord) {
        // The history column beyond the new maximum order is about to be
        // overwritten; keep it in savf for the order reduction.
        for (int i = 0; i < s.n; ++i)
          rwork[s.lsavf - 1 + i] = rwork[s.lwm - 1 + i];
      }
      if (s.miter > 0)
        rwork[s.lwm - 1] = std::sqrt(s.uround);
      if (s.n != s.nyh) {
        // Fewer equations: clear the unused part of the history.
        int i1 = s.lyh + s.l * s.nyh;
        int i2 = s.lyh + (s.maxord + 1) * s.nyh - 1;
        for (int i = i1; i <= i2; ++i)
          rwork[i - 1] = 0;
      }
    }
  }

  double* const yh = rwork + s.lyh - 1;
  double* const ewt = rwork + s.lewt - 1;
  double* const savf = rwork + s.lsavf - 1;
  double* const acor = rwork + s.lacor - 1;
  double* const wm = rwork + s.lwm - 1;
  int* const iwm = iwork + s.liwm - 1;

  // Loads the reciprocal error weights from the current state; false when
  // a weight is not positive (its index in *bad).
  auto loadWeights = [&](int* bad) {
    ewset_(s.n, *itol, rtol, atol, yh, ewt);
    for (int i = 0; i < s.n; ++i) {
      if (!(ewt[i] > 0)) {
        *bad = i;
        return false;
      }
      ewt[i] = 1 / ewt[i];
    }
    return true;
  };
  // Whether tn is at tcrit, and otherwise shortens h so that the next
  // step does not pass tcrit. True when the caller should return.
  auto nearTcrit = [&](bool forceRestart) {
    double hmx = std::abs(s.tn) + std::abs(s.h);
    ihit = std::abs(s.tn - tcrit) <= 100 * s.uround * hmx;
    if (ihit)
      return true;
    double tnext = s.tn + s.h * (1 + 4 * s.uround);
    if ((tnext - tcrit) * s.h <= 0)
      return false;
    s.h = (tcrit - s.tn) * (1 - 4 * s.uround);
    if (forceRestart)
      s.jstart = -2;
    return false;
  };
  // Return with y = y(tn).
  auto returnAtTn = [&]() {
    for (int i = 0; i < s.n; ++i)
      y[i] = yh[i];
    *t = s.tn;
    if ((*itask == 4 || *itask == 5) && ihit)
      *t = tcrit;
    normalReturn();
  };
  auto returnAtTout = [&]() {
    intdy_(s, *tout, 0, yh, s.nyh, y, &iflag);
    *t = *tout;
    normalReturn();
  };
  auto intdyTrouble = [&]() {
    message("lsode--  trouble from intdy. itask = i1, tout = r1", 27, 1, *itask, 0, 1, *tout);
    illegal();
  };

  bool skipWeights = false;
  if (firstCall) {
    // A new problem: yh(:,1) = y0, yh(:,2) = h0 f(t0, y0).
    s.uround = lsode3::d1mchn(4);
    s.tn = *t;
    if (*itask == 4 || *itask == 5) {
      tcrit = rw[0];
      if ((tcrit - *tout) * (*tout - *t) < 0) {
        message("lsode--  itask = 4 or 5 and tcrit (=r1) behind tout (=r2)", 25, 0, 0, 0, 2, tcrit, *tout);
        return illegal();
      }
      if (h0 != 0 && (*t + h0 - tcrit) * h0 > 0)
        h0 = tcrit - *t;
    }
    s.jstart = 0;
    if (s.miter > 0)
      wm[0] = std::sqrt(s.uround);
    s.nhnil = 0;
    s.nst = 0;
    s.nje = 0;
    s.nslast = 0;
    s.hu = 0;
    s.nqu = 0;
    s.ccmax = 0.3;
    s.maxcor = 3;
    s.msbp = 20;
    s.mxncf = 10;
    double* const f0 = yh + s.nyh;
    f(neq, t, y, f0, ipar, rpar);
    s.nfe = 1;
    for (int i = 0; i < s.n; ++i)
      yh[i] = y[i];
    s.nq = 1;
    s.h = 1;
    int bad = 0;
    if (!loadWeights(&bad)) {
      message("lsode--  ewt(i1) is r1 .le. 0.0         ", 21, 1, bad + 1, 0, 1, ewt[bad]);
      return illegal();
    }
    if (h0 == 0) {
      // Initial step: h0 = 1 / sqrt(1 / (tol w0^2) + tol |f0|^2), the
      // step whose second-order error term is about tol, bounded by the
      // distance to tout.
      double tdist = std::abs(*tout - *t);
      double w0 = std::max(std::abs(*t), std::abs(*tout));
      if (tdist < 2 * s.uround * w0) {
        message("lsode--  tout (=r1) too close to t(=r2) to start integration", 22, 0, 0, 0, 2, *tout, *t);
        return illegal();
      }
      double tol = rtol[0];
      if (*itol > 2)
        for (int i = 0; i < s.n; ++i)
          tol = std::max(tol, rtol[i]);
      if (tol <= 0) {
        for (int i = 0; i < s.n; ++i) {
          double atoli = (*itol == 2 || *itol == 4) ? atol[i] : atol[0];
          double ayi = std::abs(y[i]);
          if (ayi != 0)
            tol = std::max(tol, atoli / ayi);
        }
      }
      tol = std::max(tol, 100 * s.uround);
      tol = std::min(tol, 0.001);
      double sum = vnorm_(s.n, f0, ewt);
      sum = 1 / (tol * w0 * w0) + tol * sum * sum;
      h0 = 1 / std::sqrt(sum);
      h0 = std::min(h0, tdist);
      h0 = std::copysign(h0, *tout - *t);
    }
    double rh = std::abs(h0) * s.hmxi;
    if (rh > 1)
      h0 /= rh;
    s.h = h0;
    for (int i = 0; i < s.n; ++i)
      f0[i] *= h0;
    skipWeights = true;
  } else {
    // A continuation: maybe tout was passed already.
    s.nslast = s.nst;
    switch (*itask) {
    case 1:
      if ((s.tn - *tout) * s.h >= 0) {
        intdy_(s, *tout, 0, yh, s.nyh, y, &iflag);
        if (iflag != 0)
          return intdyTrouble();
        *t = *tout;
        return normalReturn();
      }
      break;
    case 2: break;
    case 3: {
      double tp = s.tn - s.hu * (1 + 100 * s.uround);
      if ((tp - *tout) * s.h > 0) {
        message("lsode--  itask = i1 and tout (=r1) behind tcur - hu (= r2)", 23, 1, *itask, 0, 2, *tout, tp);
        return illegal();
      }
      if ((s.tn - *tout) * s.h >= 0)
        return returnAtTn();
      break;
    }
    case 4:
    case 5:
      tcrit = rw[0];
      if ((s.tn - tcrit) * s.h > 0) {
        message("lsode--  itask = 4 or 5 and tcrit (=r1) behind tcur (=r2)", 24, 0, 0, 0, 2, tcrit, s.tn);
        return illegal();
      }
      if (*itask == 4) {
        if ((tcrit - *tout) * s.h < 0) {
          message("lsode--  itask = 4 or 5 and tcrit (=r1) behind tout (=r2)", 25, 0, 0, 0, 2, tcrit, *tout);
          return illegal();
        }
        if ((s.tn - *tout) * s.h >= 0) {
          intdy_(s, *tout, 0, yh, s.nyh, y, &iflag);
          if (iflag != 0)
            return intdyTrouble();
          *t = *tout;
          return normalReturn();
        }
      }
      if (nearTcrit(*istate == 2))
        return returnAtTn();
      break;
    }
  }

  // The main loop: one step per pass until the task is done.
  for (;;) {
    if (!skipWeights) {
      if (s.nst - s.nslast >= s.mxstep) {
        message("lsode--  at current t (=r1), mxstep (=i1) steps   ", 201);
        message("      taken on this call before reaching tout     ", 201, 1, s.mxstep, 0, 1, s.tn);
        return errorReturn(-1);
      }
      int bad = 0;
      if (!loadWeights(&bad)) {
        message("lsode--  at t (=r1), ewt(i1) has become r2 .le. 0.", 202, 1, bad + 1, 0, 2, s.tn, ewt[bad]);
        return errorReturn(-6);
      }
    }
    skipWeights = false;
    // Asked accuracy against the precision of the machine.
    double tolsf = s.uround * vnorm_(s.n, yh, ewt);
    if (tolsf > 1) {
      tolsf *= 2;
      rwork[13] = tolsf;
      if (s.nst == 0) {
        message("lsode--  at start of problem, too much accuracy   ", 26);
        message("      requested for precision of machine..  see tolsf (=r1) ", 26, 0, 0, 0, 1, tolsf);
        return illegal();
      }
      message("lsode--  at t (=r1), too much accuracy requested  ", 203);
      message("      for precision of machine..  see tolsf (=r2) ", 203, 0, 0, 0, 2, s.tn, tolsf);
      return errorReturn(-2);
    }
    if (s.tn + s.h == s.tn) {
      ++s.nhnil;
      if (s.nhnil <= s.mxhnil) {
        message("lsode--  warning..internal t (=r1) and h (=r2) are", 101);
        message("      such that in the machine, t + h = t on the next step  ", 101);
        message("      (h = step size). solver will continue anyway", 101, 0, 0, 0, 2, s.tn, s.h);
        if (s.nhnil == s.mxhnil) {
          message("lsode--  above warning has been issued i1 times.  ", 102, 1, s.mxhnil);
          message("      it will not be issued again for this problem", 102);
        }
      }
    }

    stode_(s, neq, y, yh, s.nyh, ewt, savf, acor, wm, iwm, f, jac, ipar, rpar);

    if (s.kflag != 0) {
      if (s.kflag == -1) {
        message("lsode--  at t(=r1) and step size h(=r2), the error", 204);
        message("      test failed repeatedly or with abs(h) = hmin", 204, 0, 0, 0, 2, s.tn, s.h);
        *istate = -4;
      } else {
        message("lsode--  at t (=r1) and step size h (=r2), the    ", 205);
        message("      corrector convergence failed repeatedly     ", 205);
        message("      or with abs(h) = hmin   ", 205, 0, 0, 0, 2, s.tn, s.h);
        *istate = -5;
      }
      // The component with the largest weighted local error.
      double big = 0;
      int imxer = 1;
      for (int i = 0; i < s.n; ++i) {
        double size = std::abs(acor[i] * ewt[i]);
        if (size > big) {
          big = size;
          imxer = i + 1;
        }
      }
      iwork[15] = imxer;
      return errorReturn(*istate);
    }

    s.init = 1;
    switch (*itask) {
    case 1:
      if ((s.tn - *tout) * s.h < 0)
        continue;
      return returnAtTout();
    case 2: return returnAtTn();
    case 3:
      if ((s.tn - *tout) * s.h >= 0)
        return returnAtTn();
      continue;
    case 4:
      if ((s.tn - *tout) * s.h >= 0)
        return returnAtTout();
      if (nearTcrit(true))
        return returnAtTn();
      continue;
    case 5: {
      double hmx = std::abs(s.tn) + std::abs(s.h);
      ihit = std::abs(s.tn - tcrit) <= 100 * s.uround * hmx;
      return returnAtTn();
    }
    }
  }
}

void lsode_(lsode_f_t f, int* neq, double* y, double* t, double* tout, int* itol, double* rtol, double* atol,
            int* itask, int* istate, int* iopt, double* rwork, int* lrw, int* iwork, int* liw, lsode_jac_t jac,
            int* mf, int* ipar, double* rpar) {
  lsode3::lsode(ls0001_, f, neq, y, t, tout, itol, rtol, atol, itask, istate, iopt, rwork, lrw, iwork, liw, jac, mf,
                ipar, rpar);
}
