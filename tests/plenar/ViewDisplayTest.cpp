// Views on a real (virtual) display: a source scene linked into two views
// through their maps; what each view shows is read back from its canvas.
// GoogleTest comes before X11, whose headers define macros such as None.
#include <gtest/gtest.h>

#include <kestra/Frame.h>
#include <kestra/GUI.h>
#include <plenar/Map.h>
#include <plenar/MultiPolyline.h>
#include <plenar/Plenar.h>
#include <plenar/Point.h>
#include <plenar/Polygon.h>
#include <plenar/Polyline.h>
#include <doral/DrawCache.h>
#include <doral/Prims.h>
#include <plenar/Text.h>
#include <plenar/SourceScene.h>
#include <plenar/View2d.h>

#include "PixelReadBack.h"

#include <FL/Fl.H>
#include <FL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <vector>

using namespace plenar;

namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_plenar_display";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    ASSERT_TRUE(GUI::hasDisplay());
    EXPECT_EQ(initPlenar("test_plenar_display"), 1);
  }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

void settle() {
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
}

// x -> a x, coordinate by coordinate.
class ScaleMap : public Map {
public:
  ScaleMap(const Space& d, const Space& r, double a) : Map(d, r), a_(a) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < range().dim(); ++t) out[t] = a_ * in[t];
  }

private:
  double a_;
};

// A view of the unit square that reads its picture back before the buffers
// are swapped.
struct Shown : View2d, PixelReadBack {
  Shown(const Space& s, unsigned x) : View2d(s, Frame::root(), "shown", 0, x, 20, 200, 200) {
    bounds({0, 0, 1, 1});
    showBBox_ = false;
  }
  void repaint_proc() override {
    View2d::repaint_proc();
    read(canvas().width(), canvas().height(), canvas().double_buffering() ? GL_BACK : GL_FRONT);
    ++repaints;
  }
  int repaints = 0;
};

TEST(Views, ASourceSceneReachesLinkedViewsThroughTheirMaps) {
  GUI::windowBehavior(GUI::Movable);
  const Space data("data", 2), picture("picture", 2);
  const ScaleMap half(data, picture, 0.5), quarter(data, picture, 0.25);
  Shown a(picture, 20), b(picture, 260);
  a.show();
  b.show();
  settle();
  SourceScene source(data);
  source.attach(half, a);
  source.attach(quarter, b);
  source.attach(quarter, b);  // a second link to b: b is still drawn once per render

  Point p(data);
  p[0] = 1;
  p[1] = 1;
  p.color() = Color::RED;
  source.add(p);
  a.repaints = b.repaints = 0;
  source.render();
  EXPECT_EQ(a.repaints, 1);
  EXPECT_EQ(b.repaints, 1);
  const std::array<int, 3> red{255, 0, 0}, black{0, 0, 0};
  EXPECT_EQ(a.rgb(0.5, 0.5), red);
  EXPECT_EQ(b.rgb(0.25, 0.25), red);
  EXPECT_EQ(a.rgb(0.25, 0.25), black);

  source.obscure(p);
  source.render();
  EXPECT_EQ(a.rgb(0.5, 0.5), black);
  EXPECT_EQ(b.rgb(0.25, 0.25), black);
  source.reveal(p);
  source.render();
  EXPECT_EQ(a.rgb(0.5, 0.5), red);

  source.del_last(p);
  source.render();
  EXPECT_EQ(a.rgb(0.5, 0.5), black);
  EXPECT_EQ(b.rgb(0.25, 0.25), black);
  EXPECT_TRUE(a.is_empty());
  EXPECT_TRUE(b.is_empty());
}

TEST(Views, PageUpRemovesAndRedraws) {
  GUI::windowBehavior(GUI::Movable);
  const Space picture("picture", 2);
  Shown v(picture, 500);
  v.show();
  settle();
  Point p(picture);
  p[0] = 0.5;
  p[1] = 0.5;
  p.color() = Color::LIME;
  v.add(p);
  v.render();
  EXPECT_EQ(v.rgb(0.5, 0.5), (std::array<int, 3>{0, 255, 0}));
  v.repaints = 0;
  v.rightkey_event_proc(FL_Page_Up, 0, 0);
  EXPECT_GE(v.repaints, 1);
  EXPECT_EQ(v.rgb(0.5, 0.5), (std::array<int, 3>{0, 0, 0}));
  // A shown view redraws when cleared.
  v.add(p);
  v.repaints = 0;
  v.clear();
  EXPECT_EQ(v.repaints, 1);
}

}  // namespace

namespace {

// A hidden view is not redrawn when an object leaves it (drawing would show
// it); shown later, it draws what is left.
TEST(Views, AHiddenViewIsNotRedrawnWhenAnObjectLeavesAndShowsWhatIsLeft) {
  GUI::windowBehavior(GUI::Movable);
  const Space picture("picture", 2);
  Shown v(picture, 500);
  Point kept(picture), removed(picture);
  kept[0] = kept[1] = 0.25;
  kept.color() = Color::LIME;
  removed[0] = removed[1] = 0.75;
  removed.color() = Color::RED;
  v.add(kept);
  v.add(removed);
  v.repaints = 0;
  v.del_last(removed);
  EXPECT_EQ(v.repaints, 0);
  EXPECT_FALSE(v.showing());
  v.show();
  settle();
  v.render();
  EXPECT_EQ(v.rgb(0.25, 0.25), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(v.rgb(0.75, 0.75), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace

namespace {

// A window keeps the pictures of unchanged objects as display lists (from
// their second drawing on): a redraw from them, also after a change of the window's range, gives the
// pixels of a drawing without them, and an object that changed in place is
// drawn anew.
TEST(Views, CachedPicturesRedrawTheSameAndAChangedObjectIsDrawnAnew) {
  GUI::windowBehavior(GUI::Movable);
  const Space picture("picture", 2);
  Shown v(picture, 740);
  v.show();
  settle();

  Polyline dashed(picture, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    dashed[i][0] = 0.1 + 0.35 * double(i);
    dashed[i][1] = i == 1 ? 0.8 : 0.2;
  }
  dashed.color() = Color::RED;
  dashed.attributes().push_back(Attribute(Graphics::Dashed));
  dashed.attributes().push_back(Attribute(Graphics::Thick));
  Polygon square(picture, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    square[i][0] = i == 1 || i == 2 ? 0.4 : 0.3;
    square[i][1] = i >= 2 ? 0.4 : 0.3;
  }
  square.color() = Color::BLUE;
  MultiPolyline pair(picture);
  for (double y : {0.6, 0.7}) {
    Polyline l(picture, 2);
    l[0][0] = 0.1;
    l[1][0] = 0.9;
    l[0][1] = l[1][1] = y;
    l.color() = y < 0.65 ? Color::YELLOW : Color::CYAN;
    pair.add(l);
  }
  Point p(picture);
  p[0] = 0.8;
  p[1] = 0.4;
  p.color() = Color::LIME;
  Text label(picture, "U-", 12, Graphics::Right);
  label.origin(0) = 0.2;
  label.origin(1) = 0.9;
  for (const GeomObj& g : std::initializer_list<GeomObj>{dashed, square, pair, p, label}) v.add(g);

  Prims& prims = v.prims();
  ASSERT_TRUE(DrawCache::on(prims));
  // The picture of the same scene drawn without the cache.
  const auto uncached = [&] {
    DrawCache::use(prims, false);
    v.render();
    DrawCache::use(prims, true);
    return v.pixels;
  };

  // (Turned off and on, the cache starts empty.)
  const std::vector<unsigned char> plain = uncached();
  v.render();  // seen once: drawn as they are
  EXPECT_EQ(DrawCache::compiles(prims), 0U);
  EXPECT_EQ(v.pixels, plain);
  v.render();  // seen again: the four objects that can be kept (not the text)
  EXPECT_EQ(DrawCache::compiles(prims), 4U);
  EXPECT_EQ(v.pixels, plain);
  v.render();
  v.render();
  EXPECT_EQ(DrawCache::compiles(prims), 4U);
  EXPECT_EQ(DrawCache::replays(prims), 8U);
  EXPECT_EQ(v.pixels, plain);
  EXPECT_EQ(v.rgb(0.35, 0.35), (std::array<int, 3>{255, 255, 255}));  // the fill

  // Another range: replayed, the same pixels as drawn afresh.
  v.bounds({-0.25, -0.5, 1.5, 1.25});
  v.render();
  EXPECT_EQ(DrawCache::compiles(prims), 4U);
  EXPECT_GE(DrawCache::replays(prims), 12U);
  const std::vector<unsigned char> wider = v.pixels;
  EXPECT_NE(wider, plain);
  EXPECT_EQ(wider, uncached());

  // Changed in place, in the bodies that the view shares (a fill colour, a
  // point moved, the colour of a collection's member): drawn anew, and
  // only those.
  v.render();
  v.render();
  EXPECT_EQ(DrawCache::compiles(prims), 4U);
  dynamic_cast<ActualMultiPoint&>(*square.actual()).fill_color() = Color::BLUE;
  dynamic_cast<ActualMultiPoint&>(*dashed.actual()).coords()[3] = 0.5;
  v.render();
  v.render();
  EXPECT_EQ(DrawCache::compiles(prims), 6U);
  EXPECT_EQ(v.rgb(0.35, 0.35), (std::array<int, 3>{0, 0, 255}));
  const std::vector<unsigned char> changed = v.pixels;
  EXPECT_NE(changed, wider);
  EXPECT_EQ(changed, uncached());
  v.render();
  v.render();
  dynamic_cast<ActualMultiPoint&>(*pair.members().front().actual()).colors().color = Color::MAGENTA;
  v.render();
  v.render();
  EXPECT_EQ(DrawCache::compiles(prims), 5U);
  const std::vector<unsigned char> magenta = v.pixels;
  EXPECT_NE(magenta, changed);
  EXPECT_EQ(magenta, uncached());

  // Objects no longer shown lose their lists after a few pictures.
  v.clear();
  for (int i = 0; i < 6; ++i) v.render();
  EXPECT_EQ(DrawCache::size(prims), 0U);
}

}  // namespace
