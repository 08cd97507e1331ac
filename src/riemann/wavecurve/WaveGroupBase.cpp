/*
 * Draws a wave group in three kinds of picture: markers at its states, the states against speed,
 * and characteristic paths. Each picture reads the parallel arrays of points_, which a derived
 * make fills together with the family, the sense, the speed range and the index of the reference
 * state. The waves cover the range from minSpeed_ to maxSpeed_, and the pictures continue the
 * first and last state as constant states to the ends of the speed interval.
 */
#include "riemann/wavecurve/WaveGroupBase.h"

#include <algorithm>
#include <iostream>
#include <regex>

#include "helia/ErrorLines.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "plot/Marker.h"
#include "riemann/charpath/CharPathPlotter.h"
#include "riemann/wavecurve/FundamentalCurve.h"

namespace {
// The colour of the constant states before and after the waves.
plenar::Color waveGroupConstantColor() { return plenar::Color::dimmed(plenar::Color::PALEGOLDENROD, 0.5f); }

// A point (state, speed) of a polyline in a state-versus-speed space.
void setStateSpeedPoint(plenar::Polyline& line, std::size_t i, VecMat::FixedVector<double, 2> const& state, double speed,
              unsigned dim) {
  auto v = line[i];
  v[0] = state[0];
  v[1] = state[1];
  // In a plane only the two state components are written and the speed is dropped.
  if (dim > 2)
    v[2] = speed;
}

// Characteristic-path geometry: spacing as a fraction of the speed
// interval, sub-step and vertex spacing of the tracer.
constexpr float pathSpacingFraction = 0.025f;
constexpr float pathSubStep = 0.01f;
constexpr float pathVertexSpacing = 0.2f;
} // namespace

// Until a make sets them, the smallest and largest speed are the ends of the interval as it stands
// at construction, whereas speedInterval_ itself is read anew by each picture.
WaveGroupBase<2>::WaveGroupBase(ConsLaw<2> const& law, Scales<2> const& scales, CurveAttributes const& attributes,
                                Interval const& speedInterval)
    : law_(law), scales_(scales), attributes_(attributes), speedInterval_(speedInterval),
      minSpeed_(speedInterval.lower()), maxSpeed_(speedInterval.upper()) {}

plenar::Polyline WaveGroupBase<2>::stateVsSpeedPolyline(plenar::Space const& space) const {
  std::size_t const n = points_.states.size();
  // Two vertices more than states: with 3 states, vertices 1 to 3 are the states at their own
  // speeds, and vertices 0 and 4 repeat the first and last state at minSpeed_ and maxSpeed_.
  plenar::Polyline line(space, n + 2);
  // Leaves before front and back are called on an empty array.
  if (n == 0)
    return line;
  setStateSpeedPoint(line, 0, points_.states.front(), minSpeed_, space.dim());
  for (std::size_t k = 0; k < n; ++k)
    setStateSpeedPoint(line, k + 1, points_.states[k], points_.speeds[k], space.dim());
  setStateSpeedPoint(line, n + 1, points_.states.back(), maxSpeed_, space.dim());
  line.color() = FundamentalCurve<2>::familyToColor(family_);
  return line;
}

plenar::Polyline WaveGroupBase<2>::constantStateLine(plenar::Space const& space, DVec const& state, double from,
                                                    double to) {
  plenar::Polyline line(space, 2);
  setStateSpeedPoint(line, 0, state, from, space.dim());
  setStateSpeedPoint(line, 1, state, to, space.dim());
  line.color() = waveGroupConstantColor();
  return line;
}

plenar::Text WaveGroupBase<2>::stateLabel(plenar::Space const& space, std::string const& label,
                                          plenar::Graphics::TextPosition position, DVec const& state,
                                          Scales<2> const& scales, double speed) {
  plenar::Text text(space, label, plenar::Text::defaultSize(), position);
  // The label is moved off the state by a tenth of the scale in each direction: state 1.0 with
  // scale 2.0 puts it at 1.2.
  text.origin(0) = state[0] + 0.1 * scales.stateScales_[0];
  text.origin(1) = state[1] + 0.1 * scales.stateScales_[1];
  if (space.dim() > 2)
    text.origin(2) = speed;
  return text;
}

plenar::GeomObj WaveGroupBase<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (std::size_t k = 0; k < points_.states.size(); ++k) {
    // The reference state is marked at its own speed, not at the speed at which the wave leaves
    // it.
    double const speed = k == refStateIndex_ ? refStateSpeed_ : points_.speeds[k];
    scene.add(Marker<2>::waveGroupMarker(scales_, points_.states[k], speed)
                  .shape(space, plenar::Color::PALEGOLDENROD));
    // A second marker shows the same state at the lower end of the speed interval.
    scene.add(Marker<2>::waveGroupMarker(scales_, points_.states[k], speedInterval_.lower())
                  .shape(space, plenar::Color::PALEGOLDENROD));
  }
  return scene;
}

namespace {
// The warning of a state-vs-speed picture of a group without states.
bool warnedEmpty(std::vector<VecMat::FixedVector<double, 2>> const& states) {
  if (!states.empty()) return false;
  ErrorLines::warning("WaveCurve<N>::stateVsSpeedGeomObj(): points_ is empty\n");
  return true;
}
}  // namespace

// Gives the same warning as the drawn picture would, without building any geometry.
void WaveGroupBase<2>::drawnUnseen(plenar::Space const& space) const {
  if (pictureOf(space) == Picture::StateVsSpeed) warnedEmpty(points_.states);
}

plenar::GeomObj WaveGroupBase<2>::stateVsSpeedGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (warnedEmpty(points_.states)) return scene;
  double const lower = speedInterval_.lower(), upper = speedInterval_.upper();
  DVec const& first = points_.states.front();
  DVec const& last = points_.states.back();
  // Clamping keeps the constant pieces from running backwards. With the interval -2 to 2 and a
  // smallest speed of -3, beforeEnd is -2 and the first piece shrinks to a point. The wave
  // polyline between them is not clipped.
  double const beforeEnd = std::max(lower, minSpeed_), afterStart = std::min(maxSpeed_, upper);
  plenar::MultiPolyline multi(space);
  multi.add(constantStateLine(space, first, lower, beforeEnd));
  multi.add(stateVsSpeedPolyline(space));
  multi.add(constantStateLine(space, last, afterStart, upper));
  // Only the end that holds the reference state gets a label: the first state for Forward, the
  // last for Backward. It sits a tenth of the way in from the outer end of the constant piece, so
  // from -2 to 1 it is placed at speed -1.7.
  if (attributes_.test(CurveAttributes::Text) && sense_ == Sense::Forward)
    scene.add(stateLabel(space, family_ == Family::Slow ? "UL" : "UMR", plenar::Graphics::AboveRight, first, scales_,
                         0.9 * lower + 0.1 * beforeEnd));
  else if (attributes_.test(CurveAttributes::Text) && sense_ == Sense::Backward)
    scene.add(stateLabel(space, family_ == Family::Fast ? "UR" : "UML", plenar::Graphics::AboveLeft, last, scales_,
                         0.1 * afterStart + 0.9 * upper));
  scene.add(multi);
  return scene;
}

plenar::GeomObj WaveGroupBase<2>::charPathGeomObj(plenar::Space const& space) const {
  static std::regex const family1("family 1", std::regex::ECMAScript);
  static std::regex const family2("family 2", std::regex::ECMAScript);
  // The name of the space selects the family, so a slow group appears only in a space named for
  // family 1 and a fast one only in a space named for family 2. Other spaces get an empty scene.
  bool const drawn = (family_ == Family::Slow && std::regex_search(space.name(), family1)) ||
                     (family_ == Family::Fast && std::regex_search(space.name(), family2));
  std::size_t const n = points_.states.size();
  if (!drawn || n == 0)
    return plenar::Scene(space);
  float const lower = static_cast<float>(speedInterval_.lower());
  float const upper = static_cast<float>(speedInterval_.upper());
  // xs holds speeds and ls the characteristic speed of the group's family at the matching state.
  // The two extra entries stand for the ends of the speed interval.
  std::vector<float> xs(n + 2), ls(n + 2);
  xs.front() = lower;
  xs.back() = upper;
  EigenvaluesExpression<2> eigenvalues(law_);
  for (std::size_t k = 0; k < n; ++k) {
    xs[k + 1] = static_cast<float>(points_.speeds[k]);
    Eigenvalue ev;
    eigenvalues.get(points_.states[k], ev, family_);
    ls[k + 1] = static_cast<float>(ev.real);
  }
  // The outer states are constant, so they take the characteristic speed of their neighbour: with
  // n = 3, ls[0] copies ls[1] and ls[4] copies ls[3].
  ls.front() = ls[1];
  ls.back() = ls[n];
  plenar::Color const color =
      family_ == Family::Fast ? waveGroupConstantColor() : FundamentalCurve<2>::familyToColor(family_);
  plenar::MultiPolyline multi(space);
  // The plotter is given the same two buffers, with m as the number of vertices to take from them.
  // Each path is copied into a polyline of its own, so the picture does not depend on the buffers
  // afterwards.
  auto const callback = [&](int m) {
    plenar::Polyline line(space, static_cast<std::size_t>(m));
    for (std::size_t i = 0; i < static_cast<std::size_t>(m); ++i) {
      auto v = line[i];
      v[0] = pathX_[i];
      v[1] = pathT_[i];
    }
    line.color() = color;
    multi.add(line);
  };
  // The path spacing follows the width of the interval: from -2 to 2 it is 0.025 times 4, or 0.1.
  // The callback captures locals by reference, so gen_family has to run before this method
  // returns.
  CharPathPlotter plotter(lower, upper, 1.0f, pathSpacingFraction * (upper - lower), static_cast<int>(n + 2), xs,
                          ls, callback, pathX_, pathT_, pathSubStep, pathVertexSpacing);
  plotter.gen_family();
  return multi;
}
