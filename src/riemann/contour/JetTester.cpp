/*
 * Evaluates the error of one derivative entry of a jet for a step and its two halvings, then forms
 * the ratios of successive errors. make takes the point form or the grid form, depending on
 * whether grid_ is null. The grid form runs makeForPoint at each interior node, with testPoint_
 * and results_ as working storage, and then overwrites the errors with their averages. geomObj
 * draws what is left in results_, so the scene is empty until a make has succeeded.
 */
#include "riemann/contour/JetTester.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "riemann/contour/JetErrorMapping.h"

namespace {

// The step of the grid form, which has no step vector of its own.
VecMat::FixedVector<double, 2> const& noStep() {
  // Static, so that the reference h_ of a grid tester stays bound to a living object after the
  // constructor returns.
  static VecMat::FixedVector<double, 2> const h;
  return h;
}

constexpr double tiny = 1e-16;

}  // namespace

JetTester<2, 2>::JetTester(Jet<2, 2> const& jet, FiniteDifference const& rule, DVec2 const& h, unsigned const& order,
                           MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry)
    : jet_(jet), rule_(rule), order_(order), matrixEntry_(matrixEntry), tensorEntry_(tensorEntry), grid_(nullptr),
      h_(h) {}

JetTester<2, 2>::JetTester(Jet<2, 2> const& jet, FiniteDifference const& rule, Grid<2> const& grid,
                           unsigned const& order, MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry)
    : jet_(jet), rule_(rule), order_(order), matrixEntry_(matrixEntry), tensorEntry_(tensorEntry), grid_(&grid),
      h_(noStep()) {}

void JetTester<2, 2>::setRatios() {
  // Errors 0.04, 0.01 and 0.0025 give the ratios 4 and 4, which is order 2; a NaN divisor fails
  // the comparison and gives 0.
  results_[3][0] = results_[1][0] > tiny ? results_[0][0] / results_[1][0] : 0.0;
  results_[4][0] = results_[2][0] > tiny ? results_[1][0] / results_[2][0] : 0.0;
}

void JetTester<2, 2>::makeForPoint(DVec2 const& h) {
  DVec2 step;
  JetErrorMapping<2, 2> mapping(jet_, rule_, step, order_, matrixEntry_, tensorEntry_);
  mapping.zero_reference_error();
  results_.resize(5);
  double factor = 1.0;
  for (std::size_t m = 0; m < 3; ++m, factor *= 0.5) {
    step = factor * h;
    mapping.evaluate(results_[m], testPoint_);
  }
  setRatios();
}

double JetTester<2, 2>::getGridStepSize() const {
  DVec2 spacing;
  for (std::size_t a = 0; a < 2; ++a)
    spacing[a] = (grid_->upper()[a] - grid_->lower()[a]) / static_cast<double>(grid_->n_points()[a] - 1);
  double widest = 0.0;
  // Offsets count by magnitude, whatever their sign. With a spacing of 0.1 and a widest offset of
  // 2 the step becomes 0.05.
  for (double s : rule_.relativeStepSizes()) widest = std::max(widest, std::fabs(s));
  if (widest > tiny) spacing /= widest;
  return std::min(std::fabs(spacing[0]), std::fabs(spacing[1]));
}

void JetTester<2, 2>::accountDifference(VecMat::FixedVector<unsigned long, 2> const& node, DVec2 const& h,
                                        VecMat::FixedVector<double, 3>& sums) {
  testPoint_ = grid_->local_coords(node);
  makeForPoint(h);
  for (std::size_t m = 0; m < 3; ++m) sums[m] += results_[m][0];
}

std::size_t JetTester<2, 2>::getAverageDifferences(DVec2 const& h) {
  unsigned long const n0 = grid_->n_points()[0], n1 = grid_->n_points()[1];
  bool const triangular = grid_->shape() == Shape::Triangular;
  VecMat::FixedVector<double, 3> sums;
  std::size_t count = 0;
  for (unsigned long i0 = 1; i0 + 1 < n0; ++i0) {
    // Interior nodes: i1 from 1 to n1 - 2, below the hypotenuse for a
    // triangle (i1 <= n1 - 2 - i0).
    unsigned long const end = triangular ? (n1 >= 2 + i0 ? n1 - 1 - i0 : 0) : n1 - 1;
    // On a triangular 5 by 5 grid, i0 = 1 gives end 3, i0 = 2 gives 2 and i0 = 3 gives 1, so 2 + 1
    // + 0 = 3 nodes are summed.
    for (unsigned long i1 = 1; i1 < end; ++i1) {
      accountDifference(VecMat::makeVector(i0, i1), h, sums);
      ++count;
    }
  }
  if (count == 0) return 0;
  // The errors of the last node still stand in results_ and are replaced here; the ratios are then
  // those of the averages, not averages of the nodes' ratios.
  for (std::size_t m = 0; m < 3; ++m) results_[m][0] = sums[m] / static_cast<double>(count);
  setRatios();
  return count;
}

bool JetTester<2, 2>::makeForGrid() {
  double const step = getGridStepSize();
  return getAverageDifferences(DVec2(step)) > 0;
}

void JetTester<2, 2>::make() {
  if (grid_ == nullptr) {
    makeForPoint(h_);
    return;
  }
  unsigned long const n0 = grid_->n_points()[0], n1 = grid_->n_points()[1];
  // The point counts are tested first, because getGridStepSize divides by the count less one.
  if (n0 <= 2 || n1 <= 2 || !makeForGrid()) {
    // Nothing to average over: nothing to show either.
    results_.clear();
    std::cerr << "JetTester<N, M>::make(): not enough grid points\n";
    return;
  }
  // The node loop left testPoint_ at the last node visited; the text is to be drawn at the middle
  // node instead.
  testPoint_ = grid_->local_coords(VecMat::makeVector(n0 / 2, n1 / 2));
}

plenar::GeomObj JetTester<2, 2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (results_.size() < 5) return scene;
  std::ostringstream errors, ratios;
  errors << results_[0][0] << " >> " << results_[1][0] << " >> " << results_[2][0];
  ratios << results_[3][0] << " or " << results_[4][0];
  plenar::Text above(space, errors.str(), plenar::Text::defaultSize(), plenar::Graphics::Above);
  plenar::Text below(space, ratios.str(), plenar::Text::defaultSize(), plenar::Graphics::Below);
  for (plenar::Text* t : {&above, &below}) {
    t->origin(0) = testPoint_[0];
    t->origin(1) = testPoint_[1];
    scene.add(*t);
  }
  return scene;
}
