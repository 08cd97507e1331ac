#pragma once
// LSODE, the Livermore solver for ordinary differential equations
// y' = f(t, y): variable-order, variable-step Adams methods (orders 1 to 12)
// with functional or chord-Newton iteration for non-stiff problems, and
// backward differentiation formulas (orders 1 to 5) with chord-Newton
// iteration for stiff ones. The solution is carried as a Nordsieck history
// array z_j = h^j y^(j) / j!, j = 0..q.
//
// The calling conventions are the published ones (ISTATE, ITASK, IOPT, ITOL,
// MF, the layouts of RWORK and IWORK with their optional inputs and
// outputs), with every argument by reference and two pass-through arguments
// at the end: an integer array and a double array that the integrator never
// reads and hands unchanged to every call of F and JAC:
//
//   F(NEQ, T, Y, YDOT, IPAR, RPAR)
//   JAC(NEQ, T, Y, ML, MU, PD, NROWPD, IPAR, RPAR)
//
// MF = 10 * METH + MITER: METH 1 Adams, 2 BDF; MITER 0 functional iteration,
// 1 user full Jacobian, 2 difference-quotient full Jacobian, 3 diagonal
// approximation, 4 user banded Jacobian, 5 difference-quotient banded
// Jacobian (half-widths ML = IWORK(1), MU = IWORK(2)).
//
// Work-array sizes: LRW >= 20 + NYH (MAXORD + 1) + 3 NEQ + LWM with
// LWM = 0, NEQ^2 + 2, NEQ + 2 or (2 ML + MU + 1) NEQ + 2 for MITER 0, 1-2, 3
// and 4-5; LIW >= 20 (MITER 0 and 3) or 20 + NEQ.
//
// Only `lsode_`, `xsetun_` and `xsetf_` are exported with plain linkage; the
// other routines of the integrator (including its private BLAS and LINPACK
// routines, whose names would otherwise replace the system BLAS for the
// whole process) stay inside the library. The message and machine-constant
// routines are reachable from C++ through the namespace `lsode3`.
//
// State: `lsode_` keeps its history between calls in one process-wide
// record, as the published interface has it, so that only one problem can be
// continued at a time through it. `lsode3::lsode` takes the record from its
// caller instead, so that every owner of a record (each ODE back end) may
// integrate its own problem independently of all others, on its own thread.
// The message flag and output unit are process-wide in either case.
#include <cstdint>
#include <string>

extern "C" {

// The right-hand side and the Jacobian, in the calling convention above.
using lsode_f_t = void (*)(int* neq, double* t, double* y, double* ydot, int* ipar, double* rpar);
using lsode_jac_t = void (*)(int* neq, double* t, double* y, int* ml, int* mu, double* pd, int* nrowpd, int* ipar,
                             double* rpar);

// The driver, with the published arguments and meaning, and the two
// pass-through arguments.
void lsode_(lsode_f_t f, int* neq, double* y, double* t, double* tout, int* itol, double* rtol, double* atol,
            int* itask, int* istate, int* iopt, double* rwork, int* lrw, int* iwork, int* liw, lsode_jac_t jac,
            int* mf, int* ipar, double* rpar);

// Output unit of messages: 6 is standard output, every other unit (0 in
// particular) standard error.
void xsetun_(int* lun);
// Message flag: 0 silences the messages, any other value lets them print.
void xsetf_(int* mflag);
}

namespace lsode3 {

// The integrator's scalars between two calls of one problem: method
// coefficients, step size, order, counters and the positions of the arrays
// inside RWORK. A value-initialised record (`Common{}`) is a record that has
// never started a problem.
struct Common {
  double conit, crate, el[13], elco[12][13], hold, rmax, tesco[12][3], ccmax, el0, h, hmin, hmxi, hu, rc, tn,
      uround;
  std::int32_t illin, init, lyh, lewt, lacor, lsavf, lwm, liwm, mxstep, mxhnil, nhnil, ntrep, nslast, nyh, ialth,
      ipup, lmax, meo, nslp;
  std::int32_t icf, ierpj, iersl, jcur, jstart, kflag, l, meth, miter, maxord, maxcor, msbp, mxncf, n, nq, nst,
      nfe, nje, nqu;
};

// `lsode_` on the caller's record instead of the process-wide one.
void lsode(Common& state, lsode_f_t f, int* neq, double* y, double* t, double* tout, int* itol, double* rtol,
           double* atol, int* itask, int* istate, int* iopt, double* rwork, int* lrw, int* iwork, int* liw,
           lsode_jac_t jac, int* mf, int* ipar, double* rpar);

// The message routine `xerrwv_`: when the message flag is on, writes the
// first min(nmes, 60) characters of msg and, after it, ni (0 to 2) integers
// and nr (0 to 2) reals in their fixed formats. It always returns, whatever
// the level (a level-2 message of LSODE makes it return a failure instead).
void xerrwv(char const* msg, int nmes, int nerr, int level, int ni, int i1, int i2, int nr, double r1, double r2);

// The machine constants `d1mchn_` of IEEE double arithmetic: 1 the smallest
// normalised magnitude, 2 the largest magnitude, 3 the smallest and 4 the
// largest relative spacing, 5 log10(2). Any other index writes
// " d1mchn - i out of bounds" and the index to standard output and yields
// NaN.
double d1mchn(int i);

// A real in the messages' fixed format: 21 columns, a mantissa with 13 digits
// after the point and a "D" exponent (0.1234567890123D+01).
std::string formatReal(double r);

} // namespace lsode3
