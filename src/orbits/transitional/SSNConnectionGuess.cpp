/*
 * Turns a picked point into input for a saddle to saddle-node search by scanning the map points
 * for the nearest one. The result goes through references into the caller's two points and guess,
 * so filling both slots takes two calls near points of different kinds. The chosen state is
 * remembered for the picture.
 */
#include "orbits/transitional/SSNConnectionGuess.h"

#include <iostream>
#include <limits>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "orbits/OrbitsChannels.h"
#include "results/StateSlots.h"

void SSNConnectionGuess<2>::make() {
  bool const debug = Debug::debugging(OrbitsChannels::ssnConnectionGuess);
  if (debug) std::cerr << "SSNConnectionGuess::make():\n";
  if (points_.empty()) {
    ErrorLines::report("SSNConnection::make(): ERROR: there are no transitional map points\n");
    return;
  }
  auto nearest = points_.begin();
  double best = std::numeric_limits<double>::max();
  for (auto it = points_.begin(); it != points_.end(); ++it) {
    double const d = VecMat::norm(it->refState_ - point_);
    // The strict comparison keeps the earlier of two equally near points.
    if (d < best) best = d, nearest = it;
  }
  chosen_ = nearest->refState_;
  if (nearest->kind_ == TransClassification::SaddleSaddle) {
    prevTransMapPoint_ = *nearest;
    guess_ = nearest->oppState_;
    StateSlots::wrote(guess_, "SSNConnectionGuess::make");
  } else {
    // The guess is left alone here, since it comes from a saddle-saddle point.
    nextTransMapPoint_ = *nearest;
  }
  if (debug)
    std::cerr << "prevTransMapPoint_ = " << static_cast<ShockWave<2> const&>(prevTransMapPoint_) << '\n'
              << "nextTransMapPoint_ = " << static_cast<ShockWave<2> const&>(nextTransMapPoint_) << '\n';
}

std::string const& SSNConnectionGuess<2>::name() const {
  static std::string const text = "SSNConnectionGuess";
  return text;
}

plenar::GeomObj SSNConnectionGuess<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  if (!chosen_) return scene;
  plenar::Point p(space);
  p[0] = (*chosen_)[0];
  p[1] = (*chosen_)[1];
  scene.add(p);
  return scene;
}
