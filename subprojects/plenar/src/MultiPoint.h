#pragma once
// Point sets: a flat list of points (point i at entries i*d .. i*d + d - 1)
// with a line colour and a fill colour. `ActualMultiPoint` is drawn as
// markers; the polyline and polygon bodies derive from it.
#include "ColorState.h"
#include "GeomObj.h"

#include <doral/LineThinning.h>

#include <span>
#include <vector>

namespace plenar {

class ActualMultiPoint : public ActualGeomObj {
public:
  // n points at the origin, all colours the foreground colour.
  ActualMultiPoint(const Space& space, std::size_t n);
  // Reads the rest of a point-set record (MultiPoint, Polyline and Polygon
  // share it). The record's first line and each point line are read as
  // whole lines: a line that does not parse, a negative point count or one
  // above MAX_READ_POINTS() leaves the object with no points and its default
  // colours, and the stream goes on with the next line.
  ActualMultiPoint(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "MultiPoint"; }

  ColorState& colors() { return colors_; }
  const ColorState& colors() const { return colors_; }
  Color& fill_color() { return fill_; }
  const Color& fill_color() const { return fill_; }
  const Color& saved_fill_color() const { return savedFill_; }
  std::vector<double>& coords() { return coords_; }
  const std::vector<double>& coords() const { return coords_; }
  std::size_t n_points() const { return space().dim() == 0 ? 0 : coords_.size() / space().dim(); }

protected:
  // The record: "#tag", n, the colour pair, the fill colour pair when asked
  // for, the flag and the attribute list, then one line per point.
  void print_record(std::ostream& os, const char* tag, bool withFill) const;
  // Copies the colours and maps the points into the body of the image.
  void image_into(ActualMultiPoint& img, const Map& map) const;

private:
  void read(std::istream& is);

  ColorState colors_;
  Color fill_ = Color::FOREGROUND;
  Color savedFill_ = Color::FOREGROUND;
  std::vector<double> coords_;
};

class ActualPolyline : public ActualMultiPoint {
public:
  using ActualMultiPoint::ActualMultiPoint;
  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  // Draws the line with the vertices its picture needs at a view of the
  // given scales (LineThinning) and returns their largest deviations; a
  // line of another style than solid (dashes, dots, squares at its
  // vertices, a fill) is drawn whole.
  LineThinning::Scales draw_thinned(Prims& prims, const LineThinning::Scales& scales) const;
  void print(std::ostream& os) const override;
  std::string name() const override { return "Polyline"; }
};

class ActualPolygon : public ActualMultiPoint {
public:
  using ActualMultiPoint::ActualMultiPoint;
  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  void print(std::ostream& os) const override;
  std::string name() const override { return "Polygon"; }
};

class MultiPoint : public GeomObj {
public:
  MultiPoint(const Space& space, std::istream& is);
  MultiPoint(const Map& map, const MultiPoint& m);

  std::span<const double> coords() const { return actual_multi_point()->coords(); }
  ActualMultiPoint* actual_multi_point() { return body<ActualMultiPoint>(); }
  const ActualMultiPoint* actual_multi_point() const { return body<ActualMultiPoint>(); }
  void make_copy() { own<ActualMultiPoint>(); }
};

}  // namespace plenar
