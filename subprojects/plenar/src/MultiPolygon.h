#pragma once
// A collection of polygons in one space, each filled and outlined in its own
// colour. It gets its members by reading its record, by copying and as an
// image.
#include "ActualCollection.h"
#include "Polygon.h"

namespace plenar {

template <>
struct CollectionNames<Polygon> {
  static constexpr const char* name = "MultiPolygon";
  static constexpr const char* tag = "#MultiPolygon";
  static constexpr const char* member = "#Polygon";
};

class ActualMultiPolygon : public ActualCollection<ActualMultiPolygon, Polygon> {
public:
  using ActualCollection::ActualCollection;
  void draw(Prims& prims) const override;
};

class MultiPolygon : public GeomObj {
public:
  MultiPolygon(const Space& space, std::istream& is);
  MultiPolygon(const Map& map, const MultiPolygon& m);

  void clear();
  const std::vector<Polygon>& members() const { return actual_multi_polygon()->members(); }

  ActualMultiPolygon* actual_multi_polygon() { return body<ActualMultiPolygon>(); }
  const ActualMultiPolygon* actual_multi_polygon() const { return body<ActualMultiPolygon>(); }
  void make_copy() { own<ActualMultiPolygon>(); }
};

}  // namespace plenar
