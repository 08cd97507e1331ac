#pragma once
// The markers of a list of classified points (reference states, change
// points, ...), all of one marker type, drawn in a colour held by reference
// (a change of the owner's colour shows at the next drawing). The owner
// fills points_ and calls make, which rebuilds the markers.
//
// Text form: "Marker Set", "# size: <n>", a header line, then one point per
// line; the markers themselves are not written.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "doral/Color.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "plot/Marker.h"
#include "results/MultiSpaceResult.h"

template <std::size_t N>
class MarkerSet;

template <>
class MarkerSet<2> : public MultiSpaceResult {
public:
  enum MarkerType : std::int32_t {
    UmbilicPointMarker = 0,
    RefStateMarker = 1,
    ChangePointMarker = 2,
    ClosestPointMarker = 3,
    WaveGroupMarker = 4,
    IntersectionMarker = 5,
  };

  MarkerSet(Scales<2> const& scales, MarkerType type, plenar::Color const& color)
      : scales_(scales), color_(color), type_(type) {}
  MarkerSet(MarkerSet const&) = default;
  MarkerSet& operator=(MarkerSet const&) = delete;

  void insert(std::ostream& os) const override;
  // Rebuilds one marker per point.
  void make() override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  // Appends the marker of the set's type at the point, lifted to its speed.
  void addMarker(ClassPoint<2> const& point);

  std::list<ClassPoint<2>>& points() { return points_; }
  std::list<ClassPoint<2>> const& points() const { return points_; }
  std::list<Marker<2>> const& markers() const { return markers_; }
  MarkerType type() const { return type_; }

private:
  Scales<2> const& scales_;
  plenar::Color const& color_;
  std::list<ClassPoint<2>> points_;
  std::list<Marker<2>> markers_;
  MarkerType type_;
};
