#include "riemann/contour/ContourBasic.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "helia/Debug.h"
#include "helia/ParallelLoop.h"
#include "riemann/RiemannChannels.h"
#include "riemann/contour/Consolidate.h"
#include "riemann/contour/SignChangesGridValues.h"

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType,
                              ParallelMode, Cells cells, PointValues* values)
    : jet_(jet) {
  if (!scan) return;
  scan->make();
  Grid<N> const& grid = scan->grid();
  // The scan counts its cubes from the grid's first node.
  for (Cube& cube : scan->cubes_)
    for (std::size_t k = 0; k < N; ++k) cube[k] += grid.offsets()[k];
  assemble(jet_, grid, scan->cubes_, polylines_, cells, values);
  scan->recycleCubes();
}

template <std::size_t N>
std::size_t ContourBasic<N>::PointValues::home(std::uint64_t const (&key)[N]) const {
  std::uint64_t h = 0;
  for (std::size_t i = 0; i < N; ++i) h = (h ^ key[i]) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> shift_);
}

template <std::size_t N>
void ContourBasic<N>::PointValues::compute(Polylines const& pieces, std::vector<Entry>& out) const {
  for (auto const& piece : pieces)
    for (auto const& pt : piece) {
      Entry e;
      std::memcpy(e.key, &pt.coords_[0], sizeof e.key);
      e.value = f_(pt.coords_);
      e.used = true;
      out.push_back(e);
    }
}

template <std::size_t N>
void ContourBasic<N>::PointValues::table(std::vector<std::vector<Entry>>& runs) {
  std::size_t count = 0;
  for (auto const& run : runs) count += run.size();
  // At most half full: short probe sequences.
  std::size_t capacity = 16;
  unsigned bits = 4;
  while (capacity < 2 * count) {
    capacity *= 2;
    ++bits;
  }
  shift_ = 64 - bits;
  table_.assign(capacity, Entry{});
  for (auto const& run : runs)
    for (Entry const& e : run)
      for (std::size_t h = home(e.key);; h = (h + 1) & (capacity - 1)) {
        Entry& slot = table_[h];
        if (!slot.used) {
          slot = e;
          break;
        }
        if (std::memcmp(slot.key, e.key, sizeof e.key) == 0) break;  // the other copy of a joint
      }
}

template <std::size_t N>
auto ContourBasic<N>::PointValues::operator()(DVecN const& x) const -> DVecN {
  if (!table_.empty()) {
    std::uint64_t key[N];
    std::memcpy(key, &x[0], sizeof key);
    for (std::size_t h = home(key);; h = (h + 1) & (table_.size() - 1)) {
      Entry const& slot = table_[h];
      if (!slot.used) break;
      if (std::memcmp(slot.key, key, sizeof key) == 0) return slot.value;
    }
  }
  return f_(x);
}

namespace {

// The jet of a contour seen through a memory of its latest values. The
// cells of a contour come in rows, and neighbouring cells share corners and
// sides: a corner is evaluated by up to 2^N cells, and the bisection on a
// shared side repeats, point for point, in the cell beyond it (both cells
// split the side alike, see HyperCube). The jet is a function of the point,
// so a value remembered for the same coordinates, bit for bit, is the value
// the jet would give again; the contour is the same with or without the
// memory. Derivatives are not remembered. A face inside a cell is no other
// cell's: it is refined with the jet itself, and its points take no slots.
//
// The memory is a direct-mapped table kept by the thread: a slot holds the
// last point that hashed to it. A contour numbers its use of the table, so
// starting one costs nothing, and a contour started inside another (from a
// jet) only takes slots the outer one will miss.
template <std::size_t N>
class RememberedCornerValues final : public Jet<N, N - 1> {
public:
  using DVecN = typename Jet<N, N - 1>::DVecN;
  using DVecM = typename Jet<N, N - 1>::DVecM;

  explicit RememberedCornerValues(Jet<N, N - 1> const& jet)
      : Jet<N, N - 1>(jet.max_order), jet_(jet), table_(table()), use_(++uses()) {
    if (table_.empty()) table_.resize(slots);
  }

  void evaluate(DVecM& y, DVecN const& x) const override {
    // The key: the bits of the coordinates (read one by one, no copy).
    auto key = [&x](std::size_t i) { return std::bit_cast<std::uint64_t>(x[i]); };
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < N; ++i) h = (h ^ key(i)) * 0x9E3779B97F4A7C15ull;
    Slot& slot = table_[static_cast<std::size_t>(h >> (64 - bits))];
    bool same = slot.use == use_;
    for (std::size_t i = 0; i < N && same; ++i) same = slot.key[i] == key(i);
    if (same) {
      y = slot.value;
      return;
    }
    static_cast<Mapping<N, N - 1> const&>(jet_).evaluate(y, x);
    slot.use = use_;
    for (std::size_t i = 0; i < N; ++i) slot.key[i] = key(i);
    slot.value = y;
  }
  void evaluate(DVecM& y, typename Jet<N, N - 1>::Jacobian& Dy, typename Jet<N, N - 1>::Hessians& D2y,
                DVecN const& x, unsigned order) const override {
    jet_.evaluate(y, Dy, D2y, x, order);
  }

private:
  static constexpr unsigned bits = 10;
  static constexpr std::size_t slots = std::size_t(1) << bits;
  struct Slot {
    std::uint64_t use = 0;
    std::uint64_t key[N] = {};
    DVecM value;
  };
  static std::vector<Slot>& table() {
    static thread_local std::vector<Slot> t;
    return t;
  }
  static std::uint64_t& uses() {
    static thread_local std::uint64_t n = 0;
    return n;
  }
  Jet<N, N - 1> const& jet_;
  std::vector<Slot>& table_;
  std::uint64_t const use_;
};

}  // namespace

template <std::size_t N>
void ContourBasic<N>::cellPieces(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                                 Polylines& polylines, Cells cells, PointValues* values) {
  using Entries = std::vector<typename PointValues::Entry>;
  using CubeAt = typename std::list<Cube>::const_iterator;
  // The pieces of the cubes [first, last), in order, appended to `out`, and
  // the values of their points.
  auto solve = [&](CubeAt first, CubeAt last, Polylines& out, Entries* entries) {
    HyperCube<N, N - 1> hcube;
    Consolidate<N> consolidate;
    RememberedCornerValues<N> const remembered(jet);
    Polylines pieces;
    for (CubeAt c = first; c != last; ++c) {
      fill_vertices(hcube, grid, *c);
      hcube.solve(remembered, &jet);
      Polylines cell;
      consolidate.bind(cell);
      consolidate.edges_into_multiPolyline(hcube, *c);
      consolidate.consolidate_in_cube();
      pieces.splice(pieces.end(), cell);
    }
    if (entries) values->compute(pieces, *entries);
    out.splice(out.end(), pieces);
  };
  // Some two points per cell.
  double const cost = cellCostNs + (values ? 2.0 * values->costNs_ : 0.0);
  long const count = static_cast<long>(cubes.size());
  // Traces of the cell phase come in the order of the cubes, from one
  // thread.
  bool const tracing =
      Debug::debugging(RiemannChannels::consolidate) || Debug::debugging(RiemannChannels::shortPolylines);
  if (cells == Cells::OnCallingThread || tracing || ParallelLoop::teamFor(count, cost) <= 1) {
    // On one thread the values are left to the points that remain after
    // the joining (the two copies of a joint would be computed here).
    solve(cubes.begin(), cubes.end(), polylines, nullptr);
    if (values) values->table_.clear();
    return;
  }
  // Runs of cells, each into its own list; the lists joined in order.
  constexpr long run = 16;
  long const runs = (count + run - 1) / run;
  std::vector<CubeAt> starts;
  starts.reserve(static_cast<std::size_t>(runs) + 1);
  long k = 0;
  for (CubeAt c = cubes.begin(); c != cubes.end(); ++c, ++k)
    if (k % run == 0) starts.push_back(c);
  starts.push_back(cubes.end());
  std::vector<Polylines> out(static_cast<std::size_t>(runs));
  std::vector<Entries> entries(static_cast<std::size_t>(runs));
  ParallelLoop::run(0, runs, static_cast<double>(run) * cost, [&](long r) {
    auto const i = static_cast<std::size_t>(r);
    solve(starts[i], starts[i + 1], out[i], values ? &entries[i] : nullptr);
  });
  for (Polylines& o : out) polylines.splice(polylines.end(), o);
  if (values) values->table(entries);
}

template <std::size_t N>
void ContourBasic<N>::assemble(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                               Polylines& polylines, Cells cells, PointValues* values) {
  cellPieces(jet, grid, cubes, polylines, cells, values);
  Consolidate<N> consolidate;
  consolidate.bind(polylines);
  consolidate.consolidate_in_domain(grid);
}

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion,
                              CurveType type, ParallelMode mode)
    : ContourBasic(jet, std::make_unique<SignChangesJet<N>>(jet, grid, exclusion), type, mode, Cells::Concurrent) {}

template <std::size_t N>
template <std::size_t P>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, GridValues<N, P>& gridValues, Mapping<P, 1> const& mapping,
                              std::list<GridValuesGroup> groups, Exclusion<N> const& exclusion, CurveType type,
                              ParallelMode mode)
    : ContourBasic(jet,
                   std::make_unique<SignChangesGridValues<N, P>>(gridValues, mapping, std::move(groups), exclusion),
                   type, mode) {}

template <std::size_t N>
void ContourBasic<N>::fill_vertices(HyperCube<N, N - 1>& hcube, Grid<N> const& grid, Cube const& cube) {
  // The cube's two grid lines on each axis, each computed once; vertex v
  // takes the upper one on axis i where bit N - 1 - i of v is set.
  double line[N][2];
  for (std::size_t i = 0; i < N; ++i)
    for (unsigned long b = 0; b < 2; ++b) line[i][b] = grid.coordinate(i, cube[i] + b);
  for (std::size_t v = 0; v < HyperCube<N, N - 1>::NV; ++v)
    for (std::size_t i = 0; i < N; ++i) hcube.vertices()(i, v) = line[i][(v >> (N - 1 - i)) & 1u];
}

template class ContourBasic<2>;
template ContourBasic<2>::ContourBasic(Jet<2, 1> const&, GridValues<2, 16>&, Mapping<16, 1> const&,
                                       std::list<GridValuesGroup>, Exclusion<2> const&, CurveType, ParallelMode);
template class ContourBasic<3>;
template class ContourBasic<4>;
