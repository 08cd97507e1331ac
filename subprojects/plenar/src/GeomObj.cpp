#include "GeomObj.h"

#include "Map.h"
#include "MultiPoint.h"
#include "MultiPolygon.h"
#include "MultiPolyline.h"
#include "Nearest.h"
#include "Point.h"
#include "ReadLimits.h"
#include "Scene.h"

#include <doral/DrawCache.h>
#include <doral/Prims.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "helia/ErrorLines.h"

namespace plenar {

ActualGeomObj::ActualGeomObj(Space space) : space_(std::move(space)) {}

std::optional<double> ActualGeomObj::distance(const std::vector<double>&, const Map&) const { return std::nullopt; }

void ActualGeomObj::find_nearest(const std::vector<double>&, const Map&, Nearest& nearest) { nearest.clear(); }

void ActualGeomObj::debug_print(std::ostream& os) const {
  os << "ActualGeomObj::debug_print():\n"
     << "this = " << static_cast<const void*>(this) << " name = " << name() << '\n';
}

std::string ActualGeomObj::name() const { return "GeomObj"; }

void ActualGeomObj::print_attributes(std::ostream& os) const {
  if (attributes_.empty()) return;
  os << ' ' << attributes_.size();
  for (const Attribute& a : attributes_) {
    os << ' ';
    a.print(os);
  }
}

void ActualGeomObj::read_attributes(std::istream& is) {
  long long n = 0;
  if (!(is >> n)) return;
  if (n < 0 || static_cast<unsigned long long>(n) > MAX_READ_ATTRIBUTES()) {
    is.setstate(std::ios::failbit);
    return;
  }
  attributes_.clear();
  for (long long k = 0; k < n; ++k) attributes_.emplace_back(is);
}

void ActualGeomObj::check_domain(const Map& map) const {
  if (!(map.domain() == space_)) throw std::domain_error("incompatible map domain");
}

GeomObj::GeomObj(std::shared_ptr<ActualGeomObj> actual) : actual_(std::move(actual)) {}

GeomObj::GeomObj(const Map& map, const GeomObj& obj) {
  if (!obj.actual_) return;
  actual_ = obj.actual_->image(map);
  actual_->attributes() = obj.actual_->attributes();
}

void GeomObj::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  nearest.object = this;
  if (actual_)
    actual_->find_nearest(point, map, nearest);
  else
    nearest.clear();
}

const Space& GeomObj::space() const {
  if (actual_) return actual_->space();
  ErrorLines::warning("GeomObj::space(): actual_ == nullptr\n");
  return Space::null();
}

namespace {

// A 64-bit hash of what a drawing reads: FNV-1a over 8-byte words (the
// bytes left over one at a time), each step folding the high half of the
// value into the low half, so that every bit of a word reaches every bit of
// the value. Stored pictures are hashed at every redraw: a word at a time
// is eight times fewer steps than a byte at a time.
class ContentHash {
public:
  void add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p + i, 8);
      step(word);
    }
    for (; i < bytes; ++i) step(p[i]);
  }
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
  void add(std::span<const double> values) {
    add(values.size());
    add(values.data(), values.size_bytes());
  }
  std::uint64_t value() const { return value_; }

private:
  void step(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x100000001b3ULL;
    value_ ^= value_ >> 32;
  }
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

void addPoints(ContentHash& hash, const ActualMultiPoint& body) {
  hash.add(body.space().dim());
  hash.add(std::span<const double>(body.coords()));
  hash.add(body.colors().color);
}

// Adds everything the drawing of the body reads, for the kinds whose
// drawing is known to read only that (point sets, polylines, polygons and
// their collections: their members and colours); false for any other kind
// (a text reads the matrices while it draws, a kind derived elsewhere may
// draw more).
bool addContent(ContentHash& hash, const ActualGeomObj& body) {
  const std::type_info& kind = typeid(body);
  hash.add(kind.hash_code());
  if (kind == typeid(ActualMultiPoint) || kind == typeid(ActualPolyline) || kind == typeid(ActualPolygon)) {
    const auto& points = static_cast<const ActualMultiPoint&>(body);
    addPoints(hash, points);
    hash.add(points.fill_color());
    return true;
  }
  if (kind == typeid(ActualPoint)) {
    const auto& point = static_cast<const ActualPoint&>(body);
    hash.add(point.space().dim());
    hash.add(std::span<const double>(point.coords()));
    hash.add(point.colors().color);
    return true;
  }
  const auto addMembers = [&](const auto& members) {
    hash.add(members.size());
    for (const auto& m : members) {
      if (!m.actual_multi_point()) return false;
      addPoints(hash, *m.actual_multi_point());
    }
    return true;
  };
  if (kind == typeid(ActualMultiPolyline)) return addMembers(static_cast<const ActualMultiPolyline&>(body).members());
  if (kind == typeid(ActualMultiPolygon)) return addMembers(static_cast<const ActualMultiPolygon&>(body).members());
  return false;
}

}  // namespace

void GeomObj::draw(Prims& prims) const {
  if (!actual_) {
    ErrorLines::warning("GeomObj::draw(): actual_ == nullptr\n");
    return;
  }
  const auto drawBody = [&] {
    prims.line_style(Graphics::default_linestyle());
    prims.line_width(Graphics::default_linewidth());
    for (const Attribute& a : actual_->attributes()) a.apply(*this, prims);
    actual_->draw(prims);
  };
  ContentHash hash;
  if (DrawCache::on(prims) && addContent(hash, *actual_)) {
    for (const Attribute& a : actual_->attributes()) {
      hash.add(a.kind());
      hash.add(a.line_style());
      hash.add(a.line_width());
    }
    // Lines are compiled with the vertices their picture needs at the view
    // (LineThinning), with the same style, width and attributes.
    const std::type_info& kind = typeid(*actual_);
    const auto thinned = [&](const LineThinning::Scales& scales) {
      prims.line_style(Graphics::default_linestyle());
      prims.line_width(Graphics::default_linewidth());
      for (const Attribute& a : actual_->attributes()) a.apply(*this, prims);
      if (kind == typeid(ActualPolyline)) return static_cast<const ActualPolyline&>(*actual_).draw_thinned(prims, scales);
      return static_cast<const ActualMultiPolyline&>(*actual_).draw_thinned(prims, scales);
    };
    if (kind == typeid(ActualPolyline) || kind == typeid(ActualMultiPolyline))
      DrawCache::draw(prims, hash.value(), drawBody, thinned);
    else
      DrawCache::draw(prims, hash.value(), drawBody);
    return;
  }
  drawBody();
}

namespace {

// Whether the object is a polyline drawn solid, and its width.
bool solidLine(const GeomObj& obj, Graphics::LineWidth& width) {
  if (!obj.actual() || typeid(*obj.actual()) != typeid(ActualPolyline)) return false;
  Graphics::LineStyle style = Graphics::default_linestyle();
  width = Graphics::default_linewidth();
  for (const Attribute& a : obj.actual()->attributes()) {
    if (a.kind() == Attribute::Style) style = a.line_style();
    if (a.kind() == Attribute::Width) width = a.line_width();
  }
  return style == Graphics::Solid;
}

// Solid polylines of one width, drawn together; what the target holds
// afterwards (style, width, line colour) is what drawing the last one
// alone leaves.
void drawRun(Prims& prims, std::span<const GeomObj* const> run, Graphics::LineWidth width) {
  if (run.size() == 1) {
    run.front()->draw(prims);
    return;
  }
  std::vector<CoordsArray> lines;
  std::vector<Color> colors;
  ContentHash hash;
  hash.add(typeid(ActualMultiPolyline).hash_code());
  hash.add(run.size());
  hash.add(width);
  for (const GeomObj* obj : run) {
    const auto& line = static_cast<const ActualPolyline&>(*obj->actual());
    addPoints(hash, line);
    lines.emplace_back(line.space().dim(), line.coords());
    colors.push_back(line.colors().color);
  }
  const GeomObj& last = *run.back();
  const auto style = [&] {
    prims.line_style(Graphics::default_linestyle());
    prims.line_width(Graphics::default_linewidth());
    for (const Attribute& a : last.actual()->attributes()) a.apply(last, prims);
  };
  DrawCache::draw(
      prims, hash.value(),
      [&] {
        style();
        prims.multipolyline(lines, colors);
      },
      [&](const LineThinning::Scales& scales) {
        style();
        std::vector<std::vector<double>> kept;
        std::vector<CoordsArray> thinned;
        const LineThinning::Scales deviation = LineThinning::thin(lines, scales, kept, thinned);
        prims.multipolyline(thinned, colors);
        return deviation;
      });
}

}  // namespace

void draw_lines_together(Prims& prims, const GeomObj& obj) {
  const ActualGeomObj* body = obj.actual().get();
  // A scene's own attributes are set before its members, each of which
  // sets its own: only a scene without them is taken apart.
  if (!body || typeid(*body) != typeid(ActualScene) || !body->attributes().empty()) {
    obj.draw(prims);
    return;
  }
  std::vector<const GeomObj*> run;
  Graphics::LineWidth runWidth = Graphics::default_linewidth();
  const auto drawTheRun = [&] {
    if (!run.empty()) drawRun(prims, run, runWidth);
    run.clear();
  };
  for (const GeomObj& member : static_cast<const ActualScene&>(*body).list()) {
    Graphics::LineWidth width{};
    if (solidLine(member, width)) {
      if (!run.empty() && width != runWidth) drawTheRun();
      runWidth = width;
      run.push_back(&member);
      continue;
    }
    drawTheRun();
    draw_lines_together(prims, member);
  }
  drawTheRun();
}

void GeomObj::obscure() {
  if (!actual_) {
    ErrorLines::warning("GeomObj::obscure(): actual_ == nullptr\n");
    return;
  }
  actual_->obscure();
}

void GeomObj::reveal() {
  if (!actual_) {
    ErrorLines::warning("GeomObj::reveal(): actual_ == nullptr\n");
    return;
  }
  actual_->reveal();
}

void GeomObj::print(std::ostream& os) const {
  if (actual_)
    actual_->print(os);
  else
    os << "nullptr\n";
}

void GeomObj::debug_print(std::ostream& os) const {
  os << "GeomObj::debug_print():\n";
  if (!actual_) {
    os << "nullptr";
    return;
  }
  actual_->debug_print(os);
  os << "actual_.use_count() = " << actual_.use_count() << '\n';
}

std::vector<Attribute>& GeomObj::attributes() {
  if (actual_) return actual_->attributes();
  ErrorLines::warning("GeomObj::attributes(): actual_ == nullptr\n");
  // What a caller adds to this list is lost: it is emptied at every such call.
  static std::vector<Attribute> scratch;
  scratch.clear();
  return scratch;
}

bool operator==(const GeomObj& a, const GeomObj& b) { return a.same_body(b); }

bool operator<(const GeomObj& a, const GeomObj& b) { return a.actual().get() < b.actual().get(); }

void write_coords(std::ostream& os, std::span<const double> coords) {
  for (std::size_t i = 0; i < coords.size(); ++i) {
    if (i) os << ' ';
    os << coords[i];
  }
}

std::vector<double> read_coords(std::istream& is, std::size_t n) {
  std::vector<double> coords(n, 0.0);
  for (double& x : coords) is >> x;
  return coords;
}

}  // namespace plenar
