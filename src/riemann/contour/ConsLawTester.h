#pragma once
// The jet tester applied to one field of a conservation law (accumulation,
// flux or viscosity, as the FieldMode says), at a point or over a grid.
// The user's derivative order is tested as is for the accumulation and
// the flux, and one higher for the viscosity matrix, which stands in the
// Jacobian slot of the law seen as a jet: user order 0 compares dB with
// differences of B; user order 1 asks for an order the tester does not
// have and gives no new values.
#include <cstddef>

#include "numerics/conslaw/ConsLaw.h"
#include "riemann/contour/ConsLawToJet.h"
#include "riemann/contour/JetTester.h"
#include "riemann/contour/OrderCell.h"

template <std::size_t N>
class ConsLawTester;

template <>
class ConsLawTester<2> : private OrderCell, public ConsLawToJet<2>, public JetTester<2, 2> {
public:
  // The point form (steps h, h/2, h/4 at testPoint()).
  ConsLawTester(ConsLaw<2> const& law, FiniteDifference const& rule, VecMat::FixedVector<double, 2> const& h,
                unsigned const& order, FieldMode const& fieldMode, MatrixEntry const& matrixEntry,
                TensorEntry const& tensorEntry);
  // The grid form.
  ConsLawTester(ConsLaw<2> const& law, FiniteDifference const& rule, Grid<2> const& grid, unsigned const& order,
                FieldMode const& fieldMode, MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry);

  void make() override;

  // The order the tester part uses at the last make.
  unsigned testerOrder() const { return orderCell_; }

private:
  unsigned const& userOrder_;
};
