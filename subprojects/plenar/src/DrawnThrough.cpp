#include "DrawnThrough.h"

#include "Bond.h"
#include "CompositeMap.h"
#include "Map.h"
#include "MultiPoint.h"
#include "MultiPolygon.h"
#include "MultiPolyline.h"
#include "Nearest.h"
#include "Point.h"
#include "Scene.h"
#include "Text.h"

#include <doral/DrawCache.h>
#include <doral/Graphics.h>
#include <doral/Prims.h>

#include <ostream>
#include <typeinfo>

namespace plenar {

namespace {

bool fillsBelow(const ActualGeomObj& body) {
  for (const Attribute& a : body.attributes())
    if (a.kind() == Attribute::Style && a.line_style() == Graphics::FillBelow) return true;
  return false;
}

// Whether drawing the body through an affine matrix gives the picture of
// its image under that map: the point sets, polylines, polygons, their
// collections, bonds and texts (placed at their mapped anchor), and scenes
// of those; a line filled below its points is not (the fill reaches a fixed
// height of the window).
bool drawsAffinely(const ActualGeomObj& body) {
  if (fillsBelow(body)) return false;
  const std::type_info& kind = typeid(body);
  if (kind == typeid(ActualScene)) {
    for (const GeomObj& member : static_cast<const ActualScene&>(body).list())
      if (!member.actual() || !drawsAffinely(*member.actual())) return false;
    return true;
  }
  return kind == typeid(ActualPoint) || kind == typeid(ActualMultiPoint) || kind == typeid(ActualPolyline) ||
         kind == typeid(ActualPolygon) || kind == typeid(ActualMultiPolyline) ||
         kind == typeid(ActualMultiPolygon) || kind == typeid(ActualBond) || kind == typeid(ActualText);
}

}  // namespace

ActualDrawnThrough::ActualDrawnThrough(const Map& map, GeomObj image)
    : ActualGeomObj(map.range()), map_(map), image_(std::move(image)),
      affineDrawing_(image_.actual() && drawsAffinely(*image_.actual())) {}

GeomObj ActualDrawnThrough::mapped() const { return GeomObj(map_, image_); }

bool ActualDrawnThrough::drawsThroughMatrix() const {
  std::array<double, 16> m{};
  return affineDrawing_ && Graphics::default_linestyle() != Graphics::FillBelow && map_.affine(m);
}

std::shared_ptr<ActualGeomObj> ActualDrawnThrough::image(const Map& map) const {
  check_domain(map);
  const CompositeMap through(map_, map);
  return GeomObj(through, image_).actual();
}

void ActualDrawnThrough::draw(Prims& prims) const {
  std::array<double, 16> m{};
  const bool affine = map_.affine(m);
  if (affine && affineDrawing_ && Graphics::default_linestyle() != Graphics::FillBelow) {
    const Prims::ModelMatrix through(prims, m);
    // A stored picture of many lines (a locus of many classified pieces)
    // costs one draw per run of lines rather than one per line.
    if (DrawCache::on(prims))
      draw_lines_together(prims, image_);
    else
      image_.draw(prims);
    return;
  }
  // Mapped point by point; kept while the map's matrix stays the same.
  if (!affine || mappedImage_.empty() || m != mappedWith_) {
    mappedImage_ = mapped();
    mappedWith_ = m;
  }
  mappedImage_.draw(prims);
}

std::optional<double> ActualDrawnThrough::distance(const std::vector<double>& point, const Map& map) const {
  if (!image_.actual()) return std::nullopt;
  const CompositeMap through(map_, map);
  return image_.actual()->distance(point, through);
}

void ActualDrawnThrough::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  if (!image_.actual()) {
    nearest.clear();
    return;
  }
  const CompositeMap through(map_, map);
  image_.actual()->find_nearest(point, through, nearest);
  // The coordinates found are those before the map: not to be edited as
  // coordinates of the window.
  nearest.coordinates = nullptr;
}

void ActualDrawnThrough::obscure() {
  image_.obscure();
  mappedImage_ = GeomObj();
}

void ActualDrawnThrough::reveal() {
  image_.reveal();
  mappedImage_ = GeomObj();
}

void ActualDrawnThrough::print(std::ostream& os) const { mapped().print(os); }

void ActualDrawnThrough::debug_print(std::ostream& os) const {
  os << "ActualDrawnThrough::debug_print(): this = " << static_cast<const void*>(this) << '\n';
  image_.debug_print(os);
}

std::string ActualDrawnThrough::name() const { return image_.actual() ? image_.actual()->name() : "GeomObj"; }

DrawnThrough::DrawnThrough(const Map& map, const GeomObj& image)
    : GeomObj(std::make_shared<ActualDrawnThrough>(map, image)) {}

}  // namespace plenar
