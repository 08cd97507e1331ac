#include "orbits/StandaloneEquilibria.h"

#include <array>
#include <memory>
#include <typeinfo>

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

// The last few loci made on this thread (see the header). The points of a
// locus that drops out, when nothing else holds it, go to the node reserve
// of the locus computation, which makes the next locus in them.
struct RecentLoci {
  struct Entry {
    LocusKey key;
    std::shared_ptr<Polylines> polylines;
  };
  std::array<std::optional<Entry>, 4> entries;
  std::size_t next = 0;

  std::shared_ptr<Polylines const> find(LocusKey const& key) const {
    for (auto const& e : entries)
      if (e && e->key == key) return e->polylines;
    return nullptr;
  }
  std::shared_ptr<Polylines const> add(LocusKey key, Polylines&& polylines) {
    auto kept = std::make_shared<Polylines>(std::move(polylines));
    if (entries[next] && entries[next]->polylines.use_count() == 1)
      StarShapedHugoniotImpl::recycle(*entries[next]->polylines);
    entries[next] = Entry{std::move(key), kept};
    next = (next + 1) % entries.size();
    return kept;
  }
};

RecentLoci& recentLoci() {
  thread_local RecentLoci loci;
  return loci;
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
  RecentLoci& recent = recentLoci();
  if (auto const polylines = recent.find(key)) {
    makeFrom(*polylines);
    return;
  }
  selector.selectorResult.make();
  makeFrom(*recent.add(std::move(key), std::move(selector.curves.selected())));
}

std::string const& StandaloneEquilibria<2>::name() const {
  static std::string const text = "Equilibria";
  return text;
}
