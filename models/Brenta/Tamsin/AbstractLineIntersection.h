#pragma once
// Where a straight line crosses a curve of components: every segment
// (X_k, X_k+1) of every component is tested once against the infinite line
// through the line's two points, n . X + c = 0 (normal n and constant c of
// the line). A segment crosses when its ends lie strictly on opposite sides,
// (n . X_k + c)(n . X_k+1 + c) < 0; an end exactly on the line counts for
// neither side, so a curve that runs along the line or only touches it has
// no crossing there. The crossing is the meeting point of the two lines,
// located on the segment by its parameter t in [0, 1] (0 at X_k); the
// component's curve gives the interpolated point (state and speed) there.
// Since n . X + c is linear along the segment, t = s1 / (s1 - s2) with s1,
// s2 its values at the two ends: the solution of the 2 x 2 system of the two
// lines, without its breakdown for a segment nearly parallel to the line
// (a curve that runs along the line changes side by rounding only).
//
// Each make starts from an empty list of crossings. The picture, in a space
// of dimension 2, is one point per crossing.
//
// Pt is the interpolated point type, C the curve, Comp the component, R the
// result base. The line and the container are not owned.
#include <cstdint>
#include <list>
#include <memory>

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "numerics/basics/FixedVector.h"
#include "results/LineResult.h"
#include "search/AbstractSearch.h"

// A crossing: its component, the interpolated point, the position of the
// segment's first point in the component's points and the parameter on the
// segment.
template <class Pt, class Comp>
struct InterpPointHolder {
  std::shared_ptr<Comp> component;
  std::shared_ptr<Pt> interpPoint;
  std::uint64_t index = 0;
  double parameter = 0.0;
};

template <class Pt, class C, class Comp, class R>
class AbstractLineIntersection : public AbstractSearch<C, Comp, R> {
public:
  using Base = AbstractSearch<C, Comp, R>;
  using typename Base::ComponentPtr;
  using typename Base::Point;
  using DVec = VecMat::FixedVector<double, 2>;
  using Holder = InterpPointHolder<Pt, Comp>;

  AbstractLineIntersection(LineResult<2> const& line, SearchableContainer<Comp> const& container)
      : Base(container), line_(line) {}
  AbstractLineIntersection(AbstractLineIntersection const&) = default;

  void make() override {
    crossings_.clear();
    Base::make();
  }

  // The segment (Xcur, Xnext) against the line.
  bool condition(ComponentPtr const& component, std::size_t pos, Point const&, Point const& Xcur,
                 Point const& Xnext, Point&) override {
    DVec const a = vector(Xcur), b = vector(Xnext);
    double const s1 = line_.normal_ * a + line_.constant_;
    double const s2 = line_.normal_ * b + line_.constant_;
    if (!(s1 * s2 < 0.0)) return false;
    addInterpPointHolder(component, pos, s1 / (s1 - s2));
    return true;
  }
  // The last point starts no segment.
  bool condition_last(ComponentPtr const&, std::size_t, Point const&, Point const&, Point&) override {
    return false;
  }

  // One point per crossing, in a space of dimension 2.
  plenar::GeomObj geomObj(plenar::Space const& space) const override {
    if (space.dim() != 2) return plenar::GeomObj();
    plenar::Scene scene(space);
    for (Holder const& h : crossings_)
      if (h.interpPoint) scene.add(point(space, h.interpPoint->state()));
    return scene;
  }

  // The 2-vector of a curve point that is tested: the state itself.
  virtual DVec vector(Point const& X) const { return X; }

  std::list<Holder> const& crossings() const { return crossings_; }
  LineResult<2> const& line() const { return line_; }

protected:
  static plenar::Point point(plenar::Space const& space, DVec const& X) {
    plenar::Point p(space);
    p[0] = X[0];
    p[1] = X[1];
    p.color() = plenar::Color::FOREGROUND;
    return p;
  }

  LineResult<2> const& line_;
  std::list<Holder> crossings_;

private:
  // The crossing at parameter s of the segment that starts at pos. The
  // parameter lies strictly inside (0, 1) in exact arithmetic; rounding
  // may push it a last bit outside, which the interpolant would refuse.
  void addInterpPointHolder(ComponentPtr const& component, std::size_t pos, double s) {
    s = s < 0.0 ? 0.0 : s > 1.0 ? 1.0 : s;
    crossings_.push_back({component, component->curve_->interpolant(pos, s), pos, s});
  }
};
