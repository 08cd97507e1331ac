// Scenes, pairings, source scenes mirrored into views through maps, and the
// nearest-object search.
#include "Support.h"

#include <plenar/Arrow.h>
#include <plenar/Axes.h>
#include <plenar/BoundingBox.h>
#include <plenar/MultiPolyline.h>
#include <plenar/Nearest.h>
#include <plenar/Pairing.h>
#include <plenar/Point.h>
#include <plenar/Polyline.h>
#include <plenar/SourceScene.h>
#include <plenar/SourceSceneRefList.h>
#include <plenar/Text.h>
#include <plenar/View3d.h>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

using namespace plenar;
using namespace plenar::test;

namespace {

Point point(const Space& s, double x, double y) {
  Point p(s);
  p[0] = x;
  p[1] = y;
  return p;
}

// Collects the first coordinates in scene order, duplicates included. It walks the list instead of
// indexing, so it does not go through the scene's cached position.
std::vector<double> xs_of(const Scene& s) {
  std::vector<double> out;
  for (const GeomObj& obj : s.list()) out.push_back(x_of(obj));
  return out;
}

TEST(Scene, CopyOnWriteAndSharedEntries) {
  Scene a(plane);
  Scene b = a;
  Point p = point(plane, 1, 2);
  // Scene handles copy on write too: adding through b detaches it, and a stays empty.
  b.add(p);
  EXPECT_TRUE(a.is_empty());
  EXPECT_EQ(b.n_objects(), 1u);
  // The entry shares the point's body: hiding shows through, edits copy.
  p.obscure();
  // The cast relies on the entry being a point. Reading through actual() avoids the writable
  // accessors, which would copy the body first.
  EXPECT_EQ(static_cast<const ActualPoint&>(*b[0].actual()).colors().color, Color::BACKGROUND);
  p[0] = 5;
  EXPECT_EQ(x_of(b[0]), 1);
}

TEST(Scene, DelLastRemovesTheLastEntryOfTheSameBody) {
  Scene s(plane);
  Point p = point(plane, 1, 0), q = point(plane, 2, 0);
  s.add(p);
  s.add(q);
  s.add(p);
  // It has the same coordinates as p but a body of its own, so del_last finds no match and leaves
  // the scene as it is, without throwing.
  const Point equal = point(plane, 1, 0);
  s.del_last(equal);
  EXPECT_EQ(s.n_objects(), 3u);
  s.del_last(p);
  // p was entered first and last. The last entry went, so the order is 1, 2 and not 2, 1.
  EXPECT_THAT(xs_of(s), ::testing::ElementsAre(1, 2));
}

TEST(Scene, JoinMovesEntriesAndEmptiesTheSharedBody) {
  Scene a(plane), b(plane);
  a.add(point(plane, 1, 0));
  b.add(point(plane, 2, 0));
  b.add(point(plane, 3, 0));
  // This second handle shows that join empties the shared body in place: no copy is made first, so
  // every handle on it sees the scene become empty.
  const Scene sharesB = b;
  a.join(b);
  EXPECT_THAT(xs_of(a), ::testing::ElementsAre(1, 2, 3));
  EXPECT_TRUE(b.is_empty());
  EXPECT_TRUE(sharesB.is_empty());
  // Joining a scene to itself must neither double its entries nor empty it.
  a.join(a);
  EXPECT_EQ(a.n_objects(), 3u);
}

TEST(Scene, IndexedAccessThroughTheCachedPosition) {
  Scene s(plane);
  for (int k = 0; k < 5; ++k) s.add(point(plane, k, 0));
  EXPECT_EQ(x_of(s[2]), 2);
  // The scene remembers the position of the last indexed access, and each successful access moves
  // it.
  EXPECT_EQ(s.actual_scene()->cache_index(), 2);
  EXPECT_EQ(x_of(s[1]), 1);
  EXPECT_EQ(s.actual_scene()->cache_index(), 1);
  EXPECT_THROW(s[5], std::out_of_range);
  // The refused index must leave the remembered position as it was.
  EXPECT_EQ(s.actual_scene()->cache_index(), 1);
  s.add(point(plane, 5, 0));
  // Adding an object drops the remembered position; -1 stands for none. The next access has to
  // work from there.
  EXPECT_EQ(s.actual_scene()->cache_index(), -1);
  EXPECT_EQ(x_of(s[5]), 5);
}

TEST(Scene, RejectsObjectsOfAnotherSpace) {
  Scene s(plane);
  Point p(Space("solid", 3));
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(s.add(p), std::domain_error);
  // A space prints its own newline and the message adds another, which gives the blank lines.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "space() = #Space 2 plane\n\ngeom_obj.space() = #Space 3 solid\n\n");
  // An object of another space is an error here, unlike one of the right space that is merely not
  // in the scene.
  EXPECT_THROW(s.del_last(p), std::domain_error);
  Scene other(Space("solid", 3));
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(s.join(other), std::domain_error);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("scene.space() = #Space 3 solid"));
  EXPECT_TRUE(s.is_empty());
}

TEST(Pairing, FindsImagesByBodyIdentity) {
  Pairing pairs;
  Point s = point(plane, 0, 0), i1 = point(window, 1, 0), i2 = point(window, 2, 0);
  pairs.add(s, i1);
  // The same source may be paired more than once, as happens when an object is entered twice in a
  // scene.
  pairs.add(s, i2);
  // A lookup by source returns the first image paired with it, while del_last below takes the last
  // one, i2.
  EXPECT_TRUE(pairs.image(s).same_body(i1));
  EXPECT_TRUE(pairs.preimage(i2).same_body(s));
  // s was entered as a source, so it is not found among the images.
  EXPECT_THROW(pairs.preimage(s), std::logic_error);
  EXPECT_TRUE(pairs.del_last(s).same_body(i2));
  // Equal coordinates are not enough: this new point has another body.
  EXPECT_THROW(pairs.image(point(plane, 0, 0)), std::logic_error);
  pairs.del_last(s);
  EXPECT_THROW(pairs.del_last(s), std::logic_error);
  EXPECT_TRUE(pairs.empty());
}

// A source scene in the plane linked into two views: one through a map that
// doubles every coordinate, one through the identity twice.
class Linked : public ::testing::Test {
protected:
  AffineMap twice{plane, window, 2, 0};
  AffineMap same{plane, window, 1, 0};
  IdentityMap windowIdentity{window};
  TestView left{window, "left"};
  TestView right{window, "right"};
  // Members are destroyed in reverse order, so declaring the source last makes it go before the
  // views its links write to.
  SourceScene source{plane};
};

TEST_F(Linked, AttachingShowsTheObjectsAlreadyThere) {
  for (int k = 1; k <= 3; ++k) source.add(point(plane, k, 0));
  source.attach(twice, left);
  // Attaching maps the entries already present, in their order: 1, 2, 3 become 2, 4, 6.
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 4, 6));
}

TEST_F(Linked, ChangesReachEveryWindowThroughItsMap) {
  source.attach(twice, left);
  // This link goes through two maps, first into the window's space and then through the identity
  // there.
  source.attach(same, windowIdentity, right);
  Point p = point(plane, 1, 0), q = point(plane, 3, 0);
  source.add(p);
  source.add(q);
  // The second entry of p gets its own image in every window, so the windows match the source
  // entry for entry.
  source.add(p);
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 6, 2));
  EXPECT_THAT(xs_of(right), ::testing::ElementsAre(1, 3, 1));
  // Each link has its own image bodies.
  EXPECT_FALSE(left[0].same_body(right[0]));

  // Removal finds the image paired last in every window.
  source.del_last(p);
  // The image paired last with p is the third entry. Removing the first one instead would leave 6,
  // 2, out of step with the source.
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 6));
  EXPECT_THAT(xs_of(source), ::testing::ElementsAre(1, 3));

  // Hiding and showing reach the images too.
  source.obscure(q);
  EXPECT_EQ(static_cast<const ActualPoint&>(*left[1].actual()).colors().color, Color::BACKGROUND);
  EXPECT_EQ(static_cast<const ActualPoint&>(*right[1].actual()).colors().color, Color::BACKGROUND);
  source.reveal(q);
  EXPECT_EQ(static_cast<const ActualPoint&>(*left[1].actual()).colors().color, Color::FOREGROUND);
  // An object removed from the scene (a picture erased while its result is
  // still selectable) has no images left: blinking it touches no window.
  Point gone = point(plane, 5, 0);
  source.add(gone);
  source.del_last(gone);
  // Hiding and showing tolerate an object without images, whereas removing an object the links do
  // not know throws, as checked further down.
  EXPECT_NO_THROW(source.obscure(gone));
  EXPECT_NO_THROW(source.reveal(gone));
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 6));

  // A scene of another space changes nothing.
  EXPECT_THROW(source.add(Point(Space("solid", 3))), std::domain_error);
  // The refusal comes before any link is told, so the windows keep their two images.
  EXPECT_EQ(left.n_objects(), 2u);

  // An object the links never saw.
  EXPECT_THROW(source.del_last(point(plane, 1, 0)), std::logic_error);

  source.clear();
  EXPECT_TRUE(left.is_empty());
  EXPECT_TRUE(right.is_empty());
  EXPECT_TRUE(source.is_empty());
}

TEST_F(Linked, JoinGivesEachWindowTheImagesAndEmptiesTheJoinedScene) {
  source.attach(twice, left);
  source.attach(same, right);
  Scene extra(plane);
  extra.add(point(plane, 1, 0));
  extra.add(point(plane, 2, 0));
  source.join(extra);
  EXPECT_TRUE(extra.is_empty());
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 4));
  EXPECT_THAT(xs_of(right), ::testing::ElementsAre(1, 2));
  EXPECT_EQ(source.n_objects(), 2u);
  // The joined objects are still found again.
  const GeomObj last = source.list().back();
  // last is a copy of the entry's handle, so the body stays alive while the entry goes and the
  // links look up its image by identity.
  source.del_last(last);
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2));
}

// A window whose removal runs other code first time round, as a plot does
// when a redraw shows it and it relinks its scenes.
struct ReenteringView : TestView {
  using TestView::TestView;
  // The hook runs after the base class has taken the object out. The exchange empties onRemove
  // before the call, so removals made by the hook itself do not start it again.
  void del_last(const GeomObj& obj) override {
    TestView::del_last(obj);
    if (auto hook = std::exchange(onRemove, nullptr)) hook();
  }
  // Runs once, at the next removal. Empty means that the view behaves as a plain TestView.
  std::function<void()> onRemove;
};

TEST(SceneLink, ClearingSurvivesATargetThatRemapsTheLinkMeanwhile) {
  const AffineMap twice{plane, window, 2, 0};
  ReenteringView view{window};
  SourceScene source{plane};
  for (int k = 1; k <= 3; ++k) source.add(point(plane, k, 0));
  const auto link = source.attach(twice, view);
  view.onRemove = [&] { link->remap(); };
  // Removing the first image fires the hook, which remaps the link in the middle of its own clear.
  // The clear must therefore not rely on pairs that the remap replaces.
  link->clear();
  // The remap put a fresh image of every object in; the old images left.
  // The window holds exactly the images the link knows.
  EXPECT_THAT(xs_of(view), ::testing::ElementsAre(2, 4, 6));
  // Three pairs, one for each source object: the old ones are gone and the remapped ones are not
  // cleared with them.
  ASSERT_EQ(link->pairing().pairs().size(), 3u);
  auto image = view.list().begin();
  for (const auto& pair : link->pairing().pairs()) EXPECT_TRUE(pair.second.same_body(*image++));
  // The hook is used up, so this clear runs undisturbed and empties the window.
  link->clear();
  EXPECT_TRUE(view.is_empty());
}

TEST_F(Linked, TwoLinksToOneWindowAndRemovedLinks) {
  auto first = source.attach(twice, left);
  auto second = source.attach(same, left);
  source.add(point(plane, 1, 0));
  // Both links feed the same window, in the order they were attached: the doubled image comes
  // first, then the plain one.
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 1));
  EXPECT_FALSE(source.alreadySeen(first));
  // The second link's window is already served by the first, so it counts as seen; the first link
  // has no predecessor with that window.
  EXPECT_TRUE(source.alreadySeen(second));

  source.remove(second);
  source.add(point(plane, 3, 0));
  // Removing a link leaves its old image, 1, in the window. New objects arrive through the
  // remaining link: 3 becomes 6.
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2, 1, 6));
}

TEST_F(Linked, ClearAndRemapOfALink) {
  auto link = source.attach(twice, left);
  source.add(point(plane, 1, 0));
  source.add(point(plane, 2, 0));
  // Added straight to the window's scene, this point is unknown to the link. Clearing the link
  // must leave it alone, so the window is not simply emptied.
  left.Scene::add(point(window, 9, 9));
  link->clear();
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(9));
  link->remap();
  // Remapping builds new images from the source and appends them after the foreign entry.
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(9, 2, 4));
}

TEST_F(Linked, RefListActsOnEveryScene) {
  SourceScene other(plane);
  source.attach(twice, left);
  other.attach(same, right);
  source.add(point(plane, 1, 0));
  source.add(point(plane, 2, 0));
  const SourceSceneRefList list{source, other};
  // Each scene loses its last entry. The second scene has none and is passed over without an
  // error.
  list.del_last();
  EXPECT_THAT(xs_of(left), ::testing::ElementsAre(2));
  EXPECT_TRUE(other.is_empty());
  list.render();  // nothing is showing: nothing is drawn, nothing fails
  std::ostringstream os;
  list.debug_print(os);
  EXPECT_THAT(os.str(), ::testing::StartsWith("SourceSceneRefList::debug_print():\nvvvvv list_:\n-----\n"));
  list.clear();
  EXPECT_TRUE(left.is_empty());
}

TEST(Views, RefuseSpacesOfTheWrongDimension) {
  EXPECT_THROW(TestView(Space("solid", 3)), std::domain_error);
  const Space plane2("named plane", 2);
  TestView v(plane2);
  // Built without a label, the view shows the name of its space.
  EXPECT_EQ(v.display_label(), "named plane");
  EXPECT_EQ(v.fileExtensions().back(), ".plenar");
  // The bounds are two opposite corners, (2, -1) and (0, 3), in no particular order. The box sorts
  // them per coordinate, so x runs from 0 to 2.
  v.bounds(Bounds2d{2, -1, 0, 3});
  EXPECT_EQ(v.bbox().corner_inf(0), 0);
  EXPECT_EQ(v.bbox().corner_sup(0), 2);
  EXPECT_EQ(v.bbox().corner_sup(1), 3);
  // An ending the view cannot write and a name without an ending are both refused.
  EXPECT_THROW(v.save("picture.png"), std::logic_error);
  EXPECT_THROW(v.save("picture"), std::logic_error);
}

// Each window goes back to the group it was built in, so the next window is
// its sibling, not a child of one of its members.
TEST(Views, WindowsBuiltOneAfterAnotherAreSiblings) {
  TestView a(plane, "a");
  TestView b(plane, "b");
  // FLTK makes a group current while it is being built, and new widgets join the current group.
  // Without going back, b would become a child of a.
  EXPECT_EQ(b.Fl_Widget::parent(), a.Fl_Widget::parent());
}

TEST(Views, ThreeDimensionalViews) {
  const Space solid("solid", 3);
  EXPECT_THROW(View3d(plane, Frame::root(), "3d", 0, 0, 0, 100, 100), std::domain_error);
  View3d v(solid, Frame::root(), "3d", 0, 0, 0, 100, 100);
  v.bounds(Bounds3d{0, 0, 0, 1, 2, -3});
  // The third coordinates are given as 0 and -3 and are sorted here as well.
  EXPECT_EQ(v.bbox().corner_inf(2), -3);
  EXPECT_EQ(v.bbox().corner_sup(1), 2);
  SourceScene source(solid);
  const IdentityMap id(solid);
  source.attach(id, v);
  Point p(solid);
  source.add(p);
  EXPECT_EQ(v.n_objects(), 1u);
  try {
    // A try block instead of EXPECT_THROW, so that the message can be compared; reaching the line
    // after the call is a failure.
    v.save("cube.jpg");
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "View3d::save");
  }
}

TEST(Views, PageUpRemovesTheLastObject) {
  TestView v(plane);
  v.add(point(plane, 1, 0));
  v.add(point(plane, 2, 0));
  v.rightkey_event_proc(FL_Page_Up, 0, 0);
  EXPECT_THAT(xs_of(v), ::testing::ElementsAre(1));
  v.rightkey_event_proc(FL_Page_Up, 0, 0);
  // By now the view is empty, and the key must do nothing.
  v.rightkey_event_proc(FL_Page_Up, 0, 0);
  EXPECT_TRUE(v.is_empty());
}

// The nearest object and vertex through a map.
struct NearestCase {
  const char* what;
  // Given in the coordinates of the window, after the map, and so is the distance.
  std::vector<double> point;
  bool found;
  double distance;
  std::size_t objectIndex;  // entry of the scene
  // Checked for entry 0 alone, the polyline; the other entries have no vertices to number.
  std::uint64_t vertex;
};

class NearestSearch : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSearch, InAScene) {
  const NearestCase& c = GetParam();
  const AffineMap twice(plane, window, 2, 0);
  Scene s(plane);
  Polyline line(plane, 3);  // (0,0) (0.5,0) (1,0): images (0,0) (1,0) (2,0)
  line[1][0] = 0.5;
  line[2][0] = 1;
  s.add(line);
  s.add(point(plane, 5, 5));  // image (10, 10)
  std::istringstream is("c 1 1 1 c 1 1 1 false #Point c 1 1 1 c 1 1 1 false\n0.5 2\n1 0\n");
  s.add(Arrow(plane, is));  // image from (1, 4) to (3, 4)
  // Axes have no distance to a point, so the search must pass over them and still find the others.
  s.add(Axes(plane));
  Nearest n;
  s.find_nearest(c.point, twice, n);
  EXPECT_EQ(n.found, c.found) << c.what;
  if (!c.found) return;
  EXPECT_NEAR(n.distance, c.distance, 1e-12) << c.what;
  EXPECT_TRUE(n.object->same_body(s[c.objectIndex])) << c.what;
  if (c.objectIndex == 0) {
    EXPECT_EQ(n.index, c.vertex) << c.what;
    EXPECT_EQ(n.dimension, 2u);
    // The vertex is returned in the scene's own coordinates, not the window's: vertex 1 is (0.5,
    // 0), although its image is (1, 0).
    EXPECT_EQ(n.point(), (std::vector<double>{0.5 * double(c.vertex), 0}));
  } else {
    EXPECT_EQ(n.coordinates, nullptr) << c.what;
  }
}

// Distances are taken to vertices: from (1.4, 0.5) to (1, 0) it is the root of 0.16 + 0.25 = 0.41,
// where the segment itself would be 0.5 away. The point (0.5, 0) is 0.5 from two vertices, and the
// first one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestSearch,
    ::testing::Values(NearestCase{"vertex 1, not the segment", {1.4, 0.5}, true, std::sqrt(0.41), 0, 1},
                      NearestCase{"tie goes to the earlier vertex", {0.5, 0}, true, 0.5, 0, 0},
                      NearestCase{"the point", {9, 9}, true, std::sqrt(2.0), 1, 0},
                      NearestCase{"the arrow's tip", {3, 4.1}, true, 0.1, 2, 0},
                      NearestCase{"the arrow's origin", {1, 3.5}, true, 0.5, 2, 0}));

TEST(Nearest, ScenesWithoutDistancesAndEmptyPointSets) {
  const IdentityMap id(plane);
  Scene s(plane);
  s.add(Axes(plane));
  s.add(BoundingBox(plane));
  Nearest n;
  s.find_nearest({0, 0}, id, n);
  EXPECT_FALSE(n.found);
  // With no entry that can be measured, the scene returns no distance at all.
  EXPECT_FALSE(s.actual()->distance({0, 0}, id));
  s.add(Polyline(plane, 0));
  s.find_nearest({0, 0}, id, n);
  EXPECT_FALSE(n.found);
  // An empty polyline does have a distance, a huge finite one, but the search does not count it as
  // found.
  EXPECT_DOUBLE_EQ(*s.actual()->distance({0, 0}, id), 1.3407807929942596e154);
  EXPECT_DOUBLE_EQ(distance({0, 0}, {}), 1.3407807929942596e154);
}

TEST(Nearest, MembersOfCollectionsAndNestedScenes) {
  const IdentityMap id(plane);
  MultiPolyline m(plane);
  // A member without points comes first, to show that the search passes over it.
  m.add(Polyline(plane, 0));
  Polyline second(plane, 2);
  second[1][0] = 4;
  m.add(second);
  Scene inner(plane);
  inner.add(m);
  Scene outer(plane);
  outer.add(point(plane, 10, 10));
  outer.add(inner);
  Nearest n;
  outer.find_nearest({3.5, 0}, id, n);
  ASSERT_TRUE(n.found);
  // The result is the polyline itself, reached through the inner scene and the collection, not
  // either of those containers. From (3.5, 0) its vertex (4, 0) is 0.5 away.
  EXPECT_TRUE(n.object->same_body(m.members()[1]));
  EXPECT_EQ(n.index, 1u);
  EXPECT_DOUBLE_EQ(n.distance, 0.5);

  // Removing the vertex acts on the shared body: the member and the handle
  // it was added from both lose it, and the collection draws what is left.
  n.remove_point();
  EXPECT_EQ(second.n_points(), 1u);
  TestView v(plane);
  Recorder rec(v.canvas());
  m.draw(rec);
  const auto lines = rec.named("multipolyline");
  // The member without points is still drawn as a line of its own. The other has one point left,
  // hence two coordinates.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].coords.size(), 2u);

  // A point found by a scene has no vertex to give.
  Nearest p;
  outer.find_nearest({10, 10}, id, p);
  EXPECT_TRUE(p.point().empty());
}

}  // namespace
