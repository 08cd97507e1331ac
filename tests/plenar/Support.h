#pragma once
// What the scene library's tests share: the widget layer started without a
// display, a drawing target that records its calls, and a few maps.
#include <kestra/GUI.h>
#include <plenar/GeomObj.h>
#include <plenar/Map.h>
#include <plenar/Point.h>
#include <doral/Prims.h>
#include <plenar/View2d.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace plenar::test {

class GUIEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    char program[] = "test_plenar";
    char* argv[] = {program, nullptr};
    int argc = 1;
    GUI::init(&argc, argv);
    GUI::windowBehavior(GUI::Movable);
  }
};

// One drawing call: its name, the colour it set (if any), the coordinates it
// was given and, for texts, the text.
struct Call {
  std::string name;
  std::vector<double> coords;
  Color color;
  std::string text;
  int value = 0;
};

class Recorder : public Prims {
public:
  explicit Recorder(Canvas& canvas) : Prims(canvas) {}

  void clear() override { calls.push_back({"clear", {}, {}, {}}); }
  void multimarker(const CoordsArray& a) override { record("multimarker", a); }
  void polyline(const CoordsArray& a) override { record("polyline", a); }
  void polygon(const CoordsArray& a) override { record("polygon", a); }
  void multipolyline(std::span<const CoordsArray> lines, std::span<const Color> colors) override {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      record("multipolyline", lines[k]);
      calls.back().color = colors[k];
    }
  }
  void multipolygon(std::span<const CoordsArray> lines, std::span<const Color> colors) override {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      record("multipolygon", lines[k]);
      calls.back().color = colors[k];
    }
  }
  void stroke(const CoordsArray& point, const std::string& text, unsigned, Graphics::TextPosition p) override {
    record("stroke", point);
    calls.back().text = text;
    calls.back().value = p;
  }
  void line_color(const Color& c) override { calls.push_back({"line_color", {}, c, {}}); }
  void marker_color(const Color& c) override { calls.push_back({"marker_color", {}, c, {}}); }
  void fill_color(const Color& c) override { calls.push_back({"fill_color", {}, c, {}}); }
  void line_style(Graphics::LineStyle s) override { calls.push_back({"line_style", {}, {}, {}, s}); }
  void line_width(Graphics::LineWidth w) override { calls.push_back({"line_width", {}, {}, {}, w}); }

  std::vector<Call> named(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.name == name) out.push_back(c);
    return out;
  }

  std::vector<Call> calls;

private:
  void record(const char* name, const CoordsArray& a) {
    calls.push_back({name, std::vector<double>(a.coords().begin(), a.coords().end()), {}, {}});
  }
};

// A 2-D view built without a display: a window of the widget layer that is
// never shown, whose canvas serves the recorder.
struct TestView : View2d {
  explicit TestView(const Space& s, const std::string& title = "view")
      : View2d(s, Frame::root(), title, 0, 0, 0, 200, 200) {}
};

// x -> a x + b, coordinate by coordinate, between two spaces of equal
// dimension.
class AffineMap : public Map {
public:
  AffineMap(const Space& domain, const Space& range, double a, double b) : Map(domain, range), a_(a), b_(b) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < range().dim(); ++t) out[t] = a_ * in[t] + b_;
  }
  void apply_inverse(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < domain().dim(); ++t) out[t] = (in[t] - b_) / a_;
  }

private:
  double a_, b_;
};

// The identity of a space.
class IdentityMap : public Map {
public:
  explicit IdentityMap(const Space& s) : Map(s, s) {}
  void apply(std::span<const double> in, std::span<double> out) const override {
    for (std::size_t t = 0; t < range().dim(); ++t) out[t] = in[t];
  }
  void apply_inverse(std::span<const double> in, std::span<double> out) const override { apply(in, out); }
};

// The spaces the sources of the scene tests draw in (spaces are equal by
// name and dimension).
inline const Space plane("plane", 2);
inline const Space window("window", 2);
inline const Space solid("solid", 3);

// The first coordinate of a point.
inline double x_of(const GeomObj& obj) { return static_cast<const ActualPoint&>(*obj.actual()).coords()[0]; }

}  // namespace plenar::test
