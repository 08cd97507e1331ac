#pragma once
// Turns the edges of the cell solver into polylines and joins them: inside
// one cube by the shared solution number, then across the grid by points of
// equal coordinates on the common side of two face-neighbouring cubes. No
// point is moved; only the duplicate copy of each joint is dropped. A
// polyline is never joined to itself, so a closed curve ends as one
// polyline whose first and last points are the two copies of its joint.
//
// The rule of the domain phase: join the first polyline of the list that
// can be joined (to the first neighbour found, in a fixed order), append
// the result to the list, and start again. Done literally, every join
// scans the list from its start, and the list holds the curves already
// finished: a contour of many pieces costs time quadratic in their number.
// consolidate_in_domain gives the same joins in the same order while it
// checks again only the polylines that a join may have made joinable (those
// with an end next to a cube whose index entry changed), the first of them
// first.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/ContourNodes.h"
#include "riemann/contour/HyperCube.h"

template <std::size_t N>
class Consolidate {
public:
  using Polyline = std::list<ConsPoint<N>>;
  using Polylines = std::list<Polyline>;
  using Position = typename Polylines::iterator;
  using Cube = VecMat::FixedVector<unsigned long, N>;
  // The cube index of the domain phase: per cube that holds a point of the
  // contour, the last polyline validated with a point in that cube, or the
  // empty mark. Cubes are named by their place in the grid (0 .. size-1).
  // On a grid of up to `keptEntries` nodes the entry of a cube is at its
  // place (neighbouring cubes, neighbouring entries), unless the grid is
  // large and the contour sparse on it (see directAlways); otherwise (an
  // extension's product grid has many millions of nodes) only the cubes
  // with points get an entry, in an open-addressing hash table sized to the
  // points of the contour, so that the contour costs what its points cost.
  // The storage is kept by the thread and reused by the next contour: an
  // entry counts only when it was made since the last reset, so a reset
  // clears nothing.
  class Index {
  public:
    // A grid of size nodes, room for at least `cubes` cubes, all empty.
    void reset(std::size_t size, std::size_t cubes, Position empty);
    // Gives large storage back (a table of more than `keptEntries` entries).
    void release();
    std::size_t size() const { return size_; }
    Position operator[](std::size_t s) const {
      Entry const* e = find(s);
      return e ? e->position : empty_;
    }
    void set(std::size_t s, Position p, std::uint32_t number = 0) {
      Entry& e = fresh(s);
      e.position = p;
      e.number = number;
    }
    // The number given with the position (see Pending).
    std::uint32_t number(std::size_t s) const {
      Entry const* e = find(s);
      return e ? e->number : 0;
    }
    // The head of the chain of polyline ends in the cube (see Pending).
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    std::uint32_t firstEnd(std::size_t s) const {
      Entry const* e = find(s);
      return e ? e->firstEnd : none;
    }
    void setFirstEnd(std::size_t s, std::uint32_t e) { fresh(s).firstEnd = e; }

    static constexpr std::size_t keptEntries = std::size_t(1) << 21;
    // Up to this many nodes the entries are by place whatever the contour
    // (some 8 MiB); beyond it only when the contour has points in more than
    // one cube of 16: a contour looks its cubes up tens of times each, and
    // in a table by place that much larger than the caches every look-up
    // misses them.
    static constexpr std::size_t directAlways = std::size_t(1) << 18;

  private:
    struct Entry {
      std::uint64_t use = 0;
      std::size_t cube = 0;
      Position position{};
      std::uint32_t number = 0;
      std::uint32_t firstEnd = none;
    };
    // Fibonacci hashing: the top bits of the product spread neighbouring
    // cubes over the table.
    std::size_t home(std::size_t s) const {
      return static_cast<std::size_t>((static_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    Entry const* find(std::size_t s) const {
      if (direct_) return entries_[s].use == use_ ? &entries_[s] : nullptr;
      for (std::size_t h = home(s);; h = (h + 1) & mask_) {
        Entry const& e = entries_[h];
        if (e.use != use_) return nullptr;
        if (e.cube == s) return &e;
      }
    }
    // The entry of cube s, made empty when it was not made since the reset.
    Entry& fresh(std::size_t s) {
      if (!direct_) return freshHashed(s);
      Entry& e = entries_[s];
      if (e.use != use_) e = Entry{use_, s, empty_, 0, none};
      return e;
    }
    Entry& freshHashed(std::size_t s);
    // A table of at least 2 * cubes entries (at most half full).
    void makeRoom(std::size_t cubes);
    void grow();
    std::vector<Entry> entries_;
    std::uint64_t use_ = 0;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
    std::size_t count_ = 0;
    bool direct_ = true;  // entries by place, not hashed
    Position empty_{};
  };

  // Binds the object to the list it works on (not owned).
  void bind(Polylines& polylines) { list_ = &polylines; }

  // Appends one two-point polyline per edge of the solved cell; edges whose
  // ends agree in their first two coordinates are dropped.
  void edges_into_multiPolyline(HyperCube<N, N - 1> const& hcube, Cube const& cube);
  void consolidate_in_cube();
  void consolidate_in_domain(Grid<N> const& grid);
  // The same by the literal rule, each pass from the start of the list: the
  // reference that tests and benchmarks compare with.
  void consolidate_in_domain_by_rescans(Grid<N> const& grid);

  // How many times the last domain phase checked a polyline for a
  // neighbour to join (a measure of its work that does not depend on the
  // machine).
  std::size_t checks() const { return checks_; }

  // Equal coordinates, face-neighbouring cubes, opposite sides of the
  // shared face.
  static bool adjacent(ConsPoint<N> const& p, ConsPoint<N> const& q);

  static void print(std::ostream& os, std::string const& name, Polyline const& polyline);

private:
  // What the domain phase knows of the polylines (see consolidate_in_domain):
  // per polyline its number (its place in the list: numbers grow along the
  // list) and whether it is still there, per cube the polylines with an end
  // there (chains kept beside the index), and the polylines to check again,
  // the first first.
  struct Pending;
  bool doConsolidationPassInCube();
  bool doConsolidationPass(Index& index);
  // Joins p to the first joinable neighbour; `partner` is then the number
  // of the neighbour (see Pending).
  bool joinFirstNeighbour(Position p, Index& index, std::uint32_t* partner = nullptr);
  void startDomain(Grid<N> const& grid, Index& index);
  bool glued_at_front(Position p, Position q, Index& index);
  bool glued_at_back(Position p, Position q, Index& index);
  void validate(Position p, Index& index, std::uint32_t number = 0);
  // The entry of a cube in the index, or the index size when the cube lies
  // outside the grid. An index below the grid's offset wraps to a difference
  // beyond any grid size (offset and size together stay far below 2^64).
  std::size_t slot(Cube const& cube) const {
    std::size_t r = 0;
    for (std::size_t k = N; k-- > 0;) {
      std::size_t const d = cube[k] - offsets_[k];
      if (d >= n_[k]) return total_;
      r = r * n_[k] + d;
    }
    return r;
  }
  // Which copy of the joint a join drops: the first or last point of p, or
  // the last point of q.
  enum class Dropped { FirstFront, FirstBack, SecondBack };
  // Replaces p and q by join(*p, *q) at the end of the list (the join takes
  // both polylines over), keeping the cube index current.
  template <class Join>
  void replace(Position p, Position q, Join join, Index* index, Dropped dropped);
  // The same in place, for two polylines that own their cubes (see
  // Pending): the joined polyline takes the list node of the longer one,
  // and only the points of the shorter one enter the index. False when the
  // two do not qualify.
  template <class Join>
  bool joinInPlace(Position p, Position q, Join join, Index& index, Dropped dropped);

  Polylines* list_ = nullptr;
  // The reserve of list nodes of the thread running the current operation.
  ContourNodes<N>* nodes_ = nullptr;
  Pending* pending_ = nullptr;  // during consolidate_in_domain only
  Cube n_{};
  Cube offsets_{};
  std::size_t total_ = 0;  // the number of grid nodes
  std::size_t checks_ = 0;
  bool trace_ = false;  // the trace of the joins, during a domain phase
};

extern template class Consolidate<2>;
extern template class Consolidate<3>;
extern template class Consolidate<4>;
