#include "riemann/expression/GridValues.h"

#include "Debug.h"
#include "loguru.h"
#include "riemann/contour/ParallelExceptions.h"

template <std::size_t N, std::size_t P>
GridValues<N, P>::GridValues(Grid<N> const& grid, WorkAreaNotifier<N>& workArea) : grid_(grid), workArea_(workArea) {
  subscribe(workArea_);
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
  bool const debug = Debug::debugging("GridValues");
  LOG_SCOPE_IF(debug, "GridValues::needsUpdate");
  if (currGridPtr_ && *currGridPtr_ == grid_) return false;
  LOG_IF_S(debug) << "updating grid because ";
  LOG_IF_S(debug) << (currGridPtr_ ? "grid_ != *currGridPtr_\n" : "currGridPtr == nullptr\n");
  currGridPtr_ = std::make_unique<Grid<N>>(grid_);
  return true;
}

template <std::size_t N, std::size_t P>
auto GridValues<N, P>::local_value(UVec const& point) const -> DVecP const& {
  for (std::size_t i = 0; i < N; ++i)
    CHECK_F(point[i] < grid_.n_points()[i], "0 <= point[i] and point[i] < grid_.n_points()[i]");
  return local_value_internal(point);
}

template <std::size_t N, std::size_t P>
void GridValues<N, P>::update_internal(Request const& request) {
  LOG_SCOPE_IF(Debug::debugging("GridValues"), "GridValues::update_internal");
  if (!needsUpdate(request)) return;
  auto const n = grid_.n_points();
  std::size_t inner = 1;  // nodes per value of the first index
  for (std::size_t k = 1; k < N; ++k) inner *= n[k];
  values_.resize(n[0] * inner);
  // Every node costs the same: contiguous blocks of rows, one per thread.
  parallel_rows_static(0, static_cast<long>(n[0]), [&](long i) {
    UVec node;
    node[0] = static_cast<unsigned long>(i);
    for (std::size_t r = 0; r < inner; ++r) {
      std::size_t rest = r;
      for (std::size_t k = N; k-- > 1;) {
        node[k] = rest % n[k];
        rest /= n[k];
      }
      getGroupValues(grid_.local_coords(node), values_[static_cast<std::size_t>(i) * inner + r]);
    }
  });
}

template <std::size_t N, std::size_t M>
template <std::size_t P>
void FilledGridMap<N, M>::fill(GridValues<N, P>& gridValues, Mapping<P, M> const& mapping,
                               std::list<GridValuesGroup> request) {
  static_assert(N == 2);
  CHECK_F(&grid_ == &gridValues.grid(), "&(grid_) == &(gridValues.grid())");
  gridValues.update_internal(request);
  Shape const shape = grid_.shape_;
  if (shape == Shape::Outside) return;
  auto const n = grid_.n_points();
  parallel_rows(0, static_cast<long>(n[0]), [&](long i) {
    UVec node;
    node[0] = static_cast<unsigned long>(i);
    unsigned long const J = shape == Shape::Triangular ? gridmaps::bounded(n[1], node[0]) : n[1];
    for (node[1] = 0; node[1] < J; ++node[1]) mapping.evaluate(f(node), gridValues.local_value(node));
  });
}

template class GridValues<2, 16>;
template void FilledGridMap<2, 1>::fill<16>(GridValues<2, 16>&, Mapping<16, 1> const&, std::list<GridValuesGroup>);
