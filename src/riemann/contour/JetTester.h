#pragma once
// Checks one derivative entry of a jet against finite differences for the
// steps h, h/2 and h/4, at one point (the point form) or averaged over the
// interior nodes of a grid (the grid form, with the grid spacing as step).
// The results are E(h), E(h/2), E(h/4) and the ratios E(h)/E(h/2) and
// E(h/2)/E(h/4): a ratio near 2^p shows agreement of order p (the rule's
// order for a right derivative), a ratio near 1 with errors that do not
// shrink shows a wrong derivative. The picture is the errors above and the
// ratios below the test point.
//
// A grid with 2 or fewer points along an axis, or without an interior node
// (a small Triangular grid), cannot be tested: `make` writes
// "JetTester<N, M>::make(): not enough grid points" on standard error and
// the tester has nothing to show until the next successful `make`.
#include <cstddef>
#include <vector>

#include "concept/Jet.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "results/Result.h"
#include "riemann/contour/FiniteDifference.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t M>
class JetTester;

template <>
class JetTester<2, 2> : public Result {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  // The point form: tests at testPoint() with the steps h, h/2, h/4.
  JetTester(Jet<2, 2> const& jet, FiniteDifference const& rule, DVec2 const& h, unsigned const& order,
            MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry);
  // The grid form: averages over the grid's interior nodes.
  JetTester(Jet<2, 2> const& jet, FiniteDifference const& rule, Grid<2> const& grid, unsigned const& order,
            MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry);

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The five results at testPoint() with the steps h, h/2, h/4.
  void makeForPoint(DVec2 const& h);
  // The averages over the interior nodes; false (nothing changed) when the
  // grid has no interior node.
  bool makeForGrid();
  // The grid spacing divided by the widest stencil offset, so that the
  // widest stencil point of a node lands on a neighbouring node; the
  // smaller of the two axes.
  double getGridStepSize() const;
  // Sums the three errors over the interior nodes and averages them;
  // returns the number of nodes (0: nothing changed).
  std::size_t getAverageDifferences(DVec2 const& h);
  // One interior node: its errors added to the sums.
  void accountDifference(VecMat::FixedVector<unsigned long, 2> const& node, DVec2 const& h,
                         VecMat::FixedVector<double, 3>& sums);

  // E(h), E(h/2), E(h/4), ratio 1, ratio 2 (empty before the first make
  // and after a make that could not test).
  std::vector<VecMat::FixedVector<double, 1>> const& results() const { return results_; }
  DVec2& testPoint() { return testPoint_; }
  DVec2 const& testPoint() const { return testPoint_; }

private:
  // The two ratios from the three errors: 0 where the divisor is 1e-16 or
  // below.
  void setRatios();

  Jet<2, 2> const& jet_;
  FiniteDifference const& rule_;
  unsigned const& order_;
  MatrixEntry const& matrixEntry_;
  TensorEntry const& tensorEntry_;
  Grid<2> const* grid_;
  DVec2 const& h_;
  std::vector<VecMat::FixedVector<double, 1>> results_;
  DVec2 testPoint_;
};
