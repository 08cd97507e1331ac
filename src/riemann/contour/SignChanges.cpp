#include "riemann/contour/SignChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "loguru.h"
#include "ParallelLoop.h"
#include "riemann/contour/SignChangesBasic.h"

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
SignChanges<N, M, K, L>::SignChanges(Grid<N> const& productGrid, Grid<N - M> const& leftGrid,
                                     Grid<M> const& rightGrid, Mapping<N - M, K> const& leftMap,
                                     Mapping<M, L> const& rightMap, Expression<K, L, N - 1> const& expression,
                                     Exclusion<N> const& exclusion)
    : productGrid_(productGrid),
      leftGrid_(leftGrid),
      rightGrid_(rightGrid),
      leftMap_(leftMap),
      rightMap_(rightMap),
      expression_(expression),
      exclusion_(exclusion),
      gridMap_(productGrid, typename GridMap<N, M, K, L, N - 1>::FilledLater{}) {}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
void SignChanges<N, M, K, L>::make() {
  {
    FilledGridMap<N - M, K> left(leftGrid_, typename FilledGridMap<N - M, K>::FilledLater{});
    left.fill(leftMap_);
    FilledGridMap<M, L> right(rightGrid_, typename FilledGridMap<M, L>::FilledLater{});
    right.fill(rightMap_);
    ruledOut_.clear();
    if (!fillWithinBounds(left, right)) gridMap_.fill(left, right, expression_);
  }
  search_for_sign_changes();
}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
bool SignChanges<N, M, K, L>::cube_has_sign_change(unsigned long a, unsigned long b, unsigned long c,
                                                   unsigned long d, std::size_t component) const
  requires(N == 4)
{
  // The body is discarded for other dimensions as well: clang 14 still
  // instantiates a member whose constraint fails in an explicit
  // instantiation of the class.
  if constexpr (N == 4) {
    CHECK_F(component <= 2, "component index %zu of a 4-D cube", component);
    VecMat::FixedVector<double, 3> const* corners[16];
    gather_corners<4>(gridMap_, VecMat::makeVector(a, b, c, d), corners);  // e0 fastest
    int const s0 = sign_of((*corners[0])[component]);
    for (std::size_t e = 1; e < 16; ++e)
      if (sign_of((*corners[e])[component]) != s0) return true;
  }
  return false;
}

using gridmaps::bounded;

namespace {

// The scan of a product goes by blocks of blockCubes^N cubes. A component
// that has one strict sign at every node of a block (its faces included)
// changes sign in none of the block's cubes, so that no cube of the block is
// recorded: the scan skips the block. The decision reads the node values the
// cube test reads, with the same sign function, so the cubes recorded are
// exactly those of the cube-by-cube scan, in its order. A curve (a surface
// of the 4-D product) crosses few of the blocks; the rest cost one read of a
// component per node instead of 2^N corner reads per cube.
constexpr unsigned long blockCubes = 4;

// Whether component m has the same strict sign at every node from lo to hi
// (inclusive) of a row-major map of D = 3 or 4 axes. Only the nodes the scan
// reads count: on a Triangular left plane (axes 0 and 1) those with
// i + j <= n[1] - 1, on a Triangular right plane of a 4-D product (axes 2
// and 3) those with k + l <= n[3] - 1, for the scan's cubes lie below the
// anti-diagonals. lo is the block's least node in every axis: outside a
// triangle, so is every node of the block, and the block holds no cube of
// the scan.
template <std::size_t D, class Map>
bool keepsOneSign(Map const& map, VecMat::FixedVector<unsigned long, D> const& lo,
                  VecMat::FixedVector<unsigned long, D> const& hi, std::size_t m, bool leftTri, bool rightTri) {
  static_assert(D == 3 || D == 4);
  auto const& n = map.n_points();
  std::size_t stride[D];
  stride[D - 1] = 1;
  for (std::size_t k = D - 1; k-- > 0;) stride[k] = stride[k + 1] * n[k + 1];
  // The largest index along the second axis of a triangle whose first index is x.
  auto const below = [](unsigned long x, unsigned long last, unsigned long n1) {
    return std::min(last, n1 - 1 - std::min(x, n1 - 1));
  };
  if (leftTri && lo[1] > below(lo[0], lo[1], n[1])) return true;
  if constexpr (D == 4)
    if (rightTri && lo[3] > below(lo[2], lo[3], n[3])) return true;
  int const s0 = sign_of(map.value(lo)[m]);
  if (s0 == 0) return false;
  auto const* const base = &map.value(VecMat::FixedVector<unsigned long, D>(0ul));
  // Nodes from to last of the last axis, from the row at offset.
  auto const rowKeeps = [&](std::size_t offset, unsigned long from, unsigned long last) {
    auto const* const row = base + offset;
    for (unsigned long t = from; t <= last; ++t)
      if (sign_of(row[t][m]) != s0) return false;
    return true;
  };
  for (unsigned long i = lo[0]; i <= hi[0]; ++i) {
    unsigned long const J = leftTri ? below(i, hi[1], n[1]) : hi[1];
    for (unsigned long j = lo[1]; j <= J; ++j) {
      std::size_t const offset = i * stride[0] + j * stride[1];
      if constexpr (D == 3) {
        if (!rowKeeps(offset, lo[2], hi[2])) return false;
      } else {
        for (unsigned long k = lo[2]; k <= hi[2]; ++k)
          if (!rowKeeps(offset + k * stride[2], lo[3], rightTri ? below(k, hi[3], n[3]) : hi[3])) return false;
      }
    }
  }
  return true;
}

// The number of blocks along an axis of n nodes.
unsigned long blockCount(unsigned long n) { return n > 1 ? (n - 2) / blockCubes + 1 : 0; }

// The blocks along an axis that hold node x: x / blockCubes, and the one
// before when x is its last node. Gives their number (0, 1 or 2).
int blocksOfNode(unsigned long x, unsigned long blocks, unsigned long (&out)[2]) {
  int count = 0;
  if (x % blockCubes == 0 && x > 0 && (x - 1) / blockCubes < blocks) out[count++] = (x - 1) / blockCubes;
  if (x / blockCubes < blocks) out[count++] = x / blockCubes;
  return count;
}

// Componentwise bounds of node vectors.
template <std::size_t D>
struct Box {
  VecMat::FixedVector<double, D> lo{std::numeric_limits<double>::infinity()};
  VecMat::FixedVector<double, D> hi{-std::numeric_limits<double>::infinity()};
  bool empty = true;
  void add(VecMat::FixedVector<double, D> const& v) {
    empty = false;
    for (std::size_t d = 0; d < D; ++d) {
      lo[d] = std::min(lo[d], v[d]);
      hi[d] = std::max(hi[d], v[d]);
    }
  }
  bool finite() const {
    for (std::size_t d = 0; d < D; ++d)
      if (!std::isfinite(lo[d]) || !std::isfinite(hi[d])) return false;
    return !empty;
  }
};

}  // namespace

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
bool SignChanges<N, M, K, L>::fillWithinBounds(FilledGridMap<N - M, K> const& left, FilledGridMap<M, L> const& right) {
  if constexpr (N != 3) {
    return false;
  } else {
    if (leftGrid_.shape_ == Shape::Outside) return false;
    bool const leftTri = leftGrid_.shape_ == Shape::Triangular;
    auto const n = productGrid_.n_points();
    unsigned long const blocks[3] = {blockCount(n[0]), blockCount(n[1]), blockCount(n[2])};
    if (blocks[0] * blocks[1] * blocks[2] == 0) return false;
    // The node vectors of each block's tile of the state plane (the nodes
    // the scan reads) and of its slab of the parameter axis. A NaN among
    // them leaves the box not finite (std::min and std::max do not see it
    // everywhere), and the block is evaluated.
    auto const nodeRange = [&](unsigned long b, std::size_t axis) {
      return std::pair<unsigned long, unsigned long>{b * blockCubes, std::min(b * blockCubes + blockCubes, n[axis] - 1)};
    };
    std::vector<Box<K>> tiles(blocks[0] * blocks[1]);
    bool nan = false;
    for (unsigned long b0 = 0; b0 < blocks[0]; ++b0)
      for (unsigned long b1 = 0; b1 < blocks[1]; ++b1) {
        Box<K>& tile = tiles[b0 * blocks[1] + b1];
        auto const [i0, i1] = nodeRange(b0, 0);
        auto const [j0, j1] = nodeRange(b1, 1);
        for (unsigned long i = i0; i <= i1; ++i)
          for (unsigned long j = j0; j <= j1 && (!leftTri || i + j <= n[1] - 1); ++j) {
            auto const& v = left.value(VecMat::makeVector(i, j));
            for (std::size_t d = 0; d < K; ++d) nan = nan || std::isnan(v[d]);
            tile.add(v);
          }
      }
    std::vector<Box<L>> slabs(blocks[2]);
    for (unsigned long b2 = 0; b2 < blocks[2]; ++b2) {
      auto const [k0, k1] = nodeRange(b2, 2);
      for (unsigned long k = k0; k <= k1; ++k) {
        VecMat::FixedVector<unsigned long, 1> node;
        node[0] = k;
        auto const& v = right.value(node);
        for (std::size_t d = 0; d < L; ++d) nan = nan || std::isnan(v[d]);
        slabs[b2].add(v);
      }
    }
    if (nan) return false;
    // An expression without bounds says so for any finite boxes (the first
    // tile holds the grid's first node).
    VecMat::FixedVector<double, 2> lo, hi;
    if (!tiles.front().finite() || !slabs.front().finite() ||
        !expression_.bound(lo, hi, tiles.front().lo, tiles.front().hi, slabs.front().lo, slabs.front().hi))
      return false;
    ruledOut_.assign(blocks[0] * blocks[1] * blocks[2], 0);
    for (unsigned long b01 = 0; b01 < blocks[0] * blocks[1]; ++b01)
      for (unsigned long b2 = 0; b2 < blocks[2]; ++b2) {
        Box<K> const& tile = tiles[b01];
        Box<L> const& slab = slabs[b2];
        char& out = ruledOut_[b01 * blocks[2] + b2];
        // A tile without nodes the scan reads holds no cube of the scan.
        if (tile.empty) {
          out = 1;
          continue;
        }
        if (!tile.finite() || !slab.finite() || !expression_.bound(lo, hi, tile.lo, tile.hi, slab.lo, slab.hi))
          continue;
        for (std::size_t m = 0; m < 2; ++m)
          if (lo[m] > 0 || hi[m] < 0) out = 1;
      }
    // The slabs of each tile whose blocks are left in, ascending.
    std::vector<std::vector<unsigned long>> liveSlabs(blocks[0] * blocks[1]);
    std::size_t live = 0;
    for (unsigned long b01 = 0; b01 < blocks[0] * blocks[1]; ++b01)
      for (unsigned long b2 = 0; b2 < blocks[2]; ++b2)
        if (!ruledOut_[b01 * blocks[2] + b2]) {
          liveSlabs[b01].push_back(b2);
          ++live;
        }
    // The nodes of the blocks left in, row by row of the first axis: the
    // expression as GridMap::fill evaluates it, so the values are the same.
    // Some tens of nanoseconds a node, for the (blockCubes + 1)^3 nodes of
    // each block left in, shared out over the rows.
    double const rowCost = 30.0 * double(live) * std::pow(double(blockCubes + 1), 3) / double(n[0]);
    ParallelLoop::run(0, static_cast<long>(n[0]), rowCost, [&](long row) {
      VecMat::FixedVector<unsigned long, 3> node;
      node[0] = static_cast<unsigned long>(row);
      unsigned long rowBlocks[2];
      int const nRowBlocks = blocksOfNode(node[0], blocks[0], rowBlocks);
      unsigned long const J = leftTri ? bounded(n[1], node[0]) : n[1];
      VecMat::FixedVector<unsigned long, 2> a;
      a[0] = node[0];
      VecMat::FixedVector<unsigned long, 1> b;
      std::vector<unsigned long> slabsHere;
      for (node[1] = 0; node[1] < J; ++node[1]) {
        unsigned long columnBlocks[2];
        int const nColumnBlocks = blocksOfNode(node[1], blocks[1], columnBlocks);
        slabsHere.clear();
        for (int r = 0; r < nRowBlocks; ++r)
          for (int c = 0; c < nColumnBlocks; ++c) {
            auto const& live = liveSlabs[rowBlocks[r] * blocks[1] + columnBlocks[c]];
            slabsHere.insert(slabsHere.end(), live.begin(), live.end());
          }
        if (slabsHere.empty()) continue;
        std::sort(slabsHere.begin(), slabsHere.end());
        slabsHere.erase(std::unique(slabsHere.begin(), slabsHere.end()), slabsHere.end());
        a[1] = node[1];
        auto const& lv = left.value(a);
        unsigned long next = 0;  // the first node along the last axis not yet evaluated
        for (unsigned long b2 : slabsHere) {
          auto const [k0, k1] = nodeRange(b2, 2);
          for (node[2] = std::max(k0, next); node[2] <= k1; ++node[2]) {
            b[0] = node[2];
            expression_.evaluate(gridMap_.f(node), lv, right.value(b));
          }
          next = k1 + 1;
        }
      }
    });
    return true;
  }
}

template <std::size_t N, std::size_t M, std::size_t K, std::size_t L>
void SignChanges<N, M, K, L>::search_for_sign_changes() {
  if (leftGrid_.shape_ == Shape::Outside) return;
  if (M == 2 && rightGrid_.shape_ == Shape::Outside) return;
  bool const leftTri = leftGrid_.shape_ == Shape::Triangular;
  bool const rightTri = M == 2 && rightGrid_.shape_ == Shape::Triangular;
  auto const n = productGrid_.n_points();
  auto const offsets = productGrid_.offsets();
  // Each row keeps its own cells, joined in row order after the loop, so
  // that the list does not depend on the number of threads. A cell test
  // costs some five nanoseconds.
  std::vector<std::list<Cube>> rows(n[0]);
  // The blocks no cube of which can be recorded (see blockCubes), in
  // row-major order.
  unsigned long blocks[N];
  std::size_t blockTotal = 1;
  for (std::size_t k = 0; k < N; ++k) blockTotal *= blocks[k] = blockCount(n[k]);
  std::vector<char> skipped;
  // 3-D: blocks the bounds ruled out are skipped unread (their nodes are not
  // filled).
  if constexpr (N == 3)
    if (ruledOut_.size() == blockTotal) skipped = ruledOut_;
  if (skipped.size() != blockTotal) skipped.assign(blockTotal, 0);
  // A block reads (blockCubes + 1)^N nodes, at about a nanosecond each; the
  // blocks the bounds ruled out cost nothing.
  std::size_t const toRead = static_cast<std::size_t>(std::count(skipped.begin(), skipped.end(), 0));
  double const blockRowCost =
      blocks[0] > 0 ? double(toRead) * std::pow(double(blockCubes + 1), double(N)) / double(blocks[0]) : 0.0;
  std::size_t const blocksPerRow = blocks[0] > 0 ? blockTotal / blocks[0] : 0;
  ParallelLoop::run(0, static_cast<long>(blocks[0]), blockRowCost, [&](long b0) {
    VecMat::FixedVector<unsigned long, N> lo, hi;
    for (std::size_t r = 0; r < blocksPerRow; ++r) {
      std::size_t const index = static_cast<std::size_t>(b0) * blocksPerRow + r;
      // The block's position along each axis, the last fastest.
      std::size_t rest = index;
      for (std::size_t k = N; k-- > 0;) {
        lo[k] = (rest % blocks[k]) * blockCubes;
        hi[k] = std::min(lo[k] + blockCubes, n[k] - 1);
        rest /= blocks[k];
      }
      char& skip = skipped[index];
      for (std::size_t m = 0; m < N - 1 && !skip; ++m) skip = keepsOneSign<N>(gridMap_, lo, hi, m, leftTri, rightTri);
    }
  });
  double rowCost = 5.0;
  for (std::size_t k = 1; k < N; ++k) rowCost *= static_cast<double>(n[k]);
  // Only the cubes of the blocks not skipped are tested.
  if (!skipped.empty())
    rowCost *= double(std::count(skipped.begin(), skipped.end(), 0)) / double(skipped.size());
  ParallelLoop::run(1, static_cast<long>(n[0]), rowCost, [&](long i) {
    std::list<Cube>& local = rows[static_cast<std::size_t>(i)];
    Cube cube;
    cube[0] = static_cast<unsigned long>(i - 1);
    auto record = [&] {
      Cube global = cube;
      for (std::size_t k = 0; k < N; ++k) global[k] += offsets[k];
      local.push_back(global);
    };
    unsigned long const J = leftTri ? bounded(n[1], static_cast<unsigned long>(i)) : n[1];
    for (unsigned long j = 1; j < J; ++j) {
      cube[1] = j - 1;
      for (unsigned long k = 1; k < n[2]; ++k) {
        cube[2] = k - 1;
        if constexpr (N == 3) {
          unsigned long const b2 = cube[2] / blockCubes;
          if (skipped[((cube[0] / blockCubes) * blocks[1] + cube[1] / blockCubes) * blocks[2] + b2]) {
            // On to the first cube of the next block along the last axis.
            k = (b2 + 1) * blockCubes;
            continue;
          }
          if (exclusion_.exclude(cube)) continue;
          VecMat::FixedVector<double, 2> const* corners[8];
          gather_corners<3>(gridMap_, cube, corners);
          if (all_components_change_sign<2, 8>(corners)) record();
        } else {
          unsigned long const Lmax = rightTri ? bounded(n[3], k) : n[3];
          std::size_t const blockLine =
              (((cube[0] / blockCubes) * blocks[1] + cube[1] / blockCubes) * blocks[2] + cube[2] / blockCubes) *
              blocks[3];
          for (unsigned long l = 1; l < Lmax; ++l) {
            cube[3] = l - 1;
            unsigned long const b3 = cube[3] / blockCubes;
            if (skipped[blockLine + b3]) {
              // On to the first cube of the next block along the last axis.
              l = (b3 + 1) * blockCubes;
              continue;
            }
            if (exclusion_.exclude(cube)) continue;
            // The corners are gathered once for the three components
            // (what cube_has_sign_change does for one).
            VecMat::FixedVector<double, 3> const* corners[16];
            gather_corners<4>(gridMap_, cube, corners);
            if (all_components_change_sign<3, 16>(corners)) record();
          }
        }
      }
    }
  });
  for (auto& row : rows) cubes_.splice(cubes_.end(), row);
}

template class SignChanges<3, 1, 5, 4>;
template class SignChanges<3, 1, 4, 5>;
template class SignChanges<4, 2, 6, 14>;
template class SignChanges<4, 2, 5, 5>;
