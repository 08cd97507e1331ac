#pragma once
// Quantities cached at every node of a grid, so that many contours over the
// same grid evaluate the expensive part of their functions once per node
// instead of once per contour.
//
// A derived class says what one node holds (`getGroupValues`, writing a node
// vector of P values) and when the cache is out of date (`needsUpdate`). The
// node vector is cut into slots (groups of values that are computed
// together); the base keeps one array per slot, node (i, j) at i n_1 + j
// (last axis fastest), made when a refresh first writes that slot, so that a
// run that only ever asks for one group stores that group only. The arrays
// are refreshed in one parallel pass when `needsUpdate` answers true. A
// slot never made reads as zeros.
//
// The values subscribe to the setting of their work area (the publisher of
// the box, a work-area notifier of the plots): every change of the box
// re-checks the grid (with the request `All`), which resizes
// the cache and marks it out of date when the grid changed, but computes
// nothing until a contour asks for values.
//
// The check and the refresh are serialised by a lock, and the fill of a map
// from the values reads them under the same lock shared, so that contours
// computed on several threads at once can share one cache.
#include <cstddef>
#include <list>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "helia/Publisher.h"
#include "helia/Subscriber.h"
#include "numerics/basics/FixedVector.h"
#include "numerics/basics/Grid.h"
#include "riemann/expression/FilledGridMap.h"
#include "settings/NumericsEnums.h"

template <std::size_t N, std::size_t P>
class GridValues : public Subscriber {
public:
  using UVec = VecMat::FixedVector<unsigned long, N>;
  using DVecN = VecMat::FixedVector<double, N>;
  using DVecP = VecMat::FixedVector<double, P>;
  using Request = std::list<GridValuesGroup>;

  // Keeps both references and subscribes to the work-area setting.
  GridValues(Grid<N> const& grid, Publisher& workArea);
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

  // Under the lock: asks needsUpdate and, when it answers true, resizes the
  // arrays made so far to the grid (old entries keep their values), makes
  // the arrays of the slots this refresh writes (`refreshedSlots`) and
  // refreshes in parallel the nodes that a fill reads: every node of the
  // box, of a triangular plane grid only the nodes (i, j) with i + j < n_1
  // (the others keep what they held, zero in a new array).
  void update_internal(Request const& request);

  Grid<N> const& grid() const { return grid_; }
  Publisher& workArea() const { return workArea_; }
  // The node vector; a point outside the grid stops the program.
  DVecP local_value(UVec const& point) const;
  // The same without the check.
  DVecP local_value_internal(UVec const& point) const { return gather(linear(point)); }
  // The node vector of the node at row-major position `node` written into v
  // slot by slot, the slots never made left as v holds them: a caller that
  // zeroes v once reads what local_value gives, node after node, without
  // clearing it each time. No check.
  void gatherInto(std::size_t node, DVecP& v) const {
    for (std::size_t k = 0; k < slots_.size(); ++k) {
      if (arrays_[k].empty()) continue;
      double const* a = arrays_[k].data() + node * slots_[k].width;
      for (std::size_t c = 0; c < slots_[k].width; ++c) v[slots_[k].offset + c] = a[c];
    }
  }

  // An array made so far and the place of its slot in the node vector: what
  // gatherInto reads, for loops over many nodes that take the arrays once
  // instead of looking them up (and checking every index) at each node.
  struct MadeArray {
    double const* data;
    std::size_t offset;
    std::size_t width;
  };
  std::vector<MadeArray> madeArrays() const {
    std::vector<MadeArray> made;
    for (std::size_t k = 0; k < slots_.size(); ++k)
      if (!arrays_[k].empty()) made.push_back({arrays_[k].data(), slots_[k].offset, slots_[k].width});
    return made;
  }

  // The number of nodes held (zero before the first refresh).
  std::size_t size() const { return nodes_; }
  // The doubles stored, over all arrays made so far.
  std::size_t storedValues() const;

  // The lock of the check and refresh; readers of the arrays hold it shared.
  std::shared_mutex& mutex() const { return mutex_; }

protected:
  // A group of entries of the node vector stored in one array.
  struct Slot {
    std::size_t offset;
    std::size_t width;
  };
  // Cuts the node vector into slots (the default is one slot of all P).
  void setSlots(std::vector<Slot> slots);
  // The slots the refresh that needsUpdate has just planned writes: their
  // arrays are made first. The default: every slot.
  virtual std::vector<std::size_t> refreshedSlots() const;
  // Whether the planned refresh computes anything at all; when not, the pass
  // over the nodes is left out (it would change nothing).
  virtual bool refreshComputes() const { return true; }
  // Whether getGroupValues reads the node vector it is given (otherwise it
  // gets zeros instead of the cached values, which spares reading them).
  virtual bool refreshReadsValues() const { return true; }
  // The estimated cost (nanoseconds) of refreshing one node, which decides
  // whether the refresh runs on a team.
  virtual double nodeCostNs() const { return 100.0; }

  std::size_t linear(UVec const& point) const { return gridmaps::row_major(grid_.n_points(), point); }
  DVecP gather(std::size_t node) const;
  // Writes the given slots of v into their arrays.
  void scatter(std::size_t node, DVecP const& v, std::vector<std::size_t> const& slots);

  Grid<N> const& grid_;
  Publisher& workArea_;
  std::unique_ptr<Grid<N>> currGridPtr_;

private:
  std::vector<Slot> slots_;
  std::vector<std::vector<double>> arrays_;  // one per slot; empty until made
  std::size_t nodes_ = 0;
  mutable std::shared_mutex mutex_;
};

extern template class GridValues<2, 16>;
extern template void FilledGridMap<2, 1>::fill<16>(GridValues<2, 16>&, Mapping<16, 1> const&,
                                                   std::list<GridValuesGroup>);
