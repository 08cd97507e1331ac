#include "riemann/contour/Consolidate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <queue>
#include <sstream>
#include <vector>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "riemann/RiemannChannels.h"

template <std::size_t N>
void Consolidate<N>::edges_into_multiPolyline(HyperCube<N, N - 1> const& hcube, Cube const& cube) {
  auto const points = hcube.solutions();
  auto const faces = hcube.solution_faces();
  auto const edges = hcube.solution_edges();
  bool const trace = Debug::debugging(RiemannChannels::consolidate);
  nodes_ = &ContourNodes<N>::local();
  for (std::size_t e = 0; e < hcube.n_edges(); ++e) {
    Polyline& polyline = nodes_->pushBack(*list_);
    for (std::size_t end = 0; end < 2; ++end) {
      ConsPoint<N> pt;
      auto const s = edges(end, e);
      pt.soln = static_cast<unsigned>(s);
      for (std::size_t i = 0; i < N; ++i) pt.coords_[i] = points(i, s);
      pt.dir = hcube.direction_of_face(faces[s]);
      pt.cube = cube;
      nodes_->pushBack(polyline, pt);
    }
    ConsPoint<N> const& a = polyline.front();
    ConsPoint<N> const& b = polyline.back();
    if (trace) std::cerr << "edge:\n" << a << "\n" << b << "\n";
    if (a.coords_[0] == b.coords_[0] && a.coords_[1] == b.coords_[1]) {
      if (Debug::debugging(RiemannChannels::shortPolylines)) {
        std::ostringstream os;
        os << "\n"
           << ErrorLines::WARNING_MARKER << "Consolidate<" << N << ">::edges_into_multiPolyline():\n"
           << "Consolidate object has a zero-length polyline:\n"
           << "polyline.front() = " << a.coords_ << "; polyline.back() = " << b.coords_ << "\n"
           << "cube = " << cube << " e = " << e << " point0.soln() = " << a.soln << " point1.soln() = " << b.soln
           << " face0 = " << faces[a.soln] << " face1 = " << faces[b.soln] << "\n"
           << "hcube.vertices():\n";
        for (std::size_t i = 0; i < N; ++i) {
          for (std::size_t v = 0; v < HyperCube<N, N - 1>::NV; ++v) os << (v ? " " : "") << hcube.vertices()(i, v);
          os << "\n";
        }
        ErrorLines::write(os.str() + "\n");
      }
      nodes_->erase(*list_, std::prev(list_->end()));
    }
  }
}

namespace {
// The joins of two polylines that share a point (one copy of it dropped, its
// node kept in the reserve); each takes its two polylines over.
template <std::size_t N>
using Line = std::list<ConsPoint<N>>;
// a without its first point, reversed, then b.
template <std::size_t N>
Line<N> joinFrontFront(Line<N> a, Line<N> b, ContourNodes<N>& nodes) {
  nodes.popFront(a);
  a.reverse();
  a.splice(a.end(), b);
  return a;
}
// a without its last point, then b.
template <std::size_t N>
Line<N> joinBackFront(Line<N> a, Line<N> b, ContourNodes<N>& nodes) {
  nodes.popBack(a);
  a.splice(a.end(), b);
  return a;
}
// a without its last point, then b reversed.
template <std::size_t N>
Line<N> joinBackBack(Line<N> a, Line<N> b, ContourNodes<N>& nodes) {
  nodes.popBack(a);
  b.reverse();
  a.splice(a.end(), b);
  return a;
}
// b without its last point, then a (the third case of the cube pass).
template <std::size_t N>
Line<N> joinSecondBackFront(Line<N> a, Line<N> b, ContourNodes<N>& nodes) {
  return joinBackFront<N>(std::move(b), std::move(a), nodes);
}
}  // namespace

template <std::size_t N>
struct Consolidate<N>::Pending {
  std::vector<Position> byNumber;
  std::vector<char> alive;
  std::vector<char> queued;
  // The polylines to check, smallest number first, from three sources that
  // are each in order: the first sweep over the pieces (numbers below
  // `pieces`, from `sweep` on, all waiting), the joined polylines (each new
  // one has the largest number so far), and a heap for the polylines
  // checked again after their turn had passed.
  std::uint32_t pieces = 0;
  std::uint32_t sweep = 0;
  std::vector<std::uint32_t> joined;
  std::size_t joinedHead = 0;
  std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> again;
  // The chains of ends: entry e holds a polyline and the next entry of its
  // cube's chain. Ends in cubes outside the grid are kept apart.
  struct End {
    std::uint32_t number, next;
  };
  std::vector<End> ends;
  std::vector<std::uint32_t> outside;
  // The index entries name a polyline by an id that stays with its list
  // node: a polyline joined in place keeps the id of the node it took;
  // idOfNumber and numberOf translate. A polyline owns its cubes when no
  // other polyline has a point in any of them, now or later: it stems from
  // pieces of one cube each that share their cube with no other piece
  // (`touched` is false). Such cubes point to it in the index, and in each
  // of them its points follow one another.
  std::vector<std::uint32_t> idOfNumber;
  std::vector<std::uint32_t> numberOf;
  std::vector<char> touched;
  // The ids of the polyline being checked and of the neighbour tried, and
  // the id the joined polyline is entered with.
  std::uint32_t firstId = 0, secondId = 0, joinedId = 0;

  // A new id for a new list node: the number it is entered with next.
  std::uint32_t newId(bool touchedNow) {
    auto const id = static_cast<std::uint32_t>(byNumber.size());
    if (numberOf.size() <= id) {
      numberOf.resize(id + 1);
      touched.resize(id + 1);
    }
    touched[id] = touchedNow ? 1 : 0;
    return id;
  }

  void check(std::uint32_t number) {
    if (queued[number] || !alive[number]) return;
    queued[number] = 1;
    if (number >= sweep && number < pieces) return;  // the sweep comes to it
    if (number >= pieces && (joined.empty() || number > joined.back()))
      joined.push_back(number);
    else
      again.push(number);
  }
  // The smallest waiting number; false when none waits.
  bool next(std::uint32_t& number) {
    constexpr std::uint32_t none = ~std::uint32_t(0);
    std::uint32_t const a = sweep < pieces ? sweep : none;
    std::uint32_t const b = joinedHead < joined.size() ? joined[joinedHead] : none;
    std::uint32_t const c = again.empty() ? none : again.top();
    number = std::min({a, b, c});
    if (number == none) return false;
    if (number == a)
      ++sweep;
    else if (number == b)
      ++joinedHead;
    else
      again.pop();
    queued[number] = 0;
    return true;
  }
};

template <std::size_t N>
template <class Join>
bool Consolidate<N>::joinInPlace(Position p, Position q, Join join, Index& index, Dropped dropped) {
  Pending& pending = *pending_;
  if (pending.touched[pending.firstId] || pending.touched[pending.secondId]) return false;
  bool const keepP = p->size() >= q->size();
  Position const kept = keepP ? p : q, absorbed = keepP ? q : p;
  std::uint32_t const id = keepP ? pending.firstId : pending.secondId;
  // The entries the literal rule leaves: every cube of the joined polyline
  // names it; the four end cubes are cleared first, so the cube of the
  // dropped copy stays cleared unless another point of its polyline lies
  // there, which can only be its neighbour (the cubes are owned).
  Polyline const& x = dropped == Dropped::SecondBack ? *q : *p;
  bool const front = dropped == Dropped::FirstFront;
  Cube const& gone = front ? x.front().cube : x.back().cube;
  bool const stays = x.size() >= 2 && (front ? std::next(x.begin())->cube : std::prev(x.end(), 2)->cube) == gone;
  std::size_t const goneSlot = slot(gone);
  std::size_t const endSlots[4] = {slot(p->front().cube), slot(p->back().cube), slot(q->front().cube),
                                   slot(q->back().cube)};
  for (auto const& pt : *absorbed) {
    std::size_t const s = slot(pt.cube);
    if (s < index.size()) index.set(s, kept, id);
  }
  for (std::size_t s : endSlots)
    if (s < index.size()) index.set(s, kept, id);
  if (!stays && goneSlot < index.size()) index.set(goneSlot, list_->end());
  Polyline joined = join(std::move(*p), std::move(*q), *nodes_);
  *kept = std::move(joined);
  nodes_->erase(*list_, absorbed);
  list_->splice(list_->end(), *list_, kept);
  pending.joinedId = id;
  return true;
}

template <std::size_t N>
template <class Join>
void Consolidate<N>::replace(Position p, Position q, Join join, Index* index, Dropped dropped) {
  if (index && pending_ && joinInPlace(p, q, join, *index, dropped)) return;
  // The entries of the cubes of p and q go over to the joined polyline, but
  // for the cube of the dropped copy of the joint when no other point of
  // the joined polyline lies there: that entry is cleared. The joined
  // polyline holds every point of p and q but that copy, an end of p or q:
  // clearing the entries of the four ends and then entering the joined
  // polyline gives just that, without walking p and q.
  if (index)
    for (Position r : {p, q})
      for (ConsPoint<N> const* end : {&r->front(), &r->back()}) {
        std::size_t const s = slot(end->cube);
        if (s < index->size()) index->set(s, list_->end());
      }
  // The join takes the points of both polylines over (no copies).
  bool const touched = pending_ && (pending_->touched[pending_->firstId] || pending_->touched[pending_->secondId]);
  // The joined polyline takes the list node of p and moves to the end of
  // the list: the list is as if p and q were erased and the join appended.
  *p = join(std::move(*p), std::move(*q), *nodes_);
  nodes_->erase(*list_, q);
  list_->splice(list_->end(), *list_, p);
  std::uint32_t const id = pending_ ? pending_->newId(touched) : std::uint32_t(0);
  if (pending_) pending_->joinedId = id;
  if (index) validate(std::prev(list_->end()), *index, id);
}

template <std::size_t N>
bool Consolidate<N>::doConsolidationPassInCube() {
  for (auto a = list_->begin(); a != list_->end(); ++a)
    for (auto b = list_->begin(); b != list_->end(); ++b) {
      if (a == b) continue;
      if (a->front().soln == b->front().soln)
        replace(a, b, joinFrontFront<N>, nullptr, Dropped::FirstFront);
      else if (b->front().soln == a->back().soln)
        replace(a, b, joinBackFront<N>, nullptr, Dropped::FirstBack);
      else if (a->front().soln == b->back().soln)
        replace(a, b, joinSecondBackFront<N>, nullptr, Dropped::SecondBack);
      else if (a->back().soln == b->back().soln)
        replace(a, b, joinBackBack<N>, nullptr, Dropped::FirstBack);
      else
        continue;
      return true;
    }
  return false;
}

template <std::size_t N>
void Consolidate<N>::consolidate_in_cube() {
  nodes_ = &ContourNodes<N>::local();
  while (doConsolidationPassInCube()) {
  }
}

template <std::size_t N>
void Consolidate<N>::validate(Position p, Index& index, std::uint32_t number) {
  for (auto const& pt : *p) {
    std::size_t const s = slot(pt.cube);
    if (s < index.size()) index.set(s, p, number);
  }
}

template <std::size_t N>
bool Consolidate<N>::adjacent(ConsPoint<N> const& p, ConsPoint<N> const& q) {
  for (std::size_t k = 0; k < N; ++k)
    if (!(p.coords_[k] == q.coords_[k])) return false;
  long distance = 0;
  std::size_t axis = 0;
  for (std::size_t k = 0; k < N; ++k) {
    auto const d = static_cast<std::int32_t>(q.cube[k] - p.cube[k]);
    if (d != 0) axis = k;
    distance += std::labs(d);
  }
  if (distance != 1) return false;
  int const side = static_cast<int>(axis + 1);
  if (q.cube[axis] == p.cube[axis] + 1) return p.dir == side && q.dir == -side;
  return p.dir == -side && q.dir == side;
}

template <std::size_t N>
bool Consolidate<N>::glued_at_front(Position p, Position q, Index& index) {
  if (q == list_->end() || q == p) return false;
  bool const frontFront = adjacent(p->front(), q->front());
  if (!frontFront && !adjacent(p->front(), q->back())) return false;
  if (trace_) std::cerr << "joining:\n" << p->front() << "\n" << q->front() << "\n";
  if (frontFront)
    replace(p, q, joinFrontFront<N>, &index, Dropped::FirstFront);
  else
    replace(p, q, joinSecondBackFront<N>, &index, Dropped::SecondBack);
  return true;
}

template <std::size_t N>
bool Consolidate<N>::glued_at_back(Position p, Position q, Index& index) {
  if (q == list_->end() || q == p) return false;
  bool const backFront = adjacent(p->back(), q->front());
  if (!backFront && !adjacent(p->back(), q->back())) return false;
  if (trace_) std::cerr << "joining:\n" << p->back() << "\n" << q->front() << "\n";
  if (backFront)
    replace(p, q, joinBackFront<N>, &index, Dropped::FirstBack);
  else
    replace(p, q, joinBackBack<N>, &index, Dropped::FirstBack);
  return true;
}

template <std::size_t N>
bool Consolidate<N>::joinFirstNeighbour(Position p, Index& index, std::uint32_t* partner) {
  ++checks_;
  // The entries of the 2N face neighbours of a cube, lower then upper side
  // of each axis; the end of the list where there is no neighbour.
  auto neighbours = [&](Cube const& c, VecMat::FixedVector<std::size_t, 2 * N>& slots) {
    VecMat::FixedVector<Position, 2 * N> r;
    for (std::size_t k = 0; k < N; ++k) {
      r[2 * k] = r[2 * k + 1] = list_->end();
      slots[2 * k] = slots[2 * k + 1] = index.size();
      if (c[k] > offsets_[k]) {
        Cube d = c;
        --d[k];
        std::size_t const s = slot(d);
        if (s < index.size()) {
          r[2 * k] = index[s];
          slots[2 * k] = s;
        }
      }
      if (c[k] >= offsets_[k] && c[k] - offsets_[k] + 1 < n_[k]) {
        Cube d = c;
        ++d[k];
        std::size_t const s = slot(d);
        if (s < index.size()) {
          r[2 * k + 1] = index[s];
          slots[2 * k + 1] = s;
        }
      }
    }
    return r;
  };
  VecMat::FixedVector<std::size_t, 2 * N> frontSlots, backSlots;
  auto const front = neighbours(p->front().cube, frontSlots);
  auto const back = neighbours(p->back().cube, backSlots);
  // The number of a neighbour, read before the join overwrites it.
  // The entries name polylines by id (see Pending) while the domain pass
  // runs, by number otherwise.
  auto numberAt = [&](std::size_t s) {
    std::uint32_t const id = s < index.size() ? index.number(s) : std::uint32_t(0);
    if (pending_) pending_->secondId = id;
    return pending_ && id < pending_->numberOf.size() ? pending_->numberOf[id] : id;
  };
  for (std::size_t t = 0; t < 2 * N; ++t) {
    std::uint32_t const number = numberAt(frontSlots[t]);
    if (glued_at_front(p, front[t], index)) {
      if (partner) *partner = number;
      return true;
    }
  }
  for (std::size_t t = 0; t < 2 * N; ++t) {
    std::uint32_t const number = numberAt(backSlots[t]);
    if (glued_at_back(p, back[t], index)) {
      if (partner) *partner = number;
      return true;
    }
  }
  return false;
}

template <std::size_t N>
bool Consolidate<N>::doConsolidationPass(Index& index) {
  for (auto p = list_->begin(); p != list_->end(); ++p)
    if (joinFirstNeighbour(p, index)) return true;
  return false;
}

template <std::size_t N>
void Consolidate<N>::Index::makeRoom(std::size_t cubes) {
  std::size_t capacity = 16;
  unsigned bits = 4;
  while (capacity < 2 * cubes) {
    capacity *= 2;
    ++bits;
  }
  if (entries_.size() < capacity) entries_.resize(capacity);
  if (++use_ == 0) {  // the count wrapped: every old entry must go
    for (Entry& e : entries_) e.use = 0;
    use_ = 1;
  }
  mask_ = capacity - 1;
  shift_ = 64 - bits;
  count_ = 0;
}

template <std::size_t N>
void Consolidate<N>::Index::reset(std::size_t size, std::size_t cubes, Position empty) {
  direct_ = size <= keptEntries && (size <= directAlways || size <= 16 * cubes);
  if (direct_) {
    if (entries_.size() < size) entries_.resize(size);
    if (++use_ == 0) {  // the count wrapped: every old entry must go
      for (Entry& e : entries_) e.use = 0;
      use_ = 1;
    }
  } else {
    makeRoom(cubes);
  }
  size_ = size;
  empty_ = empty;
}

template <std::size_t N>
typename Consolidate<N>::Index::Entry& Consolidate<N>::Index::freshHashed(std::size_t s) {
  for (;;) {
    std::size_t h = home(s);
    for (;; h = (h + 1) & mask_) {
      Entry& e = entries_[h];
      if (e.use != use_) break;
      if (e.cube == s) return e;
    }
    if (2 * (count_ + 1) <= mask_ + 1) {
      ++count_;
      return entries_[h] = Entry{use_, s, empty_, 0, none};
    }
    grow();
  }
}

template <std::size_t N>
void Consolidate<N>::Index::grow() {
  // Only when more cubes are entered than the reset was told of: the
  // entries move to a table twice the size.
  std::vector<Entry> live;
  live.reserve(count_);
  for (std::size_t h = 0; h <= mask_; ++h)
    if (entries_[h].use == use_) live.push_back(entries_[h]);
  makeRoom(mask_ + 1);
  for (Entry const& old : live) {
    Entry& e = fresh(old.cube);
    e.position = old.position;
    e.number = old.number;
    e.firstEnd = old.firstEnd;
  }
}

template <std::size_t N>
void Consolidate<N>::Index::release() {
  size_ = 0;
  if (entries_.size() > keptEntries) {
    entries_.clear();
    entries_.shrink_to_fit();
  }
}

template <std::size_t N>
void Consolidate<N>::startDomain(Grid<N> const& grid, Index& index) {
  std::size_t total = 1;
  for (std::size_t k = 0; k < N; ++k) {
    n_[k] = grid.n_points()[k];
    offsets_[k] = grid.offsets()[k];
    total *= n_[k];
  }
  total_ = total;
  checks_ = 0;
  trace_ = Debug::debugging(RiemannChannels::consolidate);
  // Every entry is made for the cube of a point of the list as it is now:
  // joins drop points, never add them.
  std::size_t points = 0;
  for (auto const& polyline : *list_) points += polyline.size();
  index.reset(total, points, list_->end());
  std::uint32_t number = 0;
  for (auto p = list_->begin(); p != list_->end(); ++p) validate(p, index, number++);
}

namespace {
void traceDomain(std::ostream& os, auto const& polylines, std::size_t N) {
  os << "Consolidate<" << N << ">::consolidate_in_domain():\n";
  for (auto const& polyline : polylines) {
    for (auto const& pt : polyline) os << pt.coords_ << "\n";
    os << "\n";
  }
}
}  // namespace

template <std::size_t N>
void Consolidate<N>::consolidate_in_domain_by_rescans(Grid<N> const& grid) {
  static thread_local Index index;
  struct Release {
    Index& index;
    ~Release() { index.release(); }
  } const release{index};
  startDomain(grid, index);
  nodes_ = &ContourNodes<N>::local();
  while (doConsolidationPass(index)) {
  }
  if (Debug::debugging(RiemannChannels::consolidate)) {
    std::ostringstream os;
    traceDomain(os, *list_, N);
    std::cerr << os.str();
  }
}

template <std::size_t N>
void Consolidate<N>::consolidate_in_domain(Grid<N> const& grid) {
  // One index per thread, reused (see Index); the lambdas below see it
  // through a reference (a thread's own variable named in a lambda is
  // looked up again at every use).
  static thread_local Index threadIndex;
  Index& index = threadIndex;
  Pending pending;
  struct Release {
    Index& index;
    Pending*& pending;
    ~Release() {
      index.release();
      pending = nullptr;
    }
  } const release{index, pending_};
  startDomain(grid, index);
  nodes_ = &ContourNodes<N>::local();
  pending_ = &pending;
  // Every polyline is checked once in list order, as the first rescan
  // would; after that only those that a join may have made joinable.
  auto addEnd = [&](std::size_t s, std::uint32_t number) {
    if (s >= index.size()) {
      pending.outside.push_back(number);
      return;
    }
    pending.ends.push_back({number, index.firstEnd(s)});
    index.setFirstEnd(s, static_cast<std::uint32_t>(pending.ends.size() - 1));
  };
  auto enter = [&](Position p, std::uint32_t id) {
    auto const number = static_cast<std::uint32_t>(pending.byNumber.size());
    pending.idOfNumber.push_back(id);
    pending.numberOf[id] = number;
    pending.byNumber.push_back(p);
    pending.queued.push_back(0);
    pending.alive.push_back(1);
    std::size_t const f = slot(p->front().cube), b = slot(p->back().cube);
    addEnd(f, number);
    if (b != f) addEnd(b, number);
    pending.check(number);
  };
  std::size_t const pieces = list_->size();
  pending.pieces = static_cast<std::uint32_t>(pieces);
  pending.joined.reserve(pieces);
  pending.byNumber.reserve(2 * pieces);
  pending.alive.reserve(2 * pieces);
  pending.queued.reserve(2 * pieces);
  pending.ends.reserve(4 * pieces);
  // The pieces that own their cubes: all points in one cube that no other
  // piece has a point in (startDomain entered them in list order, so a
  // shared cube names a piece other than one of those in it).
  std::vector<char> shared(pieces, 0);
  {
    std::uint32_t k = 0;
    for (auto p = list_->begin(); p != list_->end(); ++p, ++k)
      for (auto const& pt : *p) {
        std::size_t const s = slot(pt.cube);
        if (s >= index.size() || !(pt.cube == p->front().cube)) {
          shared[k] = 1;
        } else if (index[s] != p) {
          shared[k] = 1;
          shared[index.number(s)] = 1;
        }
      }
  }
  pending.idOfNumber.reserve(2 * pieces);
  pending.numberOf.reserve(2 * pieces);
  pending.touched.reserve(2 * pieces);
  {
    std::uint32_t k = 0;
    for (auto p = list_->begin(); p != list_->end(); ++p, ++k) {
      enter(p, pending.newId(shared[k] != 0));
    }
  }
  for (std::uint32_t number = 0; pending.next(number);) {
    if (!pending.alive[number]) continue;
    // The polylines before this one in the list are not joinable: either
    // checked and found so, or untouched by every join since.
    std::uint32_t partner = 0;
    pending.firstId = pending.idOfNumber[number];
    if (!joinFirstNeighbour(pending.byNumber[number], index, &partner)) continue;
    pending.alive[number] = pending.alive[partner] = 0;
    Position const joined = std::prev(list_->end());
    enter(joined, pending.joinedId);
    // A join sets index entries to the joined polyline or clears them. A
    // cleared entry makes nothing joinable; an entry set to the joined
    // polyline makes a polyline joinable only when one of its ends equals
    // an end of the joined one, so it lies in a face neighbour of the cube
    // of that end.
    for (Cube const& c : {joined->front().cube, joined->back().cube})
      for (std::size_t k = 0; k < N; ++k)
        for (int step : {-1, 1}) {
          Cube d = c;
          d[k] += static_cast<unsigned long>(step);  // wraps below 0: outside the grid
          std::size_t const s = slot(d);
          if (s >= index.size()) continue;
          for (std::uint32_t e = index.firstEnd(s); e != Index::none; e = pending.ends[e].next)
            pending.check(pending.ends[e].number);
        }
    for (std::uint32_t o : pending.outside) pending.check(o);
  }
  if (Debug::debugging(RiemannChannels::consolidate)) {
    std::ostringstream os;
    traceDomain(os, *list_, N);
    std::cerr << os.str();
  }
}

template <std::size_t N>
void Consolidate<N>::print(std::ostream& os, std::string const& name, Polyline const& polyline) {
  os << name << ": (" << static_cast<void const*>(&polyline) << ") with polyline.size() = " << polyline.size() << "\n";
  if (polyline.empty()) return;
  os << "front: " << polyline.front() << "\n" << "back: " << polyline.back() << "\n";
}

template class Consolidate<2>;
template class Consolidate<3>;
template class Consolidate<4>;
