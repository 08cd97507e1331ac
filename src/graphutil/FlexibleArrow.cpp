/*
 * Draws an arrow from a base point and a vector in world coordinates, with its size set in device
 * coordinates. draw() maps the base and the tip to the device, polylines() builds shaft, heads or
 * spiral from these two points, and draw() sends each line out. The mapped vector gives only a
 * direction; lengths come from L_ and h_. The handle class changes the body through own, which
 * gives it a private copy first.
 */
#include "graphutil/FlexibleArrow.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <ostream>

#include "doral/CoordsArray.h"
#include "plenar/Map.h"
#include "doral/Prims.h"

namespace plenar {

namespace {

using Vec = VecMat::FixedVector<double, 2>;

Vec vec(double x, double y) {
  Vec v;
  v[0] = x;
  v[1] = y;
  return v;
}

double norm(Vec const& v) { return std::hypot(v[0], v[1]); }

// The three points of a head with tip q and barbs b1, b2.
std::vector<Vec> head(Vec const& q, Vec const& b1, Vec const& b2) { return {q + b1, q, q + b2}; }

}  // namespace

ActualFlexibleArrow<2>::ActualFlexibleArrow(Space const& space, Vec const& P, Vec const& V,
                                            ArrowForm form, bool reversedHead, bool forward,
                                            double L, double h, unsigned long n)
    : ActualGeomObj(space), P_(P),
      V_(V), form_(form), reversedHead_(reversedHead), forward_(forward), L_(L), h_(h), n_(n) {}

std::shared_ptr<ActualGeomObj> ActualFlexibleArrow<2>::image(Map const& map) const {
  assert(map.domain() == space());
  assert(space().dim() <= 2);
  // P_ and V_ are passed unmapped here and replaced below.
  auto img = std::make_shared<ActualFlexibleArrow<2>>(map.range(), P_, V_, form_, reversedHead_,
                                                 forward_, L_, h_, n_);
  img->colors_ = colors_;
  // The vector is mapped as the difference of two mapped points, so a shift cancels out: moving
  // everything by 5 changes P_ and leaves V_ as it was.
  Vec const tip = P_ + V_;
  std::vector<double> const base = map.image_of(std::span<const double>(&P_[0], 2));
  std::vector<double> const end = map.image_of(std::span<const double>(&tip[0], 2));
  img->P_ = vec(base[0], base[1]);
  img->V_ = vec(end[0] - base[0], end[1] - base[1]);
  return img;
}

std::vector<ActualFlexibleArrow<2>::Polyline> ActualFlexibleArrow<2>::polylines(
    Vec const& p0, Vec const& p1) const {
  std::vector<Polyline> lines;
  if (form_ == ArrowForm::SPIRAL) {
    // Also keeps the divisions by n below from dividing by zero.
    if (n_ == 0) return lines;
    double const n = static_cast<double>(n_);
    // One and a half turns, split into n steps. With n = 30 each step is 0.1 pi, and the last
    // point (i = 29) lies at 2.9 pi with radius 0.8 R / 30.
    double const dTheta = 3.0 * std::numbers::pi / n;
    double const step = 1.0 / n;
    double const R = 0.1 * L_;
    Polyline spiral;
    for (unsigned long i = 0; i < n_; ++i) {
      double const r = (1.0 - static_cast<double>(i) * step) * 0.8 * R;
      double const a = static_cast<double>(i) * dTheta;
      spiral.push_back(p0 + vec(r * std::cos(a), r * std::sin(a)));
    }
    Vec q, t;
    // The head sits at the outermost point with its barbs along the curve, so it points outwards.
    // Reversed, it sits at the second point with its barbs towards the first, so it points
    // inwards. Only the direction of t counts, as its length is set below.
    if (!reversedHead_) {
      q = p0 + vec(0.8 * R, 0.0);
      t = vec(step * (std::cos(dTheta) - 1.0), step * std::sin(dTheta));
    } else {
      double const r = (1.0 - step) * 0.8 * R;
      q = p0 + vec(r * std::cos(dTheta), r * std::sin(dTheta));
      t = vec(step * (1.0 - std::cos(dTheta)), -step * std::sin(dTheta));
    }
    double const tn = norm(t);
    lines.push_back(std::move(spiral));
    if (!(tn > 0.0) || !std::isfinite(tn)) return lines;
    t = (0.8 * R / tn) * t;
    // Perpendicular to t and 0.4 times as long; it spreads the barbs to both sides.
    Vec const w = 0.4 * vec(-t[1], t[0]);
    lines.push_back(head(q, h_ * (t - w), h_ * (t + w)));
    return lines;
  }
  Vec d = p1 - p0;
  double const dn = norm(d);
  if (!(dn > 0.0) || !std::isfinite(dn)) return lines;  // no direction on the screen
  // From here d has length 0.1 L_ whatever the length of V_: L_ = 50 gives 5 device units.
  d = (0.1 * L_ / dn) * d;
  Vec const w = 0.4 * vec(-d[1], d[0]);
  // Places the reversed heads. With h_ = 0.3, a is 0.34, so E4 lies at 0.2 + 0.34 = 0.54 of d and
  // its barbs reach forward to 0.84.
  double const a = 1.0 - 2.2 * h_;
  // s = -1 mirrors the whole arrow through p0, barbs included, so the shaft runs from -0.2 d to
  // -0.8 d.
  double const s = forward_ ? 1.0 : -1.0;
  // e picks the side of the barbs: behind the tip for 1, ahead of it for -1.
  double const e = reversedHead_ ? -1.0 : 1.0;
  Vec const E1 = p0 + (0.2 * s) * d;
  Vec const E2 = p0 + (0.8 * s) * d;
  Vec const E3 = p0 + (0.6 * s) * d;
  Vec const E4 = E1 + (a * s) * d;
  Vec const E5 = E1 + (0.5 * a * s) * d;
  Vec const b1 = (s * h_) * (w - e * d);
  Vec const b2 = (s * h_) * ((-1.0) * w - e * d);
  if (form_ != ArrowForm::ONLY_ARROW_HEAD) lines.push_back({E1, E2});
  if (form_ != ArrowForm::ONLY_SHAFT) lines.push_back(head(reversedHead_ ? E4 : E2, b1, b2));
  if (form_ == ArrowForm::DOUBLE_ARROW_HEAD) lines.push_back(head(reversedHead_ ? E5 : E3, b1, b2));
  return lines;
}

void ActualFlexibleArrow<2>::draw(Prims& prims) const {
  Vec p0, p1;
  Vec const tip = P_ + V_;
  Prims::map_wc_to_vdc(P_[0], P_[1], p0[0], p0[1]);
  Prims::map_wc_to_vdc(tip[0], tip[1], p1[0], p1[1]);
  std::vector<Polyline> const lines = polylines(p0, p1);
  if (lines.empty()) return;
  prims.line_color(colors_.color);
  for (Polyline const& line : lines) {
    std::vector<double> coords;
    for (Vec const& p : line) {
      coords.push_back(p[0]);
      coords.push_back(p[1]);
    }
    prims.vdc_polyline(CoordsArray(2, coords));
  }
}

void ActualFlexibleArrow<2>::obscure() { colors_.obscure(); }

void ActualFlexibleArrow<2>::reveal() { colors_.reveal(); }

// The form is written as its number, so the enumerator values are part of the text form.
void ActualFlexibleArrow<2>::print(std::ostream& os) const {
  os << std::boolalpha << "#FlexibleArrow " << colors_.color << ' ' << colors_.saved << ' ' << colors_.changed
     << '\n'
     << P_[0] << ' ' << P_[1] << ' ' << V_[0] << ' ' << V_[1] << ' ' << static_cast<int>(form_)
     << '\n'
     << reversedHead_ << ' ' << forward_ << '\n'
     << L_ << ' ' << h_ << ' ' << n_ << '\n';
}

FlexibleArrow<2>::FlexibleArrow(Space const& space, Vec const& P, Vec const& V, ArrowForm form,
                                bool reversedHead, bool forward, double L, double h,
                                unsigned long n)
    : GeomObj(std::make_shared<ActualFlexibleArrow<2>>(space, P, V, form, reversedHead, forward, L,
                                                       h, n)) {}

Color& FlexibleArrow<2>::color() {
  ActualFlexibleArrow<2>& body = own<ActualFlexibleArrow<2>>();
  return body.colors_.change();
}

// Only the head's own fields are set; colours and n_ keep their values. With forward set, the
// barbs lie on the side V points to, so the head points against V.
void FlexibleArrow<2>::setupOnlyArrowHead(Vec const& P, Vec const& V, bool forward, double size) {
  ActualFlexibleArrow<2>& body = own<ActualFlexibleArrow<2>>();
  body.form_ = ArrowForm::ONLY_ARROW_HEAD;
  body.P_ = P;
  body.V_ = V;
  body.forward_ = forward;
  body.reversedHead_ = true;
  // This fraction makes a = 1 - 2.2 * 6/11 = -0.2 in polylines(), which cancels the 0.2 offset of
  // E1 and puts the reversed tip exactly on P.
  body.h_ = 6.0 / 11.0;
  // Keeps L_ * h_ equal to size * 0.3, which fixes the barb length: size 40 gives L_ = 22, and 22
  // * 6/11 = 12 = 40 * 0.3.
  body.L_ = size * 0.3 / body.h_;
}

ActualFlexibleArrow<2>& FlexibleArrow<2>::actual_flexibleArrow() {
  return *body<ActualFlexibleArrow<2>>();
}

ActualFlexibleArrow<2> const& FlexibleArrow<2>::actual_flexibleArrow() const {
  return *body<ActualFlexibleArrow<2>>();
}

}  // namespace plenar
