#include "orbits/StandaloneEquilibria.h"

#include <array>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "loci/ShockSpeedTable.h"
#include "loci/StarShapedHugoniotImpl.h"

namespace {

using Polylines = std::list<std::list<ConsPoint<2>>>;

// What the model's own locus depends on.
struct LocusKey {
  VecMat::FixedVector<double, 2> refState;
  ConsLaw<2> const* law;
  std::type_info const* lawType;
  std::vector<double> params;
  Grid<2> grid;
  VecMat::FixedVector<double, 2> cellSize;
  unsigned long maxPoints;
  bool operator==(LocusKey const& o) const {
    return refState == o.refState && law == o.law && *lawType == *o.lawType && params == o.params &&
           grid == o.grid && cellSize == o.cellSize && maxPoints == o.maxPoints;
  }
};

// The tables of the last few loci made on this thread (see the header).
struct RecentLoci {
  struct Entry {
    LocusKey key;
    std::shared_ptr<ShockSpeedTable const> table;
  };
  std::array<std::optional<Entry>, 4> entries;
  std::size_t next = 0;

  std::shared_ptr<ShockSpeedTable const> find(LocusKey const& key) const {
    for (auto const& e : entries)
      if (e && e->key == key) return e->table;
    return nullptr;
  }
  std::shared_ptr<ShockSpeedTable const> add(LocusKey key, std::shared_ptr<ShockSpeedTable const> table) {
    entries[next] = Entry{std::move(key), table};
    next = (next + 1) % entries.size();
    return table;
  }
};

RecentLoci& recentLoci() {
  thread_local RecentLoci loci;
  return loci;
}

// What a list of equilibria on the model's own locus depends on besides the
// locus: the speed and the tolerances of the shocks solved on it.
struct ListKey {
  LocusKey locus;
  double speed;
  VecMat::FixedVector<double, 2> stateScales;
  double weakShockReltol, weakShockAbstol, zeroFluxReltol, zeroFluxAbstol;
  bool operator==(ListKey const& o) const {
    // Speeds of the same bits (a zero of either sign is its own speed).
    return locus == o.locus && speed == o.speed && std::signbit(speed) == std::signbit(o.speed) && stateScales == o.stateScales &&
           weakShockReltol == o.weakShockReltol && weakShockAbstol == o.weakShockAbstol &&
           zeroFluxReltol == o.zeroFluxReltol && zeroFluxAbstol == o.zeroFluxAbstol;
  }
};

// The last lists of equilibria found on this thread: the tests of a
// composite curve ask again for the equilibria of states and speeds that
// they asked for a hundred or so lists before. A list holds a few points.
struct RecentLists {
  struct Entry {
    ListKey key;
    std::vector<VecMat::FixedVector<double, 2>> found;
  };
  std::array<std::optional<Entry>, 256> entries;
  std::size_t next = 0;

  std::vector<VecMat::FixedVector<double, 2>> const* find(ListKey const& key) const {
    for (auto const& e : entries)
      if (e && e->key == key) return &e->found;
    return nullptr;
  }
  void add(ListKey key, std::vector<VecMat::FixedVector<double, 2>> found) {
    entries[next] = Entry{std::move(key), std::move(found)};
    next = (next + 1) % entries.size();
  }
};

RecentLists& recentLists() {
  thread_local RecentLists lists;
  return lists;
}

}  // namespace

void StandaloneEquilibria<2>::make() {
  selector.setRefState(StandaloneEquilibria_pbase<2>::refState);
  bool const ownModelLocus = selector.modelPtr != selector.generalPtr &&
                             selector.selectorResult.calcMode() == CalcMode::Model;
  if (!ownModelLocus) {
    // The selector result records the current mode and makes its locus: the
    // one whose polylines `curves` reads now.
    selector.selectorResult.make();
    Equilibria<2, ConsPoint<2>>::make();
    return;
  }
  std::span<double const> const params = law_.params();
  LocusKey key{StandaloneEquilibria_pbase<2>::refState,
               &law_,
               &typeid(law_),
               std::vector<double>(params.begin(), params.end()),
               scales_.grid(),
               scales_.cellSize_,
               scales_.max_n_points_};
  ListKey listKey{key,
                   StandaloneEquilibria_pbase<2>::speed,
                   scales_.stateScales_,
                   scales_.weakShockReltol_,
                   scales_.weakShockAbstol_,
                   scales_.zeroFluxReltol_,
                   scales_.zeroFluxAbstol_};
  RecentLists& lists = recentLists();
  if (auto const* found = lists.find(listKey)) {
    makeFrom(*found);
    return;
  }
  RecentLoci& recent = recentLoci();
  std::shared_ptr<ShockSpeedTable const> table = recent.find(key);
  if (!table) {
    selector.selectorResult.make();
    Polylines& polylines = selector.curves.selected();
    table = recent.add(std::move(key), std::make_shared<ShockSpeedTable const>(
                                           law_, scales_, polylines, StandaloneEquilibria_pbase<2>::refState));
    // The points go to the node reserve of the locus computation, which
    // makes the next locus in them.
    StarShapedHugoniotImpl::recycle(polylines);
  }
  std::vector<VecMat::FixedVector<double, 2>> found;
  table->search(law_, scales_, StandaloneEquilibria_pbase<2>::speed, found);
  makeFrom(found);
  lists.add(std::move(listKey), std::move(found));
}

std::string const& StandaloneEquilibria<2>::name() const {
  static std::string const text = "Equilibria";
  return text;
}
