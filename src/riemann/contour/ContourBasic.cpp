#include "riemann/contour/ContourBasic.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "riemann/contour/Consolidate.h"
#include "riemann/contour/SignChangesGridValues.h"

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, std::unique_ptr<SignChangesBasic<N>> scan, CurveType,
                              ParallelMode)
    : jet_(jet) {
  if (!scan) return;
  scan->make();
  Grid<N> const& grid = scan->grid();
  // The scan counts its cubes from the grid's first node.
  for (Cube& cube : scan->cubes_)
    for (std::size_t k = 0; k < N; ++k) cube[k] += grid.offsets()[k];
  assemble(jet_, grid, scan->cubes_, polylines_);
}

namespace {

// The jet of a contour seen through a memory of its latest values. The
// cells of a contour come in rows, and neighbouring cells share corners and
// sides: a corner is evaluated by up to 2^N cells, and the bisection on a
// shared side repeats, point for point, in the cell beyond it (both cells
// split the side alike, see HyperCube). The jet is a function of the point,
// so a value remembered for the same coordinates, bit for bit, is the value
// the jet would give again; the contour is the same with or without the
// memory. Derivatives are not remembered.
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
    std::uint64_t key[N];
    std::memcpy(key, &x[0], sizeof key);
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < N; ++i) h = (h ^ key[i]) * 0x9E3779B97F4A7C15ull;
    Slot& slot = table_[static_cast<std::size_t>(h >> (64 - bits))];
    if (slot.use == use_ && std::memcmp(slot.key, key, sizeof key) == 0) {
      y = slot.value;
      return;
    }
    static_cast<Mapping<N, N - 1> const&>(jet_).evaluate(y, x);
    slot.use = use_;
    std::memcpy(slot.key, key, sizeof key);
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
                                 Polylines& polylines) {
  HyperCube<N, N - 1> hcube;
  Consolidate<N> consolidate;
  RememberedCornerValues<N> const remembered(jet);
  for (Cube const& cube : cubes) {
    fill_vertices(hcube, grid, cube);
    hcube.solve(remembered);
    Polylines cell;
    consolidate.bind(cell);
    consolidate.edges_into_multiPolyline(hcube, cube);
    consolidate.consolidate_in_cube();
    polylines.splice(polylines.end(), cell);
  }
}

template <std::size_t N>
void ContourBasic<N>::assemble(Jet<N, N - 1> const& jet, Grid<N> const& grid, std::list<Cube> const& cubes,
                               Polylines& polylines) {
  cellPieces(jet, grid, cubes, polylines);
  Consolidate<N> consolidate;
  consolidate.bind(polylines);
  consolidate.consolidate_in_domain(grid);
}

template <std::size_t N>
ContourBasic<N>::ContourBasic(Jet<N, N - 1> const& jet, Grid<N> const& grid, Exclusion<N> const& exclusion,
                              CurveType type, ParallelMode mode)
    : ContourBasic(jet, std::make_unique<SignChangesJet<N>>(jet, grid, exclusion), type, mode) {}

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
  for (std::size_t v = 0; v < HyperCube<N, N - 1>::NV; ++v) {
    Cube node = cube;
    for (std::size_t i = 0; i < N; ++i) node[i] += (v >> (N - 1 - i)) & 1u;
    auto const x = grid.global_coords(node);
    for (std::size_t i = 0; i < N; ++i) hcube.vertices()(i, v) = x[i];
  }
}

template class ContourBasic<2>;
template ContourBasic<2>::ContourBasic(Jet<2, 1> const&, GridValues<2, 16>&, Mapping<16, 1> const&,
                                       std::list<GridValuesGroup>, Exclusion<2> const&, CurveType, ParallelMode);
template class ContourBasic<3>;
template class ContourBasic<4>;
