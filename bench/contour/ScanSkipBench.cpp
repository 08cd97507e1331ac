// The 4-D sign-change scan of the double sonic locus of the three-phase law
// (defaults; Fast on the left, Slow on the right) on the saturation
// triangle, n x n on either side, split into 2 x 2 parts per side as the
// locus splits it: for each of the 16 pairs of parts the product map is
// filled once, then scanned by SignChanges (which skips the blocks of cubes
// in which a component keeps one strict sign) and by the plain cube-by-cube
// scan written out here (every cube's 16 corners, as the scan did before
// the blocks). Both run on one thread; each time is the best of three, in
// processor time, summed over the pairs. The two must record the same
// cubes in the same order (the exit status is 1 otherwise).
//
// Printed: the processor time of each scan, the ratio skipping / plain, and
// that of make (the fills and the scan with skipping, run once), which shows
// what the scan's share of the locus is.
// Options: the grid sizes n (default 65 127).
#include <cstdio>
#include <cstdlib>
#include <list>
#include <vector>

#include "BestOf.h"
#include "helia/ParallelLoop.h"
#include "TamsinConsLaw.h"
#include "loci/DoubleSonicExpression.h"
#include "numerics/basics/Subdivision.h"
#include "riemann/contour/Nearby4CubesExclusion.h"
#include "riemann/contour/SignChanges.h"
#include "riemann/contour/SignChangesBasic.h"
#include "riemann/expression/EquationSpeed.h"

namespace {

using Scan = SignChanges<4, 2, 5, 5>;
using Cube = Scan::Cube;

// The scan without blocks: every cube below the triangles' anti-diagonals
// that the exclusion leaves, recorded when all three components change
// sign over its corners, in row-major order.
std::list<Cube> plainScan(Scan const& scan, Grid<4> const& product, Grid<2> const& leftPart, Grid<2> const& rightPart,
                          Exclusion<4> const& exclusion) {
  std::list<Cube> cubes;
  if (leftPart.shape_ == Shape::Outside || rightPart.shape_ == Shape::Outside) return cubes;
  bool const leftTri = leftPart.shape_ == Shape::Triangular, rightTri = rightPart.shape_ == Shape::Triangular;
  auto const& map = scan.gridMap();
  auto const n = product.n_points();
  auto const offsets = product.offsets();
  Cube cube;
  for (unsigned long i = 1; i < n[0]; ++i) {
    cube[0] = i - 1;
    for (unsigned long j = 1; j < (leftTri ? gridmaps::bounded(n[1], i) : n[1]); ++j) {
      cube[1] = j - 1;
      for (unsigned long k = 1; k < n[2]; ++k) {
        cube[2] = k - 1;
        for (unsigned long l = 1; l < (rightTri ? gridmaps::bounded(n[3], k) : n[3]); ++l) {
          cube[3] = l - 1;
          if (exclusion.exclude(cube)) continue;
          VecMat::FixedVector<double, 3> const* corners[16];
          gather_corners<4>(map, cube, corners);
          if (!all_components_change_sign<3, 16>(corners)) continue;
          Cube global = cube;
          for (std::size_t d = 0; d < 4; ++d) global[d] += offsets[d];
          cubes.push_back(global);
        }
      }
    }
  }
  return cubes;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<unsigned long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::strtoul(argv[a], nullptr, 10));
  if (sizes.empty()) sizes = {65, 127};
  TamsinConsLaw const law;
  EquationSpeed<2> const left(law, Family::Fast), right(law, Family::Slow);
  DoubleSonicExpression const expression;
  ParallelLoop::ThreadCount const one(1);
  bool same = true;
  std::printf("%5s %8s %16s %18s %18s %16s\n", "n", "cubes", "plain [ms cpu]", "skipping [ms cpu]", "skipping / plain",
              "make [ms cpu]");
  for (unsigned long const n : sizes) {
    Grid<2> const grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
                       VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul));
    using Part = VecMat::FixedVector<unsigned long, 2>;
    Subdivision<2> const parts(grid, Part(2ul));
    double plainMs = 0, skippingMs = 0, makeMs = 0;
    std::size_t cubes = 0;
    for (unsigned long p = 0; p < 4; ++p)
      for (unsigned long q = 0; q < 4; ++q) {
        Grid<2> const leftPart = parts.subdomain(VecMat::makeVector(p / 2, p % 2));
        Grid<2> const rightPart = parts.subdomain(VecMat::makeVector(q / 2, q % 2));
        Grid<4> const product = product_grid(leftPart, rightPart);
        Nearby4CubesExclusion const exclusion(leftPart, rightPart, 2.0);
        Scan scan(product, leftPart, rightPart, left, right, expression, exclusion);
        makeMs += bestProcessorTimeOf(1, [&] { scan.make(); });
        std::list<Cube> plain;
        plainMs += bestProcessorTimeOf(3, [&] { plain = plainScan(scan, product, leftPart, rightPart, exclusion); });
        skippingMs += bestProcessorTimeOf(3, [&] {
          scan.cubes_.clear();
          scan.search_for_sign_changes();
        });
        same = same && plain == scan.cubes_;
        cubes += plain.size();
      }
    std::printf("%5lu %8zu %16.1f %18.1f %18.3f %16.1f\n", n, cubes, plainMs, skippingMs, skippingMs / plainMs,
                makeMs);
    std::fflush(stdout);
  }
  if (!same) std::printf("the two scans recorded different cubes\n");
  return same ? 0 : 1;
}
