#include "riemann/expression/GridValues.h"

#include <array>
#include <cstring>

#include "helia/Debug.h"
#include "helia/loguru.h"
#include "helia/ParallelLoop.h"

#include <mutex>
#include "riemann/RiemannChannels.h"

template <std::size_t N, std::size_t P>
GridValues<N, P>::GridValues(Grid<N> const& grid, Publisher& workArea)
    : grid_(grid), workArea_(workArea), slots_{Slot{0, P}}, arrays_(1) {
  subscribe(workArea_);
}

template <std::size_t N, std::size_t P>
void GridValues<N, P>::setSlots(std::vector<Slot> slots) {
  slots_ = std::move(slots);
  arrays_.assign(slots_.size(), {});
}

template <std::size_t N, std::size_t P>
std::vector<std::size_t> GridValues<N, P>::refreshedSlots() const {
  std::vector<std::size_t> all(slots_.size());
  for (std::size_t k = 0; k < all.size(); ++k) all[k] = k;
  return all;
}

template <std::size_t N, std::size_t P>
std::size_t GridValues<N, P>::storedValues() const {
  std::size_t total = 0;
  for (auto const& a : arrays_) total += a.size();
  return total;
}

template <std::size_t N, std::size_t P>
auto GridValues<N, P>::gather(std::size_t node) const -> DVecP {
  DVecP v(0.0);
  gatherInto(node, v);
  return v;
}

template <std::size_t N, std::size_t P>
std::string GridValues<N, P>::subscriberId() const {
  return "GridValues";
}

template <std::size_t N, std::size_t P>
void GridValues<N, P>::receive(Publisher&) {
  update_internal(Request{GridValuesGroup::All});
}

template <std::size_t N, std::size_t P>
bool GridValues<N, P>::needsUpdate(Request) {
  bool const debug = Debug::debugging(RiemannChannels::gridValues);
  LOG_SCOPE_IF(debug, "GridValues::needsUpdate");
  if (currGridPtr_ && *currGridPtr_ == grid_) return false;
  LOG_IF_S(debug) << "updating grid because ";
  LOG_IF_S(debug) << (currGridPtr_ ? "grid_ != *currGridPtr_\n" : "currGridPtr == nullptr\n");
  currGridPtr_ = std::make_unique<Grid<N>>(grid_);
  return true;
}

template <std::size_t N, std::size_t P>
void GridValues<N, P>::scatter(std::size_t node, DVecP const& v, std::vector<std::size_t> const& slots) {
  for (std::size_t k : slots) {
    double* a = arrays_[k].data() + node * slots_[k].width;
    for (std::size_t c = 0; c < slots_[k].width; ++c) a[c] = v[slots_[k].offset + c];
  }
}

template <std::size_t N, std::size_t P>
auto GridValues<N, P>::local_value(UVec const& point) const -> DVecP {
  for (std::size_t i = 0; i < N; ++i)
    CHECK_F(point[i] < grid_.n_points()[i], "0 <= point[i] and point[i] < grid_.n_points()[i]");
  return local_value_internal(point);
}

template <std::size_t N, std::size_t P>
void GridValues<N, P>::update_internal(Request const& request) {
  std::unique_lock<std::shared_mutex> const lock(mutex_);
  LOG_SCOPE_IF(Debug::debugging(RiemannChannels::gridValues), "GridValues::update_internal");
  if (!needsUpdate(request)) return;
  auto const n = grid_.n_points();
  std::size_t inner = 1;  // nodes per value of the first index
  for (std::size_t k = 1; k < N; ++k) inner *= n[k];
  nodes_ = n[0] * inner;
  for (std::size_t k = 0; k < slots_.size(); ++k)
    if (!arrays_[k].empty()) arrays_[k].resize(nodes_ * slots_[k].width);
  std::vector<std::size_t> const written = refreshedSlots();
  for (std::size_t k : written)
    if (arrays_[k].empty()) arrays_[k].assign(nodes_ * slots_[k].width, 0.0);
  if (!refreshComputes()) return;
  bool const reads = refreshReadsValues();
  if (inner == 0) return;
  // The nodes' coordinates along each axis as Grid::local_coords gives them
  // (the same expression), without its bounds check, computed once per axis
  // value instead of at every node.
  auto const lower = grid_.lower_, upper = grid_.upper_;
  std::array<std::vector<double>, N> axis;
  for (std::size_t k = 0; k < N; ++k) {
    axis[k].resize(n[k]);
    for (unsigned long j = 0; j < n[k]; ++j)
      axis[k][j] = lower[k] + ((upper[k] - lower[k]) * static_cast<double>(j)) / static_cast<double>(n[k] - 1);
  }
  // The nodes a fill reads (FilledGridMap::fill): of a triangular plane
  // grid the row i up to j < n_1 - i, of any other grid the whole box. The
  // others are never read, so they are not computed.
  bool const triangle = N == 2 && grid_.shape_ == Shape::Triangular;
  auto rowLength = [&](std::size_t i) { return triangle ? gridmaps::bounded(n[N - 1], i) : inner; };
  auto row = [&](long i) {
    UVec node(0ul);
    DVecN x;
    x[0] = axis[0][static_cast<std::size_t>(i)];
    for (std::size_t k = 1; k < N; ++k) x[k] = axis[k][0];
    std::size_t const length = rowLength(static_cast<std::size_t>(i));
    for (std::size_t r = 0; r < length; ++r) {
      std::size_t const at = static_cast<std::size_t>(i) * inner + r;
      DVecP v = reads ? gather(at) : DVecP(0.0);
      getGroupValues(x, v);
      scatter(at, v, written);
      // The next node of the row, the last index fastest.
      for (std::size_t k = N; k-- > 1;) {
        if (++node[k] < n[k]) {
          x[k] = axis[k][node[k]];
          break;
        }
        node[k] = 0;
        x[k] = axis[k][0];
      }
    }
  };
  // Every node costs the same: in the box contiguous blocks of rows, one
  // per thread; the rows of a triangle shorten, so they are handed out as
  // the threads get free, each estimated at the mean row.
  double const rowCostNs = nodeCostNs() * static_cast<double>(inner);
  if (triangle)
    ParallelLoop::run(0, static_cast<long>(n[0]), 0.5 * rowCostNs, row);
  else
    ParallelLoop::runBlocks(0, static_cast<long>(n[0]), rowCostNs, row);
}

template <std::size_t N, std::size_t M>
template <std::size_t P>
void FilledGridMap<N, M>::fill(GridValues<N, P>& gridValues, Mapping<P, M> const& mapping,
                               std::list<GridValuesGroup> request) {
  static_assert(N == 2);
  CHECK_F(&grid_ == &gridValues.grid(), "&(grid_) == &(gridValues.grid())");
  gridValues.update_internal(request);
  Shape const shape = grid_.shape_;
  clearSkipped(shape != Shape::Outside && shape != Shape::Triangular, shape == Shape::Triangular);
  if (shape == Shape::Outside) return;
  // Another thread may refresh other groups between the refresh above and
  // this read; it waits while the values are read.
  std::shared_lock<std::shared_mutex> const reading(gridValues.mutex());
  auto const n = grid_.n_points();
  auto const made = gridValues.madeArrays();
  // A mapping of cached values costs some ten nanoseconds. The node vector
  // is cleared once per row: each node overwrites the slots the values hold
  // (the others stay zero), and the loop keeps to the grid.
  ParallelLoop::run(0, static_cast<long>(n[0]), 10.0 * static_cast<double>(n[1]), [&](long i) {
    auto const row = static_cast<unsigned long>(i);
    unsigned long const J = shape == Shape::Triangular ? gridmaps::bounded(n[1], row) : n[1];
    std::size_t const first = index(VecMat::makeVector(row, 0ul));
    VecMat::FixedVector<double, P> v(0.0);
    double* const slots = v.data();
    DVec* const out = values_.data() + first;
    for (unsigned long j = 0; j < J; ++j) {
      // gatherInto, with the arrays looked up once per row.
      for (auto const& a : made) std::memcpy(slots + a.offset, a.data + (first + j) * a.width, a.width * sizeof(double));
      mapping.evaluate(out[j], v);
    }
  });
}

template class GridValues<2, 16>;
template void FilledGridMap<2, 1>::fill<16>(GridValues<2, 16>&, Mapping<16, 1> const&, std::list<GridValuesGroup>);
