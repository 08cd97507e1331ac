#pragma once
// A collection of polylines in one space, each drawn in its own colour.
#include "ActualCollection.h"
#include "Polyline.h"

namespace plenar {

template <>
struct CollectionNames<Polyline> {
  static constexpr const char* name = "MultiPolyline";
  static constexpr const char* tag = "#MultiPolyline";
  static constexpr const char* member = "#Polyline";
};

class ActualMultiPolyline : public ActualCollection<ActualMultiPolyline, Polyline> {
public:
  using ActualCollection::ActualCollection;
  // Each member as an open line in its own colour; nothing without members.
  void draw(Prims& prims) const override;
  // Draws each member with the vertices its picture needs at a view of the
  // given scales (LineThinning) and returns their largest deviations.
  LineThinning::Scales draw_thinned(Prims& prims, const LineThinning::Scales& scales) const;
};

class MultiPolyline : public GeomObj {
public:
  explicit MultiPolyline(const Space& space);
  MultiPolyline(const Space& space, std::istream& is);
  MultiPolyline(const Map& map, const MultiPolyline& m);

  // Appends a copy of the handle (copy on write); std::domain_error
  // "incompatible spaces" for a polyline of another space.
  void add(const Polyline& polyline);
  void clear();
  const std::vector<Polyline>& members() const { return actual_multi_polyline()->members(); }

  ActualMultiPolyline* actual_multi_polyline() { return body<ActualMultiPolyline>(); }
  const ActualMultiPolyline* actual_multi_polyline() const { return body<ActualMultiPolyline>(); }
  void make_copy() { own<ActualMultiPolyline>(); }
};

}  // namespace plenar
