#pragma once
// The markers of a list of shock points: one marker set for their left
// states and one for their right states. Which sides are drawn is decided
// by two process-wide switches that the owners set from their plotter's
// whichPlots just before they ask for the picture (both false at first).
#include <cstddef>
#include <list>

#include "plot/MarkerSet.h"

template <std::size_t N>
class ShockPointMarkerSet;

// The marker type of change points, with the lifetime that a marker set's
// reference to its type needs.
inline constexpr MarkerSet<2>::MarkerType changePointMarkerKind = MarkerSet<2>::ChangePointMarker;

template <>
class ShockPointMarkerSet<2> : public MultiSpaceResult {
public:
  ShockPointMarkerSet(Scales<2> const& scales, MarkerSet<2>::MarkerType const& type, plenar::Color const& color)
      : scales_(scales), type_(type), color_(color), leftMarkers_(scales, type, plenar::Color::FOREGROUND),
        rightMarkers_(scales, type, plenar::Color::FOREGROUND) {}

  // Splits the points into their left and right states and makes both sets.
  void make() override;
  // The left markers when doPlotLeft(), then the right ones when
  // doPlotRight(), in this set's colour.
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  static bool& doPlotLeft();
  static bool& doPlotRight();

  std::list<ClassShockPoint<2>>& points() { return points_; }
  MarkerSet<2> const& leftMarkers() const { return leftMarkers_; }
  MarkerSet<2> const& rightMarkers() const { return rightMarkers_; }

private:
  Scales<2> const& scales_;
  MarkerSet<2>::MarkerType const& type_;
  plenar::Color const& color_;
  std::list<ClassShockPoint<2>> points_;
  MarkerSet<2> leftMarkers_;
  MarkerSet<2> rightMarkers_;
};
