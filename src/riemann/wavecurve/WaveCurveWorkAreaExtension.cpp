/*
 * Supplies the base curves of the extension from the states of a wave curve. setUpCurves lets
 * extract_lCurves collect the runs inside the work area and then moves each run into a curve of
 * its own, in the same order.
 */
#include "riemann/wavecurve/WaveCurveWorkAreaExtension.h"

#include "helia/ErrorLines.h"
#include "extension/WorkAreaRuns.h"

WaveCurveWorkAreaExtension::WaveCurveWorkAreaExtension(
    WorkArea<2> const& workArea, WaveCurve<2> const& waveCurve, ConsLaw<2> const& law, Scales<2> const& scales,
    Grid<2> const& stateGrid, Grid<1> const& parameterGrid, Interval const& speeds, Family const& family,
    Sense const& sense, Projection const& projection, CharacteristicSide const& side, SignsChoice const& signsChoice,
    CurveAttributes const& attributes, ParallelMode const& parallelMode, double const& exclusionFactor)
    : CurvesExtension(law, scales, stateGrid, parameterGrid, speeds, family, sense, projection, side, signsChoice,
                      attributes, parallelMode, exclusionFactor),
      lower_(&workArea.lower_), upper_(&workArea.upper_), workArea_(workArea), waveCurve_(waveCurve) {}

void WaveCurveWorkAreaExtension::extract_lCurves(std::list<std::vector<DVec>>& out) const {
  WorkAreaRuns runs(*lower_, *upper_, out);
  for (auto const& component : waveCurve_.components_) {
    if (component && component->curvePtr())
      for (DVec const& x : component->curvePtr()->points()) runs.add(x);
    // Called after each component, even one without a curve, so that the last state of one
    // component and the first of the next never join into one run.
    runs.end();
  }
}

void WaveCurveWorkAreaExtension::setUpCurves(std::vector<::Curve<2>>& curves) {
  std::list<std::vector<DVec>> runs;
  extract_lCurves(runs);
  // An empty result only warns; the assign below then leaves curves empty, so curves from an
  // earlier make do not survive.
  if (runs.empty())
    ErrorLines::warning("WaveCurveWorkAreaExtension::make(): the wave curve has no two states in a row inside the work "
                        "area (or is not made)\n");
  curves.assign(runs.size(), ::Curve<2>());
  auto it = curves.begin();
  for (auto& run : runs) (it++)->vCurve_ = std::move(run);
}
