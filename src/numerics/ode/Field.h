#pragma once
// The right-hand side of an autonomous ODE y' = f(y), where f is the value
// of a jet, presented in the calling conventions of the three families of
// back ends: LSODE's routines, CVODE's callbacks and Boost.Odeint's
// function objects.
//
// A field holds its jet by reference; the concrete fields (rarefaction and
// viscous-profile fields) own their jet together with a Field member built
// over it.
//
// No exception leaves a CVODE callback: an exception from the jet is written
// to standard error ("ERROR: ", the function, the exception's run-time type
// and message) and the callback returns CVODE's code for an unrecoverable
// failure, so that CVode itself returns with an error.
#include <cstddef>

#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>
#include <sundials/sundials_types.h>

#include "concept/Jet.h"
#include "numerics/basics/Domain.h"

template <std::size_t N>
class Field {
public:
  using DVecN = VecMat::FixedVector<double, N>;
  using JetN = Jet<N, N>;
  using DMatN = VecMat::FixedMatrix<double, N, N>;

  // LSODE's conventions, every argument by reference: the count of
  // equations, the time, the state, the output; then the two pass-through
  // arguments, of which the integer one carries the Field itself.
  using LSODERhsFn = void (*)(int* neq, double* t, double* y, double* ydot, int* user, double* rpar);
  using LSODEJacFn = void (*)(int* neq, double* t, double* y, int* ml, int* mu, double* pd, int* nrowpd, int* user,
                              double* rpar);
  // CVODE's conventions (the user data is the Field).
  using CVRhsFn = int (*)(sunrealtype t, N_Vector y, N_Vector ydot, void* user_data);
  using CVLsJacFn = int (*)(sunrealtype t, N_Vector y, N_Vector fy, SUNMatrix J, void* user_data, N_Vector tmp1,
                            N_Vector tmp2, N_Vector tmp3);

  explicit Field(JetN const& jet) : jet_(jet) {}
  virtual ~Field() = default;

  JetN const& jet() const { return jet_; }
  // Whether the jet supplies first derivatives.
  bool hasJacobian() const { return jet_.max_order > 0; }

  LSODERhsFn rhs() const { return &mainFunction; }
  // The Jacobian routine when the jet has derivatives, else null.
  LSODEJacFn jacobianRHSfunction() const { return hasJacobian() ? &mainJacobian : nullptr; }
  CVRhsFn cvRhsFn() const { return &field_CVRhsFn; }
  CVLsJacFn cvLsJacFn() const { return &field_CVLsJacFn; }

  // ydot = f(y).
  static void mainFunction(int* neq, double* t, double* y, double* ydot, int* user, double* rpar);
  // pd = df/dy by columns: pd[i + j * nrowpd] = dfi/dyj.
  static void mainJacobian(int* neq, double* t, double* y, int* ml, int* mu, double* pd, int* nrowpd, int* user,
                           double* rpar);
  // ydot = f(y); returns 0, or -1 when the jet throws.
  static int field_CVRhsFn(sunrealtype t, N_Vector y, N_Vector ydot, void* user_data);
  // J(i, j) = dfi/dyj in the dense matrix; returns 0, or -1 when the jet
  // throws (it gives no derivatives, for example).
  static int field_CVLsJacFn(sunrealtype t, N_Vector y, N_Vector fy, SUNMatrix J, void* user_data, N_Vector tmp1,
                             N_Vector tmp2, N_Vector tmp3);

  // The system of the Runge-Kutta and Rosenbrock steppers: dxdt = f(x)
  // inside the domain and 0 outside it, so that an orbit stands still once
  // it has left the domain.
  class SystemRHSfunction {
  public:
    SystemRHSfunction(Domain<N> const& domain, JetN const& jet) : domain_(domain), jet_(jet) {}
    void operator()(DVecN const& x, DVecN& dxdt, double t) const;

  private:
    Domain<N> const& domain_;
    JetN const& jet_;
  };

  // Its Jacobian: J(i, j) = dfi/dxj, dfdt = 0 (the ODE is autonomous).
  // It does not look at the domain.
  class SystemJacobian {
  public:
    explicit SystemJacobian(JetN const& jet) : jet_(jet) {}
    void operator()(DVecN const& x, DMatN& J, double t, DVecN& dfdt) const;

  private:
    JetN const& jet_;
  };

private:
  JetN const& jet_;
};

extern template class Field<2>;
