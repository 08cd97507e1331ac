#pragma once
// Quantities cached at every node of a grid, so that many contours over the
// same grid evaluate the expensive part of their functions once per node
// instead of once per contour.
//
// A derived class says what one node holds (`getGroupValues`) and when the
// cache is out of date (`needsUpdate`); the base keeps one vector of P
// values per node, node (i, j) at i n_1 + j (last axis fastest), and
// refreshes them all in one parallel pass when `needsUpdate` answers true.
//
// The values subscribe to the setting of their work area: every change of
// the work area's box re-checks the grid (with the request `All`), which resizes
// the cache and marks it out of date when the grid changed, but computes
// nothing until a contour asks for values.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Subscriber.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "plot/WorkAreaNotifier.h"
#include "riemann/expression/FilledGridMap.h"
#include "settings/Enums.h"

template <std::size_t N, std::size_t P>
class GridValues : public Subscriber {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  using DVecN = VecMat::FixedVector<double, N>;
  using DVecP = VecMat::FixedVector<double, P>;
  using Request = std::list<GridValuesGroup>;

  // Keeps both references and subscribes to the work-area setting.
  GridValues(Grid<N> const& grid, WorkAreaNotifier<N>& workArea);
  GridValues(GridValues const&) = delete;
  GridValues& operator=(GridValues const&) = delete;

  std::string subscriberId() const override;
  // A change of the work area: re-checks the grid with the request (All).
  void receive(Publisher& p) override;
  // Writes the node vector of the point with coordinates x.
  virtual void getGroupValues(DVecN const& x, DVecP& values) const = 0;
  // Whether the next refresh pass must run; the base ignores the request
  // and answers whether the grid changed since the last check (and then
  // keeps a copy of it).
  virtual bool needsUpdate(Request request);

  // Asks needsUpdate and, when it answers true, resizes the cache to the
  // grid (old entries keep their values) and refreshes every node of the
  // box in parallel, whatever the grid's shape.
  void update_internal(Request const& request);

  Grid<N> const& grid() const { return grid_; }
  WorkAreaNotifier<N>& workArea() const { return workArea_; }
  // The node vector; a point outside the grid stops the program.
  DVecP const& local_value(UVec const& point) const;
  // The same without the check.
  DVecP const& local_value_internal(UVec const& point) const { return values_[linear(point)]; }

  // The number of node vectors held (zero before the first refresh).
  std::size_t size() const { return values_.size(); }

protected:
  std::size_t linear(UVec const& point) const { return gridmaps::row_major(grid_.n_points(), point); }

  Grid<N> const& grid_;
  WorkAreaNotifier<N>& workArea_;
  std::unique_ptr<Grid<N>> currGridPtr_;
  std::vector<DVecP> values_;
};

extern template class GridValues<2, 16>;
extern template void FilledGridMap<2, 1>::fill<16>(GridValues<2, 16>&, Mapping<16, 1> const&,
                                                   std::list<GridValuesGroup>);
