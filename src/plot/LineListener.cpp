/*
 * Turns clicks and drags into the two end points of a line and redraws it as they change. A press
 * without shift sets one end and flips expectingStart_; the drag that follows therefore reads the
 * flag in its flipped state and moves the end just placed. With shift, an existing line is
 * adjusted instead. Releasing the button echoes the line once it is complete.
 */
#include "plot/LineListener.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "plot/applyInverseMapping.h"

namespace {
constexpr unsigned LEFT_BUTTON = 0x80, SHIFT = 0xe, RELEASE = 0x800, NO_MODIFIER = 0x1;

double distance(VecMat::FixedVector<double, 2> const& a, VecMat::FixedVector<double, 2> const& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}
}  // namespace

LineListener::LineListener(plenar::SourceScene& scene, plenar::Map const& map, LineResult<2>& line)
    : scene_(scene), map_(map), line_(line) {}

// The coordinates are taken by value, so the mapping changes only local copies.
auto LineListener::mapped(double x, double y) const -> DVec2 {
  applyInverseMapping(map_, x, y);
  return VecMat::makeVector(x, y);
}

// A point within 0.35 of the direction's length from an end moves that end, the start being tested
// first; elsewhere the line is centred on the point. With direction (2, 0) and ends (0, 0) and (2,
// 0), the radius is 0.7: (0.5, 0) moves the start, while (1, 0.1) gives the ends (0, 0.1) and (2,
// 0.1).
void LineListener::adjust_line(DVec2 const& v) {
  DVec2 const d = line_.direction_;
  double const r = 0.35 * std::hypot(d[0], d[1]);
  if (distance(line_.startingPoint_, v) < r) {
    line_.startingPoint_ = v;
  } else if (distance(line_.endingPoint_, v) < r) {
    line_.endingPoint_ = v;
  } else {
    for (std::size_t i = 0; i < 2; ++i) {
      line_.startingPoint_[i] = v[i] - 0.5 * d[i];
      line_.endingPoint_[i] = v[i] + 0.5 * d[i];
    }
  }
}

void LineListener::draw_line() {
  if (!pictures_.empty()) del_previous();
  line_.make();
  line_.draw(scene_, false);
  // The scene's last object is remembered so that del_previous() can take it out later.
  if (!scene_.is_empty()) pictures_.push_back(scene_.list().back());
}

// Unlike draw_line(), this removes no earlier picture; callers that replace one call
// del_previous() first.
void LineListener::draw_point() {
  line_.onlyFirstPoint_ = true;
  line_.make();
  line_.draw(scene_, false);
  if (!scene_.is_empty()) pictures_.push_back(scene_.list().back());
}

// Needs a non-empty pictures_. The entry is dropped even when the scene no longer holds the
// picture.
void LineListener::del_previous() {
  try {
    scene_.del_last(pictures_.back());
  } catch (std::logic_error const&) {
    // The picture is gone already.
  }
  pictures_.pop_back();
}

void LineListener::shifted(DVec2 const& v) {
  if (lineComplete_) {
    adjust_line(v);
    draw_line();
  } else {
    if (!pictures_.empty()) del_previous();
    line_.startingPoint_ = v;
    draw_point();
  }
}

void LineListener::button_proc(unsigned flags, double x, double y) {
  if (!(flags & LEFT_BUTTON)) return;
  if (flags & RELEASE) {
    if (lineComplete_) {
      std::ostringstream os;
      os << "-at points: " << line_.startingPoint_[0] << ' ' << line_.startingPoint_[1] << ' '
         << line_.endingPoint_[0] << ' ' << line_.endingPoint_[1] << '\n';
      writeEcho(os.str());
    }
    return;
  }
  DVec2 const v = mapped(x, y);
  if (flags & SHIFT) {
    shifted(v);
    return;
  }
  // A new start leaves the finished line's picture in place, while the second press replaces the
  // start point's picture with the line.
  if (expectingStart_) {
    line_.startingPoint_ = v;
    draw_point();
    lineComplete_ = false;
  } else {
    line_.endingPoint_ = v;
    draw_line();
    lineComplete_ = true;
  }
  expectingStart_ = !expectingStart_;
}

void LineListener::drag_proc(unsigned flags, double x, double y) {
  if (!(flags & LEFT_BUTTON)) return;
  DVec2 const v = mapped(x, y);
  if (flags & SHIFT) {
    shifted(v);
    return;
  }
  // True here means the press has just set the end point, so the drag moves that end; otherwise it
  // moves the start and the line counts as incomplete.
  if (expectingStart_) {
    line_.endingPoint_ = v;
    draw_line();
    lineComplete_ = true;
  } else {
    if ((flags & NO_MODIFIER) && !pictures_.empty()) del_previous();
    line_.startingPoint_ = v;
    draw_point();
    lineComplete_ = false;
  }
}
