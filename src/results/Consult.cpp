/*
 * Draws the answer to a question about a picked point, and makes that point the current state when
 * stored. A derived class supplies the answer through info(), which can use bestTextPosition() to
 * place its text.
 */
#include "results/Consult.h"

#include <cmath>

#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"

void Consult::make() {}

void Consult::store(bool) { CurrentStateSpeed<2>::setState(startingPoint_, "Consult::store"); }

plenar::GeomObj Consult::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  plenar::GeomObj answer = info(space);
  // The answer is fetched before the line is built, so that no line is drawn without an answer.
  if (answer.empty()) return scene;
  VecMat::FixedVector<double, 2> const d = endingPoint_ - startingPoint_;
  VecMat::FixedVector<double, 2> a, b;
  VecMat::linePoint(d, startingPoint_, a, 0.1);
  VecMat::linePoint(d, startingPoint_, b, 0.9);
  plenar::Polyline line(space, 2);
  line[0][0] = a[0];
  line[0][1] = a[1];
  line[1][0] = b[0];
  line[1][1] = b[1];
  scene.add(line);
  scene.add(answer);
  return scene;
}

plenar::Graphics::TextPosition Consult::bestTextPosition() const {
  double const dx = endingPoint_[0] - startingPoint_[0];
  double const dy = endingPoint_[1] - startingPoint_[1];
  // A tie counts as vertical: offsets (3, -3) give Below, and two equal points give Above.
  if (std::fabs(dx) > std::fabs(dy))
    return dx < 0 ? plenar::Graphics::Left : plenar::Graphics::Right;
  return dy < 0 ? plenar::Graphics::Below : plenar::Graphics::Above;
}

// Overrides the base version so that storing a label leaves the current state alone.
void Labeler::store(bool) {}

std::string const& Labeler::name() const {
  static std::string const n = "Labeler";
  return n;
}

plenar::GeomObj Labeler::info(plenar::Space const& space) const {
  plenar::Text text(space, text_, plenar::Text::defaultSize(), bestTextPosition());
  text.origin(0) = endingPoint_[0];
  text.origin(1) = endingPoint_[1];
  return text;
}
