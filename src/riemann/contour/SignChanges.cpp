#include "riemann/contour/SignChanges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "helia/loguru.h"
#include "helia/ParallelLoop.h"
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
// exactly those of the cube-by-cube scan, in its order. A curve crosses few
// of the blocks; the rest cost one read of a component per node (3-D) or
// one pass over the nodes (4-D) instead of 2^N corner reads per cube.
constexpr unsigned long blockCubes = 4;

// Whether component m has the same strict sign at every node from lo to hi
// (inclusive) of a row-major 3-D map. On a Triangular state plane only the
// nodes the scan reads count, those on or below the anti-diagonal
// (i + j <= n - 1): the scan's cubes lie below it.
template <class Map>
bool keepsOneSign(Map const& map, VecMat::FixedVector<unsigned long, 3> const& lo,
                  VecMat::FixedVector<unsigned long, 3> const& hi, std::size_t m, bool triangle) {
  auto const& n = map.n_points();
  std::size_t const strides[2] = {n[1] * n[2], n[2]};
  auto const* const base = &map.value(VecMat::makeVector(0ul, 0ul, 0ul));
  int const s0 = sign_of(map.value(lo)[m]);
  if (s0 == 0) return false;
  for (unsigned long i = lo[0]; i <= hi[0]; ++i) {
    unsigned long const J = triangle ? std::min(hi[1], n[1] - 1 - std::min(i, n[1] - 1)) : hi[1];
    for (unsigned long j = lo[1]; j <= J; ++j) {
      auto const* row = base + i * strides[0] + j * strides[1];
      for (unsigned long k = lo[2]; k <= hi[2]; ++k)
        if (sign_of(row[k][m]) != s0) return false;
    }
  }
  return true;
}

// The number of blocks along an axis of n nodes.
unsigned long blockCount(unsigned long n) { return n > 1 ? (n - 2) / blockCubes + 1 : 0; }

// 4-D: the blocks in which a component keeps one strict sign, found by
// reductions axis by axis instead of reading each block's (blockCubes + 1)^4
// nodes (most nodes lie on the faces of several blocks). A node's flags have
// bit 2m set when component m is positive there and bit 2m + 1 when it is
// negative (neither for zero or NaN, as sign_of); the nodes the scan does not
// read (above the anti-diagonal of a triangular factor) have all bits, which
// leave an AND unchanged. A block keeps the sign of component m when the AND
// of its nodes' flags keeps bit 2m or 2m + 1; a block without nodes the scan
// reads keeps every bit and holds no cube of the scan.
template <class Map>
void blocksKeepingOneSign(Map const& map, unsigned long const (&blocks)[4], bool leftTri, bool rightTri,
                          std::vector<char>& skipped) {
  constexpr unsigned char all = 0x3f;
  auto const& n = map.n_points();
  auto const* const base = &map.value(VecMat::FixedVector<unsigned long, 4>(0ul));
  auto const nodeRange = [&](unsigned long b, std::size_t axis) {
    return std::pair<unsigned long, unsigned long>{b * blockCubes, std::min(b * blockCubes + blockCubes, n[axis] - 1)};
  };
  // Per node (i, j) and block (b2, b3) of the right plane: the AND over the
  // block's right nodes.
  std::size_t const rightBlocks = blocks[2] * blocks[3];
  std::vector<unsigned char> planes(n[0] * n[1] * rightBlocks);
  double const rowCost = double(n[1] * n[2] * n[3]);
  ParallelLoop::run(0, static_cast<long>(n[0]), rowCost, [&](long row) {
    unsigned long const i = static_cast<unsigned long>(row);
    std::vector<unsigned char> lines(n[2] * blocks[3]);  // per k and b3
    for (unsigned long j = 0; j < n[1]; ++j) {
      unsigned char* const out = planes.data() + (i * n[1] + j) * rightBlocks;
      if (leftTri && i + j > n[1] - 1) {
        std::fill(out, out + rightBlocks, all);
        continue;
      }
      auto const* const plane = base + (i * n[1] + j) * n[2] * n[3];
      for (unsigned long k = 0; k < n[2]; ++k) {
        auto const* const line = plane + k * n[3];
        unsigned long const last = rightTri ? n[3] - 1 - std::min(k, n[3] - 1) : n[3] - 1;
        for (unsigned long b3 = 0; b3 < blocks[3]; ++b3) {
          auto const [l0, l1] = nodeRange(b3, 3);
          unsigned char flags = all;
          for (unsigned long l = l0; l <= std::min(l1, last); ++l) {
            auto const& v = line[l];
            unsigned f = 0;
            for (unsigned m = 0; m < 3; ++m) f |= unsigned(v[m] > 0) << (2 * m) | unsigned(v[m] < 0) << (2 * m + 1);
            flags &= static_cast<unsigned char>(f);
          }
          lines[k * blocks[3] + b3] = flags;
        }
      }
      for (unsigned long b2 = 0; b2 < blocks[2]; ++b2) {
        auto const [k0, k1] = nodeRange(b2, 2);
        for (unsigned long b3 = 0; b3 < blocks[3]; ++b3) {
          unsigned char flags = all;
          for (unsigned long k = k0; k <= k1; ++k) flags &= lines[k * blocks[3] + b3];
          out[b2 * blocks[3] + b3] = flags;
        }
      }
    }
  });
  // The AND over each block's left nodes, and the decision.
  ParallelLoop::run(0, static_cast<long>(blocks[0]), double(n[1] * rightBlocks * (blockCubes + 1)), [&](long b0) {
    auto const [i0, i1] = nodeRange(static_cast<unsigned long>(b0), 0);
    std::vector<unsigned char> flags(rightBlocks);
    for (unsigned long b1 = 0; b1 < blocks[1]; ++b1) {
      auto const [j0, j1] = nodeRange(b1, 1);
      std::fill(flags.begin(), flags.end(), all);
      for (unsigned long i = i0; i <= i1; ++i)
        for (unsigned long j = j0; j <= j1; ++j) {
          unsigned char const* const in = planes.data() + (i * n[1] + j) * rightBlocks;
          for (std::size_t r = 0; r < rightBlocks; ++r) flags[r] &= in[r];
        }
      char* const out = skipped.data() + (static_cast<unsigned long>(b0) * blocks[1] + b1) * rightBlocks;
      for (std::size_t r = 0; r < rightBlocks; ++r) out[r] = flags[r] != 0;
    }
  });
}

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
  // The smallest box holding this one and another.
  void add(Box const& other) {
    if (other.empty) return;
    add(other.lo);
    add(other.hi);
  }
};

// 3-D: the bounds are asked first for groups of groupBlocks^3 blocks (16^3
// cubes). A curve and its extension cross few of the groups, and a group
// whose bounds keep a component's sign rules out all its blocks at once: the
// values of the group's nodes lie within its bounds, as those of each
// block's nodes lie within the block's. Only the blocks of the other groups
// are bounded one by one.
constexpr unsigned long groupBlocks = 4;

// The blocks of each tile of the state plane (a column of blocks along the
// last axis) that the scan reads, ascending: the blocks of tile t are
// blocks[first[t]] .. blocks[first[t + 1] - 1].
struct TileColumns {
  std::vector<std::size_t> first;
  std::vector<unsigned long> blocks;
  // From the skip flags of every block (tile-major, last axis fastest).
  TileColumns(std::vector<char> const& skipped, std::size_t tiles, unsigned long perTile) : first(tiles + 1, 0) {
    for (std::size_t t = 0; t < tiles; ++t) {
      char const* const flags = skipped.data() + t * perTile;
      for (unsigned long b = 0; b < perTile; ++b)
        if (!flags[b]) blocks.push_back(b);
      first[t + 1] = blocks.size();
    }
  }
  std::size_t size() const { return blocks.size(); }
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
    // Whether the bounds over boxes of the two factors keep a component's
    // sign.
    // The boxes that may be bounded: finite ones (asked once per box).
    std::vector<char> tileFinite(tiles.size()), slabFinite(slabs.size());
    for (std::size_t t = 0; t < tiles.size(); ++t) tileFinite[t] = tiles[t].finite();
    for (std::size_t b2 = 0; b2 < slabs.size(); ++b2) slabFinite[b2] = slabs[b2].finite();
    auto const keepsSign = [&](Box<K> const& tile, bool tileOk, Box<L> const& slab, bool slabOk) {
      if (!tileOk || !slabOk || !expression_.bound(lo, hi, tile.lo, tile.hi, slab.lo, slab.hi)) return false;
      for (std::size_t m = 0; m < 2; ++m)
        if (lo[m] > 0 || hi[m] < 0) return true;
      return false;
    };
    // The groups (see groupBlocks): the hulls of their tiles and slabs.
    auto const groupRange = [&](unsigned long g, std::size_t axis) {
      return std::pair<unsigned long, unsigned long>{g * groupBlocks, std::min(g * groupBlocks + groupBlocks, blocks[axis])};
    };
    unsigned long const groups[3] = {(blocks[0] + groupBlocks - 1) / groupBlocks,
                                     (blocks[1] + groupBlocks - 1) / groupBlocks,
                                     (blocks[2] + groupBlocks - 1) / groupBlocks};
    std::vector<Box<L>> groupSlabs(groups[2]);
    for (unsigned long g2 = 0; g2 < groups[2]; ++g2) {
      auto const [c0, c1] = groupRange(g2, 2);
      for (unsigned long b2 = c0; b2 < c1; ++b2) groupSlabs[g2].add(slabs[b2]);
    }
    for (unsigned long g0 = 0; g0 < groups[0]; ++g0)
      for (unsigned long g1 = 0; g1 < groups[1]; ++g1) {
        auto const [a0, a1] = groupRange(g0, 0);
        auto const [c0, c1] = groupRange(g1, 1);
        Box<K> groupTile;
        for (unsigned long b0 = a0; b0 < a1; ++b0)
          for (unsigned long b1 = c0; b1 < c1; ++b1) groupTile.add(tiles[b0 * blocks[1] + b1]);
        bool const groupTileFinite = groupTile.finite();
        for (unsigned long g2 = 0; g2 < groups[2]; ++g2) {
          auto const [s0, s1] = groupRange(g2, 2);
          // An empty group tile: every tile of it is empty.
          bool const all = groupTile.empty || keepsSign(groupTile, groupTileFinite, groupSlabs[g2],
                                                        groupSlabs[g2].finite());
          for (unsigned long b0 = a0; b0 < a1; ++b0)
            for (unsigned long b1 = c0; b1 < c1; ++b1) {
              std::size_t const t = b0 * blocks[1] + b1;
              char* const out = ruledOut_.data() + t * blocks[2];
              for (unsigned long b2 = s0; b2 < s1; ++b2)
                // A tile without nodes the scan reads holds no cube of the
                // scan.
                out[b2] = all || tiles[t].empty || keepsSign(tiles[t], tileFinite[t], slabs[b2], slabFinite[b2]);
            }
        }
      }
    // The blocks of each tile that are left in, as bits (block b2 of tile t
    // is bit b2 % 64 of word t words + b2 / 64).
    std::size_t const words = (blocks[2] + 63) / 64;
    std::vector<std::uint64_t> liveBits(blocks[0] * blocks[1] * words, 0);
    std::size_t live = 0;
    for (std::size_t t = 0; t < blocks[0] * blocks[1]; ++t)
      for (unsigned long b2 = 0; b2 < blocks[2]; ++b2)
        if (!ruledOut_[t * blocks[2] + b2]) {
          liveBits[t * words + b2 / 64] |= std::uint64_t(1) << (b2 % 64);
          ++live;
        }
    // The nodes of the blocks left in, row by row of the first axis: the
    // expression as GridMap::fill evaluates it, so the values are the same.
    // Some ten nanoseconds a node, for the (blockCubes + 1)^3 nodes of each
    // block left in, shared out over the rows.
    double const rowCost = 10.0 * double(live) * std::pow(double(blockCubes + 1), 3) / double(n[0]);
    auto const* const speeds = &right.value(VecMat::FixedVector<unsigned long, 1>(0ul));
    ParallelLoop::run(0, static_cast<long>(n[0]), rowCost, [&](long row) {
      VecMat::FixedVector<unsigned long, 3> node;
      node[0] = static_cast<unsigned long>(row);
      unsigned long rowBlocks[2];
      int const nRowBlocks = blocksOfNode(node[0], blocks[0], rowBlocks);
      unsigned long const J = leftTri ? bounded(n[1], node[0]) : n[1];
      VecMat::FixedVector<unsigned long, 2> a;
      a[0] = node[0];
      // Per block b1 of the second axis, the blocks left in of the tiles
      // (b0, b1) that hold row i; per node (i, j), those of its tiles.
      std::vector<std::uint64_t> rowBits(blocks[1] * words, 0), here(words);
      for (int r = 0; r < nRowBlocks; ++r)
        for (std::size_t w = 0; w < blocks[1] * words; ++w) rowBits[w] |= liveBits[rowBlocks[r] * blocks[1] * words + w];
      // The blocks left in around node (i, j): false when there are none.
      auto const blocksHere = [&](unsigned long j) {
        unsigned long columnBlocks[2];
        int const nColumnBlocks = blocksOfNode(j, blocks[1], columnBlocks);
        std::uint64_t any = 0;
        for (std::size_t w = 0; w < words; ++w) {
          here[w] = 0;
          for (int c = 0; c < nColumnBlocks; ++c) here[w] |= rowBits[columnBlocks[c] * words + w];
          any |= here[w];
        }
        return any != 0;
      };
      // The product nodes of a row lie far apart in storage (one line of
      // the parameter axis per node of the plane), and a curve's band
      // touches a few lines of each: their cache lines are asked for first,
      // all of them, so that the memory fetches them together instead of
      // one line after the other while the values are computed.
      node[2] = 0;
      for (node[1] = 0; node[1] < J; ++node[1]) {
        if (!blocksHere(node[1])) continue;
        auto const* const out = &gridMap_.f(node);
        for (std::size_t w = 0; w < words; ++w)
          for (std::uint64_t bits = here[w]; bits; bits &= bits - 1) {
            unsigned long const b2 = w * 64 + static_cast<unsigned long>(std::countr_zero(bits));
            auto const [k0, k1] = nodeRange(b2, 2);
            constexpr std::uintptr_t cacheLine = 64;
            std::uintptr_t const last = reinterpret_cast<std::uintptr_t>(out + k1);
            for (std::uintptr_t at = reinterpret_cast<std::uintptr_t>(out + k0) & ~(cacheLine - 1); at <= last;
                 at += cacheLine)
              __builtin_prefetch(reinterpret_cast<void const*>(at), 1);
          }
      }
      for (node[1] = 0; node[1] < J; ++node[1]) {
        if (!blocksHere(node[1])) continue;
        a[1] = node[1];
        auto const& lv = left.value(a);
        // The nodes (i, j, k) and those of the parameter axis lie one after
        // the other in row-major storage.
        node[2] = 0;
        auto* const out = &gridMap_.f(node);
        unsigned long next = 0;  // the first node along the last axis not yet evaluated
        // The blocks in ascending order, each node once.
        for (std::size_t w = 0; w < words; ++w)
          for (std::uint64_t bits = here[w]; bits; bits &= bits - 1) {
            unsigned long const b2 = w * 64 + static_cast<unsigned long>(std::countr_zero(bits));
            auto const [k0, k1] = nodeRange(b2, 2);
            for (unsigned long k = std::max(k0, next); k <= k1; ++k) expression_.evaluate(out[k], lv, speeds[k]);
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
  // The blocks no cube of which can be recorded (see blockCubes).
  std::vector<char> skipped;
  unsigned long blocks[4] = {0, 0, 0, 0};
  if constexpr (N == 3) {
    for (std::size_t k = 0; k < 3; ++k) blocks[k] = blockCount(n[k]);
    // Blocks the bounds ruled out are skipped unread (their nodes are not
    // filled).
    if (ruledOut_.size() == blocks[0] * blocks[1] * blocks[2])
      skipped = ruledOut_;
    else
      skipped.assign(blocks[0] * blocks[1] * blocks[2], 0);
    // A block reads (blockCubes + 1)^3 nodes, at about a nanosecond each;
    // the blocks the bounds ruled out cost nothing.
    std::size_t const toRead = static_cast<std::size_t>(std::count(skipped.begin(), skipped.end(), 0));
    double const blockRowCost = double(toRead) * std::pow(double(blockCubes + 1), 3) / double(blocks[0]);
    ParallelLoop::run(0, static_cast<long>(blocks[0]), blockRowCost, [&](long b0) {
      VecMat::FixedVector<unsigned long, 3> lo, hi;
      lo[0] = static_cast<unsigned long>(b0) * blockCubes;
      hi[0] = std::min(lo[0] + blockCubes, n[0] - 1);
      for (unsigned long b1 = 0; b1 < blocks[1]; ++b1) {
        lo[1] = b1 * blockCubes;
        hi[1] = std::min(lo[1] + blockCubes, n[1] - 1);
        for (unsigned long b2 = 0; b2 < blocks[2]; ++b2) {
          lo[2] = b2 * blockCubes;
          hi[2] = std::min(lo[2] + blockCubes, n[2] - 1);
          char& skip = skipped[(static_cast<unsigned long>(b0) * blocks[1] + b1) * blocks[2] + b2];
          for (std::size_t m = 0; m < N - 1 && !skip; ++m) skip = keepsOneSign(gridMap_, lo, hi, m, leftTri);
        }
      }
    });
  } else {
    for (std::size_t k = 0; k < 4; ++k) blocks[k] = blockCount(n[k]);
    skipped.assign(blocks[0] * blocks[1] * blocks[2] * blocks[3], 0);
    blocksKeepingOneSign(gridMap_, blocks, leftTri, rightTri, skipped);
  }
  // 3-D: the blocks of each tile of the state plane that the cube tests
  // visit (the 4-D scan looks its blocks up one by one).
  std::size_t const tiles = N == 3 ? blocks[0] * blocks[1] : 0;
  TileColumns const columns(skipped, tiles, blocks[2]);
  double rowCost = 5.0;
  for (std::size_t k = 1; k < N; ++k) rowCost *= static_cast<double>(n[k]);
  // Only the cubes of the blocks not skipped are tested.
  if (!skipped.empty())
    rowCost *= double(std::count(skipped.begin(), skipped.end(), 0)) / double(skipped.size());
  // 3-D: the positions of a cube's corners in row-major storage relative to
  // its first (corner c with the first axis fastest, as gather_corners).
  std::size_t cornerOffsets[8] = {};
  if constexpr (N == 3)
    for (std::size_t c = 0; c < 8; ++c)
      cornerOffsets[c] = (c & 1u) * n[1] * n[2] + ((c >> 1) & 1u) * n[2] + ((c >> 2) & 1u);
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
      if constexpr (N == 3) {
        // The cubes of the blocks not skipped, ascending along the last
        // axis: the cubes of the cube-by-cube scan, in its order.
        std::size_t const t = (cube[0] / blockCubes) * blocks[1] + cube[1] / blockCubes;
        if (columns.first[t] == columns.first[t + 1]) continue;
        cube[2] = 0;
        auto const* const line = &gridMap_.value(cube);
        for (std::size_t c = columns.first[t]; c < columns.first[t + 1]; ++c) {
          unsigned long const k0 = columns.blocks[c] * blockCubes;
          unsigned long const k1 = std::min(k0 + blockCubes, n[2] - 1);
          for (cube[2] = k0; cube[2] < k1; ++cube[2]) {
            if (exclusion_.exclude(cube)) continue;
            VecMat::FixedVector<double, 2> const* corners[8];
            for (std::size_t v = 0; v < 8; ++v) corners[v] = line + cube[2] + cornerOffsets[v];
            if (all_components_change_sign<2, 8>(corners)) record();
          }
        }
      } else {
        for (unsigned long k = 1; k < n[2]; ++k) {
          cube[2] = k - 1;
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
