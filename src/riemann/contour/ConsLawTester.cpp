/*
 * Runs the JetTester base on a conservation law that the ConsLawToJet base presents as a jet. The
 * constructors differ only in passing on a step vector or a grid. Both hand the tester orderCell_
 * instead of the caller's order, and make fills that cell before the test runs.
 */
#include "riemann/contour/ConsLawTester.h"

ConsLawTester<2>::ConsLawTester(ConsLaw<2> const& law, FiniteDifference const& rule,
                                VecMat::FixedVector<double, 2> const& h, unsigned const& order,
                                FieldMode const& fieldMode, MatrixEntry const& matrixEntry,
                                TensorEntry const& tensorEntry)
    : ConsLawToJet<2>(law, fieldMode),
      JetTester<2, 2>(static_cast<ConsLawToJet<2> const&>(*this), rule, h, orderCell_, matrixEntry, tensorEntry),
      userOrder_(order) {}

ConsLawTester<2>::ConsLawTester(ConsLaw<2> const& law, FiniteDifference const& rule, Grid<2> const& grid,
                                unsigned const& order, FieldMode const& fieldMode, MatrixEntry const& matrixEntry,
                                TensorEntry const& tensorEntry)
    : ConsLawToJet<2>(law, fieldMode),
      JetTester<2, 2>(static_cast<ConsLawToJet<2> const&>(*this), rule, grid, orderCell_, matrixEntry, tensorEntry),
      userOrder_(order) {}

void ConsLawTester<2>::make() {
  // Viscosity mode tests one order higher, so order 0 becomes 1. The sum goes into a separate
  // cell, leaving userOrder_ unchanged, so repeated calls do not add up.
  orderCell_ = fieldMode() == FieldMode::Viscosity ? userOrder_ + 1 : userOrder_;
  JetTester<2, 2>::make();
}
