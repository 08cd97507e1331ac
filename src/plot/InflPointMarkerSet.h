/*
 * Keeps a list of inflection points beside an inner marker set that does the drawing. Callers edit
 * the list through points(), and the edits reach the markers only when make() is called.
 */
#pragma once
// The markers of a list of inflection points, at their states.
#include <cstddef>
#include <list>

#include "plot/MarkerSet.h"

// Only the plane case is defined; another N fails to compile.
template <std::size_t N>
class InflPointMarkerSet;

template <>
class InflPointMarkerSet<2> : public MultiSpaceResult {
public:
  InflPointMarkerSet(Scales<2> const& scales, MarkerSet<2>::MarkerType const& type, plenar::Color const& color)
      : scales_(scales), type_(type), color_(color), markers_(scales, type, color) {}

  void make() override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override { return markers_.generalGeomObj(space); }

  std::list<ClassInflPoint<2>>& points() { return points_; }
  MarkerSet<2> const& markers() const { return markers_; }

private:
  // Scales, type and colour are references, so the caller's objects must outlive this one.
  Scales<2> const& scales_;
  MarkerSet<2>::MarkerType const& type_;
  plenar::Color const& color_;
  std::list<ClassInflPoint<2>> points_;
  MarkerSet<2> markers_;
};
