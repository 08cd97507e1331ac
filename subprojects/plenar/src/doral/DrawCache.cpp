#include "DrawCache.h"

#include "Prims.h"

#include <kestra/Canvas.h>

#include <FL/gl.h>

#include <array>
#include <unordered_map>

namespace plenar {

namespace {

// What a cached drawing reads besides its object: the kinds that are
// cached set their colours, and their line style and width are set before
// them from the defaults and their attributes, so only the defaults, the
// stipple factor and the draw buffer count.
struct Before {
  Graphics::LineStyle defaultStyle;
  Graphics::LineWidth defaultWidth;
  double stippleFactor;
  GLint drawBuffer;
  bool operator==(const Before&) const = default;
};

Before beforeOf() {
  Before b{Graphics::default_linestyle(), Graphics::default_linewidth(), Graphics::default_stipple_factor(), 0};
  glGetIntegerv(GL_DRAW_BUFFER, &b.drawBuffer);
  return b;
}

// What a drawing leaves behind, in the target and in GL.
struct State {
  Color line, marker, fill;
  Graphics::LineStyle style;
  Graphics::LineWidth width;
  std::array<GLfloat, 4> glColor;
  GLfloat glWidth;
};

State stateOf(const Prims& p) {
  State s{p.line_color(), p.marker_color(), p.fill_color(), p.line_style(), p.line_width(), {}, 0.0f};
  glGetFloatv(GL_CURRENT_COLOR, s.glColor.data());
  glGetFloatv(GL_LINE_WIDTH, &s.glWidth);
  return s;
}

// Puts back what the drawing left in the target and in GL. The context is
// current: the target's own setters would make it current again for each
// value and set GL state that is then set right anyway.
void restore(Prims& p, const State& s) {
  p.recall(s.line, s.marker, s.fill, s.style, s.width);
  glColor4f(s.glColor[0], s.glColor[1], s.glColor[2], s.glColor[3]);
  glLineWidth(s.glWidth);
}

// How many pictures a list outlives its last use: a window may begin more
// than one picture for one redraw (a removal redraws, so may the toolkit).
constexpr std::uint64_t PICTURES_KEPT = 4;

struct Entry {
  GLuint list = 0;
  Before before{};
  State after{};
  std::uint64_t picture = 0;
  // Whether the list holds thinned lines, and their deviations.
  bool thinned = false;
  LineThinning::Scales deviation{};
};

struct Cache {
  std::unordered_map<std::uint64_t, Entry> entries;
  std::uint64_t picture = 0;
  const void* context = nullptr;
  std::size_t compiles = 0;
  std::size_t replays = 0;
};

std::unordered_map<const Prims*, Cache>& caches() {
  static std::unordered_map<const Prims*, Cache> all;
  return all;
}

Cache* cacheOf(const Prims& prims) {
  auto it = caches().find(&prims);
  return it == caches().end() ? nullptr : &it->second;
}

// Deletes the lists when their context is current, and forgets them.
void drop(Prims& prims, Cache& c, bool contextCurrent) {
  if (contextCurrent)
    for (const auto& [content, e] : c.entries)
      if (e.list != 0) glDeleteLists(e.list, 1);
  c.entries.clear();
  c.context = prims.canvas().context();
}

// Lists belong to the context they were made in: when the canvas has
// another one, they are forgotten (FLTK's contexts share their lists, so
// deleting them in the new one frees them when they still exist).
void checkContext(Prims& prims, Cache& c) {
  if (c.context != prims.canvas().context()) drop(prims, c, true);
}

}  // namespace

void DrawCache::use(Prims& prims, bool on) {
  if (on) {
    Cache& c = caches()[&prims];
    c.context = prims.canvas().context();
    return;
  }
  Cache* c = cacheOf(prims);
  if (!c) return;
  Canvas& canvas = prims.canvas();
  drop(prims, *c, !c->entries.empty() && canvas.drawable() && canvas.make_current());
  caches().erase(&prims);
}

bool DrawCache::on(const Prims& prims) { return cacheOf(prims) != nullptr; }

void DrawCache::draw(Prims& prims, std::uint64_t content, const std::function<void()>& draw) {
  DrawCache::draw(prims, content, draw, nullptr);
}

void DrawCache::draw(Prims& prims, std::uint64_t content, const std::function<void()>& draw, const Thinned& thinned) {
  Cache* c = cacheOf(prims);
  if (!c || !prims.canvas().make_current()) {
    draw();
    return;
  }
  checkContext(prims, *c);
  const Before before = beforeOf();
  auto [it, first] = c->entries.try_emplace(content);
  Entry& e = it->second;
  e.picture = c->picture;
  if (first) {
    // Drawn as it is the first time: a content seen once (a picture that
    // changes with every redraw) is not worth a list.
    e.before = before;
    draw();
    return;
  }
  LineThinning::Scales scales{};
  const bool thinning = thinned && prims.pixel_scales(scales);
  const bool viewKeepsList = !e.thinned || (thinning && LineThinning::good(e.deviation, scales));
  if (e.list != 0 && e.before == before && viewKeepsList && glIsList(e.list)) {
    glCallList(e.list);
    restore(prims, e.after);
    ++c->replays;
    return;
  }
  if (e.list == 0 || !glIsList(e.list)) e.list = glGenLists(1);
  if (e.list == 0) {  // no list to be had: drawn as it is
    c->entries.erase(content);
    draw();
    return;
  }
  // Compiled and executed at once, so that whatever the drawing asks of GL
  // meanwhile sees the state it would see without the cache.
  glNewList(e.list, GL_COMPILE_AND_EXECUTE);
  if (thinning)
    e.deviation = thinned(scales);
  else
    draw();
  glEndList();
  e.thinned = thinning;
  e.before = before;
  e.after = stateOf(prims);
  ++c->compiles;
}

void DrawCache::next_picture(Prims& prims) {
  Cache* c = cacheOf(prims);
  if (!c) return;
  checkContext(prims, *c);
  ++c->picture;
  for (auto it = c->entries.begin(); it != c->entries.end();) {
    if (it->second.picture + PICTURES_KEPT < c->picture) {
      if (it->second.list != 0) glDeleteLists(it->second.list, 1);
      it = c->entries.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t DrawCache::size(const Prims& prims) {
  const Cache* c = cacheOf(prims);
  return c ? c->entries.size() : 0;
}

std::size_t DrawCache::compiles(const Prims& prims) {
  const Cache* c = cacheOf(prims);
  return c ? c->compiles : 0;
}

std::size_t DrawCache::replays(const Prims& prims) {
  const Cache* c = cacheOf(prims);
  return c ? c->replays : 0;
}

}  // namespace plenar
