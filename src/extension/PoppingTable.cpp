/*
 * Records one flag per polyline under the polyline's address, and carries the flags over to a
 * copied list by position. Contents are never compared, so two equal polylines are still separate
 * entries.
 */
#include "extension/PoppingTable.h"

#include <iostream>
#include <typeinfo>

#include "helia/Debug.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsPoint.h"
#include "extension/ExtensionChannels.h"

template <class P>
void ExtensionPoppingTable<P>::set(Polyline const& polyline, bool flag) {
  if (Debug::debugging(ExtensionChannels::popping))
    std::cerr << "set<" << typeid(Polyline).name() << ">:\n&comp = " << static_cast<void const*>(&polyline)
              << "; isPoppingPoint = " << (flag ? "true" : "false") << '\n';
  // A second set for the same polyline replaces its flag.
  flags_[&polyline] = flag;
}

template <class P>
bool ExtensionPoppingTable<P>::isPoppingPoint(Polyline const& polyline) const {
  if (Debug::debugging(ExtensionChannels::popping))
    std::cerr << "isPoppingPoint<" << typeid(Polyline).name() << ">:\n&comp = "
              << static_cast<void const*>(&polyline) << '\n';
  return flags_.at(&polyline);
}

template <class P>
ExtensionPoppingTable<P> ExtensionPoppingTable<P>::rekeyed(std::list<Polyline> const& from,
                                                           std::list<Polyline> const& to) const {
  ExtensionPoppingTable out;
  // The lists are walked in step and the shorter one ends the walk: with three polylines in from
  // and two in to, the third flag is dropped.
  for (auto a = from.begin(), b = to.begin(); a != from.end() && b != to.end(); ++a, ++b) {
    // find, not at: a polyline without a flag is skipped here instead of throwing.
    auto const it = flags_.find(&*a);
    if (it != flags_.end()) out.flags_[&*b] = it->second;
  }
  return out;
}

// The member bodies are visible only in this source file, so a further point type needs its own
// instantiation here.
template class ExtensionPoppingTable<ConsPoint<4>>;
template class ExtensionPoppingTable<ClassShockPoint<2>>;
