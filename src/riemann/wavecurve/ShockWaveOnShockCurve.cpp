/*
 * Searches the polylines of a shock curve for the state nearest to a point, builds the shock there
 * and hands it on to the shared target. The picture is drawn from the object's own copy of that
 * shock.
 */
#include "riemann/wavecurve/ShockWaveOnShockCurve.h"

#include "plenar/Point.h"
#include "plenar/Scene.h"
#include "plenar/Text.h"
#include "search/ClassStateClosestPoint.h"

ShockWaveOnShockCurve<2>::ShockWaveOnShockCurve(ConsLaw<2> const& law, Scales<2> const& scales,
                                                CurveAttributes const& attributes, ShockCurve<2> const& shockCurve,
                                                DVec const& point, ShockWave<2>& target)
    : law_(law), scales_(scales), attributes_(attributes), shockCurve_(shockCurve), point_(point), target_(target) {}

void ShockWaveOnShockCurve<2>::make() {
  ShockCurve<2>::Lines const curve = shockCurve_.curve();
  // The search writes its result into this variable, which starts as the given point and is used
  // only after success.
  DVec found = point_;
  ClassStateClosestPoint<2> search("Hugoniot", curve, scales_, shockCurve_.actualRefState(), point_, found);
  search.make();
  found_ = search.found_;
  // The own shock is kept as well as the target, so the picture still shows the last one found.
  if (!found_) return;
  ShockWave<2> wave;
  wave.refState_ = shockCurve_.actualRefState();
  wave.oppState_ = found;
  wave.sense_ = shockCurve_.actualSense();
  wave.set_from_ref_opp_sense(law_, scales_, shockCurve_.actualFamily());
  shockWave_ = wave;
  target_ = shockWave_;
}

plenar::GeomObj ShockWaveOnShockCurve<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  bool const text = attributes_.test(CurveAttributes::Text);
  auto add = [&](DVec const& x, char const* label) {
    plenar::Point p(space);
    p[0] = x[0];
    p[1] = x[1];
    p.color() = plenar::Color::CYAN;
    scene.add(p);
    if (!text) return;
    plenar::Text t(space, label, plenar::Text::defaultSize(), plenar::Graphics::AboveLeft);
    t.origin(0) = x[0];
    t.origin(1) = x[1];
    scene.add(t);
  };
  // Left and right follow from the sense, so the reference state is not always the one labelled
  // "L".
  add(shockWave_.leftState(), "L");
  add(shockWave_.rightState(), "R");
  return scene;
}
