/*
 * Splits each shock point into a left and a right marker and draws the sides whose switch is on.
 * make() must run after the points change, since drawing reads the marker sets filled there.
 */
#include "plot/ShockPointMarkerSet.h"

#include <memory>

#include "plenar/Scene.h"

bool& ShockPointMarkerSet<2>::doPlotLeft() {
  static auto const flag = std::make_unique<bool>(false);
  return *flag;
}

bool& ShockPointMarkerSet<2>::doPlotRight() {
  static auto const flag = std::make_unique<bool>(false);
  return *flag;
}

void ShockPointMarkerSet<2>::make() {
  // Clearing first keeps a repeated make() from doubling the markers.
  leftMarkers_.points().clear();
  rightMarkers_.points().clear();
  for (auto const& p : points_) {
    leftMarkers_.points().push_back(p.leftState());
    rightMarkers_.points().push_back(p.rightState());
  }
  leftMarkers_.make();
  rightMarkers_.make();
}

plenar::GeomObj ShockPointMarkerSet<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (doPlotLeft())
    for (auto const& m : leftMarkers_.markers()) scene.add(m.shape(space, color_));
  if (doPlotRight())
    for (auto const& m : rightMarkers_.markers()) scene.add(m.shape(space, color_));
  return scene;
}
