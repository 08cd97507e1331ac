/*
 * Holds the polylines of a locus together with the reference state they were computed for, and
 * writes, reads, stores and draws the two as a unit. Output uses actual_refState_ and not the
 * followed refState_, so a later change of the followed state does not relabel existing curves.
 * store() and the drawing expect make() and the filling of cCurve_ to have happened before.
 */
#include "loci/UnclassifiedHugoniot.h"

#include <iostream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "doral/Color.h"
#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "helia/expect.h"
#include "loci/StandaloneUnclassifiedHugoniot.h"
#include "numerics/conslaw/PointLists.h"
#include "results/Table.h"
#include "helia/ErrorLines.h"
#include "loci/LociChannels.h"
#include "riemann/RiemannChannels.h"

// extract() expects exactly this sequence of name, label, state and line ends, so a change here
// needs the same change there.
void UnclassifiedHugoniot<2>::insert(std::ostream& os) const {
  os << name() << '\n';
  os << "# refState: " << actual_refState_ << '\n';
  writePointLists(os, cCurve_);
}

// Must run before cCurve_ is filled, because it would discard the new polylines; clearing here
// also keeps points of the old state from standing beside the new one.
void UnclassifiedHugoniot<2>::make() {
  actual_refState_ = refState_;
  cCurve_.clear();
  forgetPictures();
}

void UnclassifiedHugoniot<2>::store(bool keep) {
  // The current state is set and the speed unset even when no copy is kept, hence the test of keep
  // comes after.
  CurrentStateSpeed<2>::setState(actual_refState_, "UnclassifiedHugoniot::store");
  CurrentStateSpeed<2>::unsetSpeed("UnclassifiedHugoniot::store");
  if (!keep) return;
  std::ostringstream key;
  // The key holds the state as printed, so two states that print alike share one key.
  key << "Unclassified Hugoniot at point: " << actual_refState_;
  // The stored copy keeps the state it was computed for.
  auto copy = std::make_shared<StandaloneUnclassifiedHugoniot<2>>(*this);
  // The JSON is kept as its compact text (see Hugoniot<2>::store).
  std::string text;
  {
    // The inner scope frees the JSON tree as soon as its text exists, before the tables are
    // touched.
    nlohmann::json j;
    to_json(j, *copy);
    text = JSONTable::compactText(j);
  }
  Table<GeomRepresentable>::store(key.str(), copy);
  JSONTable::storeText(key.str(), std::move(text));
}

std::string const& UnclassifiedHugoniot<2>::name() const {
  static std::string const n = "Unclassified Hugoniot";
  return n;
}

void UnclassifiedHugoniot<2>::extract(std::istream& is) {
  is >> expect(name()) >> expect("\n") >> expect("# refState: ") >> actual_refState_ >> expect("\n");
  // Emptied before the stream is tested, so a header that fails to match leaves no old polylines
  // behind.
  cCurve_.clear();
  if (!is) return;
  readPointLists(is, cCurve_);
}

plenar::GeomObj UnclassifiedHugoniot<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // Without polylines the scene stays empty; not even the reference point is drawn.
  if (cCurve_.empty()) return scene;
  plenar::Point ref(space);
  ref[0] = actual_refState_[0];
  ref[1] = actual_refState_[1];
  ref.color() = plenar::Color::YELLOW;
  scene.add(ref);
  bool const showPoints = Debug::debugging(LociChannels::hugoniotPoints);
  bool const warnShort = Debug::debugging(RiemannChannels::shortPolylines);
  for (auto const& comp : cCurve_) {
    // Components of one or two points are reported; an empty one is skipped because the message
    // reads its front() and back().
    if (warnShort && comp.size() < 3 && !comp.empty())
      ErrorLines::warning("UnclassifiedHugoniot<N>::geomObj(): an UnclassifiedHugoniot<N> object has a ", comp.size(),
                          "-point comp:\ncomp.front() = ", comp.front().coords_,
                          "; comp.back() = ", comp.back().coords_, '\n');
    plenar::Polyline line(space, comp.size());
    std::size_t i = 0;
    for (auto const& p : comp) {
      auto v = line[i++];
      v[0] = p.coords_[0];
      v[1] = p.coords_[1];
    }
    line.color() = plenar::Color::SALMON;
    scene.add(line);
    if (showPoints)
      for (auto const& p : comp) {
        plenar::Point q(space);
        q[0] = p.coords_[0];
        q[1] = p.coords_[1];
        q.color() = plenar::Color::CYAN;
        scene.add(q);
      }
  }
  return scene;
}

void to_json(nlohmann::json& j, UnclassifiedHugoniot<2> const& h) {
  j = nlohmann::json::object();
  j["actual_refState_"] = h.actual_refState_;
  j["cCurve_"] = h.cCurve_;
}

// Everything is parsed into locals first, so a missing key or a wrong type throws while h still
// has its old state and polylines.
void from_json(nlohmann::json const& j, UnclassifiedHugoniot<2>& h) {
  auto const refState = j.at("actual_refState_").get<VecMat::FixedVector<double, 2>>();
  UnclassifiedHugoniot<2>::Polylines curves;
  for (auto const& c : j.at("cCurve_")) {
    auto& comp = curves.emplace_back();
    for (auto const& p : c) comp.push_back(p.get<ConsPoint<2>>());
  }
  h.actual_refState_ = refState;
  h.cCurve_ = std::move(curves);
}
