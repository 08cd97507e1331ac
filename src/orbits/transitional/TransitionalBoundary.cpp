/*
 * Traces the curve of saddle to saddle-node connections between reference states with a
 * saddle-saddle connection and those without. From previous_ and next_, makeBoundary finds two
 * boundary points by line searches; makeHalfBoundary then extends the curve at one end and, if it
 * did not close, at the other. A line search brackets a change of connection status and hands the
 * bracket to the saddle to saddle-node search. These steps share guess_, which the searches move
 * along and makeBoundary puts back between stages. The resulting curves_ feed the stored entries,
 * the text output and the pictures.
 */
#include "orbits/transitional/TransitionalBoundary.h"

#include <cmath>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "helia/Debug.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "orbits/OrbitsChannels.h"
#include "orbits/connections/StandaloneSSNConnection.h"
#include "orbits/transitional/TransitionalInterior.h"
#include "results/JSONTable.h"
#include "results/SpaceType.h"
#include "results/Table.h"
#include "results/StateSlots.h"

namespace {
bool debugging() { return Debug::debugging(OrbitsChannels::transitionalBoundary); }
char const* tf(bool b) { return b ? "true" : "false"; }
ShockWave<2> const& shock(TransMapPoint<2> const& p) { return p; }
// Turns d a quarter counter-clockwise and keeps its length: (1, 0) becomes (0, 1).
VecMat::FixedVector<double, 2> perpendicular(VecMat::FixedVector<double, 2> const& d) {
  return VecMat::makeVector(-d[1], d[0]);
}
}  // namespace

std::string const& TransitionalBoundary<2>::name() const {
  static std::string const text = "Transitional Boundary";
  return text;
}

bool TransitionalBoundary<2>::calculationIsPossible(TransMapPoint<2> const& a, TransMapPoint<2> const& b) const {
  if (debugging()) {
    std::cerr << "TransitionalBoundary<N>: Checking if it is possible to find a saddle to saddle-node connection "
                 "between "
              << "left refState: " << a.refState_ << " and right refState: " << b.refState_ << '\n';
    for (TransMapPoint<2> const* p : {&a, &b})
      std::cerr << '\t' << shock(*p) << " does "
                << (p->kind_ == TransClassification::NoConnection ? "not have a saddle to saddle connection.\n"
                                                                   : "have a saddle to saddle connection.\n");
  }
  // A pair is refused when both points are saddle-saddle or both unconnected; a SaddleSaddleNode
  // point passes with any partner.
  bool const bothSS =
      a.kind_ == TransClassification::SaddleSaddle && b.kind_ == TransClassification::SaddleSaddle;
  bool const neither =
      a.kind_ == TransClassification::NoConnection && b.kind_ == TransClassification::NoConnection;
  return !bothSS && !neither;
}

// The pair is checked before target is touched. Once a search runs, target's shock is overwritten
// even if it fails, so callers must discard target on false.
bool TransitionalBoundary<2>::hasSSNConnection(TransMapPoint<2>& target, TransMapPoint<2> const& a,
                                               TransMapPoint<2> const& b) const {
  if (!calculationIsPossible(a, b)) return false;
  if (!target.makeSSNConnectionPtr(factory_, a, b)) return false;
  return target.makeConnection();
}

void TransitionalBoundary<2>::make() {
  // The pictures drawn so far belong to the copies stored before.
  forgetPictures();
  if (!calculationIsPossible(previous_, next_)) {
    if (debugging())
      std::cerr << "\nTransitionalBoundary<N>: Error: Please provide a point with a saddle to sadle connection and a "
                   "point that does not have a saddle to saddle connection!\n";
    return;
  }
  guess_ = previous_.kind_ == TransClassification::SaddleSaddle ? previous_.oppState_ : next_.oppState_;
  StateSlots::wrote(guess_, "TransitionalBoundary");
  DVec const set = guess_;
  makeBoundary();
  guess_ = set;
  StateSlots::wrote(guess_, "TransitionalBoundary");
}

// Tries points at growing distances on alternating sides of start until one differs from start in
// having a saddle-saddle connection. With a step of 0.1 the offsets along the unit direction are
// +0.1, -0.1, +0.2, -0.2. maxIncreasings bounds the points tried on both sides together. Success
// appends one boundary point to curve; failure leaves curve unchanged. direction must not be zero,
// as it is divided by its norm.
bool TransitionalBoundary<2>::bdryPointLineSearch(Curve& curve, DVec const& start, DVec const& direction,
                                                  double stepSize, unsigned maxIncreasings, Sense sense) {
  bool const debug = debugging();
  if (debug)
    std::cerr << "\nTransitionalBoundary<N>: Searching for points that make it possible to calculate a saddle to "
                 "saddle-node connection\n"
              << "startingPoint: " << start << '\n'
              << "direction: " << direction << '\n'
              << "stepSize: " << stepSize << '\n'
              << "maxNumberOfIncreasings: " << maxIncreasings << '\n'
              << "guess: " << guess_ << '\n';
  DVec kept = guess_;
  // The candidates, kept ordered along the line: the + side at the front.
  Curve line(1);
  line.front().refState_ = start;
  line.front().sense_ = sense;
  bool const startHasConn = TransitionalInterior<2>::hasSSConnection(factory_, line.front(), guess_);
  if (startHasConn) kept = line.front().oppState_;
  if (debug)
    std::cerr << "\n\tTransitionalBoundary<N>: startingPoint: " << start << '\n'
              << "\tstartHasConn: " << tf(startHasConn) << '\n';
  double const h = std::abs(stepSize);
  DVec const u = (1.0 / VecMat::norm(direction)) * direction;
  double t = h;
  bool currHasConn = startHasConn;
  unsigned tried = 0;
  Curve::iterator candidate, neighbour;
  while (currHasConn == startHasConn && tried < maxIncreasings) {
    DVec const X = start + t * u;
    // Even tries extend the front and odd ones the back, so the list stays sorted along the line.
    // The neighbour was tested earlier and shares the start's status, so when the loop stops on a
    // change, that change lies between neighbour and candidate.
    if (tried % 2 == 0) {
      line.emplace_front();
      candidate = line.begin();
      neighbour = std::next(candidate);
      t = -t;
    } else {
      line.emplace_back();
      candidate = std::prev(line.end());
      neighbour = std::prev(candidate);
      t = std::abs(t) + h;
    }
    ++tried;
    candidate->refState_ = X;
    candidate->sense_ = sense;
    currHasConn = TransitionalInterior<2>::hasSSConnection(factory_, *candidate, guess_);
    if (currHasConn) {
      kept = candidate->oppState_;
      guess_ = kept;
      StateSlots::wrote(guess_, "TransitionalBoundary");
    }
    if (debug)
      std::cerr << "\tTransitionalBoundary<N>: currPoint: " << X << '\n'
                << "\tcurrHasConn: " << tf(currHasConn) << '\n';
  }
  guess_ = kept;
  StateSlots::wrote(guess_, "TransitionalBoundary");
  if (currHasConn == startHasConn) {
    if (debug) std::cerr << "TransitionalBoundary<N>: Error: Reached maximum number of iterations in the search process.\n";
    return false;
  }
  // Added before the search because the search fills the point in place; a failure takes it off
  // again.
  curve.emplace_back();
  TransMapPoint<2>& B = curve.back();
  bool const found = hasSSNConnection(B, *candidate, *neighbour);
  if (found) {
    kept = B.oppState_;
    if (debug) std::cerr << "TransitionalBoundary<N>: Found a saddle to saddle node connection for point " << shock(B) << '\n';
  } else {
    if (debug)
      std::cerr << "TransitionalBoundary<N>: Error: Could not find a saddle to saddle-node connection between "
                << shock(*candidate) << " and " << shock(*neighbour) << '\n';
    curve.pop_back();
  }
  guess_ = kept;
  StateSlots::wrote(guess_, "TransitionalBoundary");
  return found;
}

// Extends curve at its back until it closes, the only case that returns true. It needs two points
// to get a direction, and gives false when the line search fails, the last two points coincide or
// viscSignsType_ changes.
bool TransitionalBoundary<2>::makeHalfBoundary(Curve& curve, double a, unsigned maxIncreasings, Sense sense) {
  if (curve.size() < 2) return false;
  DVec const first = curve.front().refState_;
  bool away = false;
  // Without this flag a short curve, still near its first point, would count as closed at once.
  // Existing points are scanned because the second half starts from a curve that may already have
  // gone far.
  for (TransMapPoint<2> const& p : curve) away = away || VecMat::norm(p.refState_ - first) > 2 * a;
  while (true) {
    TransMapPoint<2>& Z = curve.back();
    TransMapPoint<2> const& Y = *std::prev(curve.end(), 2);
    // A curve keeps one viscSignsType_: the differing point moves into a curve of its own and the
    // extension ends.
    if (Z.viscSignsType_ != Y.viscSignsType_) {
      curves_.emplace_back();
      curves_.back().splice(curves_.back().end(), curve, std::prev(curve.end()));
      return false;
    }
    DVec const d = Z.refState_ - Y.refState_;
    double const length = VecMat::norm(d);
    if (!(length > 0.0)) return false;
    // Steps a beyond Z along the last chord, then searches across it. With Y = (0.2, 0.2), Z =
    // (0.2, 0.3) and a = 0.1, start is (0.2, 0.4) and the first candidates have x = 0.1 and x =
    // 0.3.
    DVec const start = Z.refState_ + (a / length) * d;
    if (!bdryPointLineSearch(curve, start, perpendicular(d), a, maxIncreasings, sense)) return false;
    // A curve that has left its first point and comes back to it is closed.
    double const distance = VecMat::norm(curve.back().refState_ - first);
    if (away && distance <= a) return true;
    away = away || distance > 2 * a;
  }
}

void TransitionalBoundary<2>::makeBoundary() {
  bool const debug = debugging();
  double const a = config_.transBdryStepSize;
  Sense const sense = previous_.sense_;
  DVec const saved = guess_;
  // C stays in use while later steps append to curves_, so that container must keep references to
  // its elements valid as it grows.
  curves_.emplace_back();
  Curve& C = curves_.back();
  DVec const mid = 0.5 * (previous_.refState_ + next_.refState_);
  DVec const d = previous_.refState_ - next_.refState_;
  double const L = VecMat::norm(d);
  // With step L / 2 the first two candidates are the reference states of previous_ and next_: for
  // x = 0.2 and 0.4, mid is 0.3 and a step of 0.1 to either side gives 0.2, then 0.4.
  if (!bdryPointLineSearch(C, mid, d, L / 2, MAX_CANDIDATES, sense)) {
    guess_ = saved;
    StateSlots::wrote(guess_, "TransitionalBoundary");
    return;
  }
  DVec const perp = perpendicular(d);
  // Moves a sideways from the first boundary point; the second point found from there gives the
  // curve its direction.
  DVec const start2 = C.back().refState_ + (a / VecMat::norm(perp)) * perp;
  if (!bdryPointLineSearch(C, start2, d, L / 2, MAX_CANDIDATES, sense)) {
    guess_ = saved;
    StateSlots::wrote(guess_, "TransitionalBoundary");
    return;
  }
  // Two points of different viscSignsType_ cannot start one curve, so the first gets its own and
  // no half boundary is traced.
  if (C.back().viscSignsType_ != C.front().viscSignsType_) {
    curves_.emplace_back();
    curves_.back().splice(curves_.back().end(), C, C.begin());
    guess_ = saved;
    StateSlots::wrote(guess_, "TransitionalBoundary");
    return;
  }
  guess_ = saved;
  StateSlots::wrote(guess_, "TransitionalBoundary");
  auto const trace = [&](char const* title) {
    if (!debug) return;
    std::cerr << title;
    for (TransMapPoint<2> const& p : C) std::cerr << shock(p) << '\n';
    std::cerr << "guess: " << saved << '\n';
  };
  trace("\nTransitionalBoundary<N>: Making first half boundary\n");
  bool const closed = makeHalfBoundary(C, a, MAX_CANDIDATES, sense);
  // The first half may have moved the guess towards its far end; the second starts back near the
  // first points and needs the original.
  guess_ = saved;
  StateSlots::wrote(guess_, "TransitionalBoundary");
  if (!closed) {
    // Reversing puts the first point at the back, where makeHalfBoundary extends. Its closing test
    // then measures against the far end of the first half.
    C.reverse();
    trace("\nTransitionalBoundary<N>: Making second half boundary\n");
    makeHalfBoundary(C, a, MAX_CANDIDATES, sense);
  }
  guess_ = saved;
  StateSlots::wrote(guess_, "TransitionalBoundary");
}

void TransitionalBoundary<2>::store(bool keep) {
  if (!keep) return;
  std::ostringstream key;
  key << "Transitional Boundary at points: " << shock(previous_) << ' ' << shock(next_);
  Table<GeomRepresentable>::store(key.str(), std::make_shared<TransitionalBoundary<2>>(*this));
  nlohmann::json curves = nlohmann::json::array();
  for (Curve const& curve : curves_) {
    nlohmann::json points = nlohmann::json::array();
    for (TransMapPoint<2> const& p : curve) points.push_back(shock(p));
    curves.push_back(std::move(points));
  }
  JSONTable::store(key.str(), nlohmann::json{{"boundaryCurves_", std::move(curves)}});
}

void TransitionalBoundary<2>::insert(std::ostream& os) const {
  if (outputStyle() != OutputStyle::Internal) return insertMatlab(os);
  os << name() << '\n' << "Curves size: " << curves_.size() << '\n';
  std::size_t k = 0;
  for (Curve const& curve : curves_) {
    os << "Curve: " << ++k << '\n' << "Curve size: " << curve.size() << '\n' << "Curve Points:\n";
    for (TransMapPoint<2> const& p : curve) os << shock(p) << '\n';
  }
}

void TransitionalBoundary<2>::insertMatlab(std::ostream& os) const {
  // 17 significant digits let a double be read back unchanged; the setting stays on the stream.
  os.precision(17);
  std::size_t const n = curves_.size();
  os << "xb = cell(" << n << ", 1);\n";
  std::size_t k = 0;
  for (Curve const& curve : curves_) {
    os << "xb{" << ++k << "} = [\n";
    for (TransMapPoint<2> const& p : curve)
      if (p.isConnected()) insertTransitionalRow(os, p);
    os << "];\n";
  }
  if (outputStyle() != OutputStyle::MatlabProgram) return;
  // Plots both states of a row against column 5. Mapping (x, y) to (x + y/2, sqrt(3)/2 y) makes
  // the unit triangle equilateral: (0, 1) goes to about (0.5, 0.866).
  os << "figure(" << n << ")\n"
     << "for i=1:" << n << '\n'
     << "\tx = xb{i}(:,1);\n"
     << "\ty = xb{i}(:,2);\n"
     << "\txe = xb{i}(:,3);\n"
     << "\tye = xb{i}(:,4);\n"
     << "\ts = xb{i}(:,5);\n"
     << "\tplot3(x+0.5*y,.5*sqrt(3)*y,s);\n"
     << "\thold on;\n"
     << "\tplot3(xe+0.5*ye,.5*sqrt(3)*ye,s);\n"
     << "end\n";
}

plenar::GeomObj TransitionalBoundary<2>::statesPicture(plenar::Space const& space, Curve const& curve, bool right,
                                                       bool lifted) const {
  plenar::Polyline line(space, curve.size());
  std::size_t i = 0;
  for (TransMapPoint<2> const& p : curve) {
    DVec const& x = right ? p.rightState() : p.leftState();
    line[i][0] = x[0];
    line[i][1] = x[1];
    if (lifted && space.dim() > 2) line[i][2] = p.shockSpeed_;
    ++i;
  }
  line.color() = right ? plenar::Color::ORANGERED : plenar::Color::ORANGE;
  return line;
}

plenar::GeomObj TransitionalBoundary<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (Curve const& curve : curves_) {
    // makeBoundary leaves an empty curve behind when its first line search fails.
    if (curve.empty()) continue;
    scene.add(statesPicture(space, curve, false, false));
    scene.add(statesPicture(space, curve, true, false));
  }
  return scene;
}

plenar::GeomObj TransitionalBoundary<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  std::string const& spaceName = space.name();
  bool const leftManifold = SpaceType::isLeftWaveMan(spaceName);
  bool const rightManifold = SpaceType::isRightWaveMan(spaceName);
  bool const lifted = leftManifold || rightManifold;
  // A wave manifold shows its own side whatever the projection says, and the projection can add
  // the other: the left manifold with Right draws both.
  bool const left = leftManifold || projection_ == Projection::Left || projection_ == Projection::Both;
  bool const right = rightManifold || projection_ == Projection::Right || projection_ == Projection::Both;
  for (Curve const& curve : curves_) {
    if (curve.empty()) continue;
    if (left) scene.add(statesPicture(space, curve, false, lifted));
    if (right) scene.add(statesPicture(space, curve, true, lifted));
  }
  return scene;
}
