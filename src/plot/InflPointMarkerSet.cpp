/*
 * Refills the inner marker set from the point list, clearing it first so that repeated calls add
 * no duplicates.
 */
#include "plot/InflPointMarkerSet.h"

void InflPointMarkerSet<2>::make() {
  markers_.points().clear();
  for (auto const& p : points_) markers_.points().push_back(p.state());
  markers_.make();
}
