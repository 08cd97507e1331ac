// The scene editor (nearest object removed, hidden and shown, nearest vertex
// deleted, in every linked window) and the slider view that steps through
// the objects of a scene.
#include "Support.h"

#include <plenar/Editor.h>
#include <plenar/Point.h>
#include <plenar/Polyline.h>
#include <plenar/SliderView.h>
#include <plenar/SourceScene.h>

#include <gmock/gmock.h>

#include <stdexcept>

using namespace plenar;
using namespace plenar::test;

namespace {

Point point(double x, double y) {
  Point p(plane);
  p[0] = x;
  p[1] = y;
  return p;
}

const ActualMultiPoint& points_of(const GeomObj& obj) { return static_cast<const ActualMultiPoint&>(*obj.actual()); }

Color color_of(const GeomObj& obj) { return static_cast<const ActualPoint&>(*obj.actual()).colors().color; }

// A scene of the plane shown in two windows, one through a map that doubles
// every coordinate; searches in the plane itself.
struct Editing : ::testing::Test {
  AffineMap twice{plane, window, 2, 0};
  AffineMap same{plane, window, 1, 0};
  IdentityMap identity{plane};
  TestView left{window, "left"};
  TestView right{window, "right"};
  SourceScene source{plane};
  Editor editor{source, identity};

  void SetUp() override {
    source.attach(twice, left);
    source.attach(same, right);
  }
};

TEST_F(Editing, RemovesTheNearestObjectFromTheSceneAndEveryWindow) {
  source.add(point(0, 0));
  source.add(point(5, 0));
  source.add(point(9, 0));
  editor.remove_nearest_object({4, 1});
  ASSERT_EQ(source.n_objects(), 2u);
  EXPECT_EQ(x_of(source[1]), 9);
  ASSERT_EQ(left.n_objects(), 2u);
  EXPECT_EQ(x_of(left[1]), 18);
  EXPECT_EQ(right.n_objects(), 2u);
}

TEST_F(Editing, TogglesHideAndShowTheNearestObjectInTurn) {
  const Point p = point(0, 0), q = point(5, 0);
  source.add(p);
  source.add(q);
  // The counter is the process's: start from an even count.
  if (Editor::toggles() % 2 == 1) editor.toggle_nearest_object({5, 0});
  const unsigned long before = Editor::toggles();
  editor.toggle_nearest_object({0.1, 0});
  EXPECT_EQ(color_of(source[0]), Color::BACKGROUND);
  EXPECT_EQ(color_of(left[0]), Color::BACKGROUND);
  EXPECT_EQ(color_of(right[0]), Color::BACKGROUND);
  editor.toggle_nearest_object({0.1, 0});
  EXPECT_EQ(color_of(source[0]), Color::FOREGROUND);
  EXPECT_EQ(color_of(left[0]), Color::FOREGROUND);
  editor.toggle_nearest_object({4, 0});
  EXPECT_EQ(color_of(source[1]), Color::BACKGROUND);
  EXPECT_EQ(color_of(right[1]), Color::BACKGROUND);
  EXPECT_EQ(color_of(source[0]), Color::FOREGROUND);
  EXPECT_EQ(Editor::toggles(), before + 3);
}

TEST_F(Editing, DeletingTheNearestVertexReentersTheShortenedObjectAtTheEnd) {
  Polyline line(plane, 3);
  for (std::size_t k = 0; k < 3; ++k) line[k][0] = double(k);
  source.add(line);
  source.add(point(10, 10));
  editor.delete_nearest_point({1.1, 0});
  ASSERT_EQ(source.n_objects(), 2u);
  EXPECT_THAT(points_of(source[1]).coords(), ::testing::ElementsAre(0, 0, 2, 0));
  ASSERT_EQ(left.n_objects(), 2u);
  EXPECT_THAT(points_of(left[1]).coords(), ::testing::ElementsAre(0, 0, 4, 0));
  EXPECT_THAT(points_of(right[1]).coords(), ::testing::ElementsAre(0, 0, 2, 0));
  EXPECT_EQ(x_of(left[0]), 20);
}

TEST_F(Editing, ASearchThatFindsNothingChangesNothing) {
  const unsigned long before = Editor::toggles();
  editor.remove_nearest_object({0, 0});
  editor.toggle_nearest_object({0, 0});
  editor.delete_nearest_point({0, 0});
  EXPECT_TRUE(source.is_empty());
  EXPECT_TRUE(left.is_empty());
  EXPECT_EQ(Editor::toggles(), before);
}

TEST_F(Editing, AnObjectInsideANestedSceneIsNoEntryOfTheEditedScene) {
  Scene inner(plane);
  Polyline line(plane, 2);
  line[1][0] = 1;
  inner.add(line);
  source.add(inner);
  EXPECT_THROW(editor.remove_nearest_object({0, 0}), std::logic_error);
  // Without links the removal changes nothing, and the deletion of a vertex
  // appends the inner object to the edited scene.
  SourceScene alone(plane);
  alone.add(inner);
  Editor plain(alone, identity);
  plain.remove_nearest_object({0, 0});
  EXPECT_EQ(alone.n_objects(), 1u);
  plain.delete_nearest_point({0, 0});
  ASSERT_EQ(alone.n_objects(), 2u);
  EXPECT_THAT(points_of(alone[1]).coords(), ::testing::ElementsAre(1, 0));
}

Point point3(double x) {
  Point p(solid);
  p[0] = x;
  return p;
}

TEST(SliderView, StepsThroughTheObjectsOfTheFramesScene) {
  Scene frames(solid);
  for (int k = 0; k < 5; ++k) frames.add(point3(k));
  SliderView view(frames, Frame::root());
  EXPECT_EQ(view.n_frames(), 5u);
  ASSERT_EQ(view.n_objects(), 1u);
  EXPECT_TRUE(view[0].same_body(frames[0]));
  EXPECT_EQ(view.slider().min_value(), 1);
  EXPECT_EQ(view.slider().max_value(), 5);
  EXPECT_EQ(view.slider().value(), 1);
  EXPECT_TRUE(view.slider().active());
  // Slider value -> frame shown, beyond the ends the first or the last.
  const std::vector<std::pair<int, std::size_t>> cases{{3, 2}, {7, 4}, {0, 0}, {5, 4}, {1, 0}};
  for (const auto& [value, frame] : cases) {
    view.slider().proc(value);
    ASSERT_EQ(view.n_objects(), 1u) << value;
    EXPECT_TRUE(view[0].same_body(frames[frame])) << value;
  }
  // The frames scene grows: the maximum follows at the next move.
  frames.add(point3(5));
  view.slider().proc(6);
  EXPECT_EQ(view.slider().max_value(), 6);
  EXPECT_TRUE(view[0].same_body(frames[5]));
}

TEST(SliderView, WithoutFramesSaysSoAndKeepsTheSliderInactive) {
  Scene frames(solid);
  SliderView view(frames, Frame::root());
  EXPECT_EQ(view.message().value(), "No frames in scene.");
  EXPECT_FALSE(view.slider().active());
  view.slider().proc(0);
  EXPECT_EQ(view.message().value(), "No frames in scene.");
  EXPECT_EQ(view.slider().max_value(), 0);
  EXPECT_EQ(view.slider().value(), 0);
  EXPECT_FALSE(view.slider().active());
  EXPECT_TRUE(view.is_empty());
  Scene flat(plane);
  EXPECT_THROW(SliderView(flat, Frame::root()), std::domain_error);
}

}  // namespace
