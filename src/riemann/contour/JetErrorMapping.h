#pragma once
// The error of one analytic derivative entry of a jet against a finite
// difference, as a scalar field of the point: with order 0 the entry
// (i, j) of the Jacobian against the rule applied to component i along
// axis j; with order 1 the second derivative d2 y_i / dx_j dx_k against
// the rule applied to the Jacobian entry (i, j) along axis k. The value is
// |analytic - difference| less a reference error (0 until
// `collect_reference_error`), so that a field of errors can be shown
// relative to the error at one point.
//
// The entry indices come from the MatrixEntry ((1,1), (1,2), (2,1), (2,2)
// are 0 to 3: i = e >> 1, j = e & 1) and the TensorEntry ((1,1,1) to
// (2,2,2) are 0 to 7, the last index fastest: i = e >> 2, j = (e >> 1) & 1,
// k = e & 1); they and the order are captured by `zero_reference_error`.
// An order other than 0 or 1 gives no value: the output is left unchanged.
//
// Evaluation only reads the mapping (the error flows call it from several
// threads); the two reference-error operations write it and run on the
// command thread.
#include <cstddef>
#include <cstdint>

#include "concept/Jet.h"
#include "riemann/contour/FiniteDifference.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t M>
class JetErrorMapping;

template <>
class JetErrorMapping<2, 2> : public Jet<2, 1> {
public:
  using Jet<2, 1>::evaluate;

  // Keeps every reference and captures the current entries and order.
  JetErrorMapping(Jet<2, 2> const& jet, FiniteDifference const& rule, VecMat::FixedVector<double, 2> const& h,
                  unsigned const& order, MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry);

  // The value only, whatever the order asked for.
  void evaluate(DVecM& out, Jacobian& Dout, Hessians& D2out, DVecN const& x, unsigned order) const override;

  // Reference error 0; the indices and the order taken from the settings.
  void zero_reference_error();
  // Then the reference error becomes the error at x.
  void collect_reference_error(DVecN const& x);

  double reference_error() const { return referenceError_; }
  std::uint64_t i() const { return i_; }
  std::uint64_t j() const { return j_; }
  std::uint64_t k() const { return k_; }
  unsigned captured_order() const { return capturedOrder_; }

private:
  Jet<2, 2> const& jet_;
  FiniteDifference const& rule_;
  VecMat::FixedVector<double, 2> const& h_;
  unsigned const& order_;
  MatrixEntry const& matrixEntry_;
  TensorEntry const& tensorEntry_;
  double referenceError_ = 0.0;
  std::uint64_t i_ = 0;
  std::uint64_t j_ = 0;
  std::uint64_t k_ = 0;
  unsigned capturedOrder_ = 0;
};
