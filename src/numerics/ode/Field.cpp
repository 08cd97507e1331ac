/*
 * Evaluates the jet and copies its value or first derivatives into the storage each ODE back end
 * hands over. The static callbacks have no object of their own, so they recover the Field from the
 * user argument and reach the jet through it; the two function objects hold a reference to the jet
 * instead. Both CVODE callbacks run their whole body inside guarded, which turns an exception into
 * a return code. With the field debug channel on, results are also traced to standard error.
 */
#include "numerics/ode/Field.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <typeinfo>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "helia/Debug.h"
#include "helia/ExceptionText.h"
#include "helia/ErrorLines.h"
#include "numerics/NumericsChannels.h"

namespace {

// The "Field" trace of a value: time, state and field, one line each.
template <std::size_t N>
void traceValue(double t, VecMat::FixedVector<double, N> const& y, VecMat::FixedVector<double, N> const& f) {
  std::ostringstream os;
  os << "t: " << t << "\ny: " << y << "\nf: " << f << '\n';
  std::cerr << os.str();
}

// What a CVODE callback writes before it reports a failure to CVODE.
void reportCallbackFailure(char const* function, std::exception const* e) {
  std::ostringstream os;
  os << function << ": ";
  if (e)
    os << describe(*e);
  else
    os << "unknown exception";
  os << '\n';
  ErrorLines::error(os.str());
}

// CVODE's return for a callback that failed and cannot recover.
constexpr int unrecoverable = -1;

// Runs the body of a CVODE callback: 0 when it returns, the failure code
// after the report when it throws.
template <class Body>
int guarded(char const* function, Body&& body) {
  // Both handlers fall through to the final return. A negative code makes CVODE give up, whereas a
  // positive one would make it retry with a smaller step.
  try {
    body();
    return 0;
  } catch (std::exception const& e) {
    reportCallbackFailure(function, &e);
  } catch (...) {
    // Without a std::exception there is no object to describe, so null selects the "unknown
    // exception" text.
    reportCallbackFailure(function, nullptr);
  }
  return unrecoverable;
}

}  // namespace

template <std::size_t N>
void Field<N>::mainFunction(int*, double* t, double* y, double* ydot, int* user, double*) {
  Field const& field = *reinterpret_cast<Field const*>(user);
  DVecN x(std::span<double const>(y, N));
  DVecN f;
  field.jet_.evaluate(f, x);
  // The output is written only after evaluate has returned, so a throwing jet leaves ydot as it
  // was.
  for (std::size_t i = 0; i < N; ++i) ydot[i] = f[i];
  if (Debug::debugging(NumericsChannels::field)) traceValue(*t, x, f);
}

template <std::size_t N>
void Field<N>::mainJacobian(int*, double*, double* y, int*, int*, double* pd, int* nrowpd, int* user, double*) {
  Field const& field = *reinterpret_cast<Field const*>(user);
  DVecN x(std::span<double const>(y, N));
  DVecN f;
  typename JetN::Jacobian Df;
  typename JetN::Hessians D2f;
  // The last argument asks for first order; D2f has to be passed but is not read afterwards.
  field.jet_.evaluate(f, Df, D2f, x, 1);
  std::size_t const ld = static_cast<std::size_t>(*nrowpd);
  // The stride between columns is the caller's row count, which may exceed N: with N = 2 and
  // *nrowpd = 3, Df(1, 1) goes to pd[1 + 1 * 3] = pd[4], and pd[2] stays untouched.
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t i = 0; i < N; ++i) pd[i + j * ld] = Df(i, j);
  if (Debug::debugging(NumericsChannels::field)) {
    std::ostringstream os;
    os << "df:";
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) os << "\n   ";
      for (std::size_t j = 0; j < N; ++j) os << ' ' << Df(i, j);
    }
    os << '\n';
    std::cerr << os.str();
  }
}

template <std::size_t N>
int Field<N>::field_CVRhsFn(sunrealtype t, N_Vector y, N_Vector ydot, void* user_data) {
  return guarded("Field<N>::field_CVRhsFn()", [&] {
    Field const& field = *static_cast<Field const*>(user_data);
    // The back end's vectors are serial ones (see CVODESolver): their data
    // is read directly, without a call through the vector's operations.
    DVecN x(std::span<double const>(NV_DATA_S(y), N));
    DVecN f;
    field.jet_.evaluate(f, x);
    double* out = NV_DATA_S(ydot);
    for (std::size_t i = 0; i < N; ++i) out[i] = f[i];
    if (Debug::debugging(NumericsChannels::field)) traceValue(t, x, f);
  });
}

template <std::size_t N>
int Field<N>::field_CVLsJacFn(sunrealtype, N_Vector y, N_Vector, SUNMatrix J, void* user_data, N_Vector, N_Vector,
                              N_Vector) {
  return guarded("Field<N>::field_CVLsJacFn()", [&] {
    Field const& field = *static_cast<Field const*>(user_data);
    DVecN x(std::span<double const>(N_VGetArrayPointer(y), N));
    DVecN f;
    typename JetN::Jacobian Df;
    typename JetN::Hessians D2f;
    field.jet_.evaluate(f, Df, D2f, x, 1);
    for (std::size_t j = 0; j < N; ++j) {
      // Taking each column's start from SUNDIALS leaves no stride to compute here.
      sunrealtype* column = SUNDenseMatrix_Column(J, static_cast<sunindextype>(j));
      for (std::size_t i = 0; i < N; ++i) column[i] = Df(i, j);
    }
    if (Debug::debugging(NumericsChannels::field)) {
      std::ostringstream os;
      os << "f: " << f << "\ndf: " << Df << '\n';
      std::cerr << os.str();
    }
  });
}

template <std::size_t N>
void Field<N>::SystemRHSfunction::operator()(DVecN const& x, DVecN& dxdt, double t) const {
  // Returning early means the jet is not evaluated at a state outside the domain, and no trace is
  // written for it.
  if (!domain_.inside(x)) {
    dxdt = 0.0;
    return;
  }
  jet_.evaluate(dxdt, x);
  if (Debug::debugging(NumericsChannels::field)) traceValue(t, x, dxdt);
}

template <std::size_t N>
void Field<N>::SystemJacobian::operator()(DVecN const& x, DMatN& J, double, DVecN& dfdt) const {
  DVecN f;
  typename JetN::Hessians D2f;
  jet_.evaluate(f, J, D2f, x, 1);
  // Rosenbrock steppers read the time derivative too, so it must be set even though f does not
  // depend on t.
  dfdt = 0.0;
  if (Debug::debugging(NumericsChannels::field)) {
    std::ostringstream os;
    os << "df: " << J << '\n';
    std::cerr << os.str();
  }
}

// The member templates are defined in this source file, so another dimension needs its own
// instantiation here beside the matching extern declaration in the header.
template class Field<2>;
