/*
 * Fills the sign-change scan with inflection values on the product of state and angle grid, and
 * passes it to the contour solver to obtain polylines. fillGridMap() tabulates the directions
 * first and then runs the rows in parallel; each row handles only nodes with its own first index
 * and just reads the tables.
 */
#include "loci/InflectionScan.h"

#include <cmath>
#include <memory>
#include <vector>

#include "helia/ParallelLoop.h"
#include "loci/InflectionJet.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Exclusion.h"

void InflectionScan::fillGridMap() {
  Grid<3> const& grid = grid_;
  Shape const shape = grid.shape_;
  if (shape == Shape::Outside) return;
  auto const n = grid.n_points();
  bool const tri = shape == Shape::Triangular || shape == Shape::Tetragonal;
  bool const tet = shape == Shape::Tetragonal;
  bool const trivial = law_.isAccumulationTrivial();
  // The directions of the angle axis, once per angle.
  std::vector<double> cosines(n[2]), sines(n[2]);
  // The state indices stay 0 here because the angle of a node depends on its third index alone.
  for (unsigned long k = 0; k < n[2]; ++k) {
    Grid<3>::GPoint node{};
    node[2] = k;
    double const theta = 3.141592653589793 * grid.local_coords(node)[2];
    cosines[k] = std::cos(theta);
    sines[k] = std::sin(theta);
  }
  // A row evaluates the law with its Hessians once per state node (about a
  // microsecond) and the inflection values once per angle (some tens of
  // nanoseconds).
  double const rowCost = static_cast<double>(n[1]) * (1000.0 + 30.0 * static_cast<double>(n[2]));
  // The cost is in nanoseconds and counts a full row, even where the shape cuts it short: n[1] =
  // 100 and n[2] = 50 give 100 * (1000 + 1500) = 250000.
  ParallelLoop::run(0, static_cast<long>(n[0]), rowCost, [&](long i) {
    Grid<3>::GPoint node;
    node[0] = static_cast<unsigned long>(i);
    unsigned long const J = tri ? gridmaps::bounded(n[1], node[0]) : n[1];
    for (node[1] = 0; node[1] < J; ++node[1]) {
      node[2] = 0;
      auto const x = grid.local_coords(node);
      ConsLaw<2>::DVec G, F;
      ConsLaw<2>::DMat DG, DF;
      ConsLaw<2>::Hessians D2G, D2F;
      law_.evaluate(G, DG, D2G, F, DF, D2F, VecMat::makeVector(x[0], x[1]), 2);
      // On a tetragonal grid the end of the column depends on the sum of both state indices, so it
      // is found anew for each state node.
      unsigned long const K = tet ? gridmaps::bounded(n[2], node[0] + node[1]) : n[2];
      for (node[2] = 0; node[2] < K; ++node[2]) {
        InflectionJet::values(DG, DF, D2G, D2F, trivial, cosines[node[2]], sines[node[2]], gridMap_.f(node));
      }
    }
  });
}

std::list<std::list<ConsPoint<3>>> inflectionContour(ConsLaw<2> const& law, Grid<2> const& stateGrid,
                                                     Grid<1> const& angleGrid, ParallelMode mode) {
  // Grid, exclusion and jet are declared before the contour, so they are destroyed after it and
  // the references held by the scan stay valid throughout.
  Grid<3> const product = product_grid(stateGrid, angleGrid);
  NullExclusion<3> const exclusion;
  InflectionJet const jet(law);
  ContourBasic<3> contour(jet, std::make_unique<InflectionScan>(law, product, exclusion), CurveType::Inflection,
                          mode);
  return std::move(contour.polylines());
}
