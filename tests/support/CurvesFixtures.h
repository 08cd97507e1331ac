/*
 * Builds the objects a wave-curve test needs around one conservation law, wired to one shared set
 * of settings. CurveRun makes the grids, the boundary and the settings first, hands them to its
 * five curve members, and then enrolls two loci by name in its factory. RealCurveRun extends it
 * with a wave curve and enrolls the shock curve and four kinds of segment in that same factory, so
 * that they work on the same reference state, family and sense. A separate check compares the end
 * speeds of a shock polyline with the sense.
 */
#pragma once
// The fundamental curves of one run on a law: the settings they read, a
// registry that makes the "Hugoniot" locus of the shock curve by name, and
// the five curves; and a wave curve on the real segments of such a run.
#include <list>
#include <memory>
#include <vector>

#include "HugoniotFixtures.h"
#include "results/Factory.h"
#include "results/UnrecognizedResult.h"
#include "settings/Defaults.h"
#include "riemann/wavecurve/CompositeCurve.h"
#include "riemann/wavecurve/CompositeSegment.h"
#include "riemann/wavecurve/RarefactionSegment.h"
#include "riemann/wavecurve/RefStateSegment.h"
#include "riemann/wavecurve/ShockSegment.h"
#include "riemann/wavecurve/WaveCurve.h"
#include "riemann/wavecurve/IntegralCurve.h"
#include "riemann/wavecurve/RarefactionCurve.h"
#include "riemann/wavecurve/ShockCurve.h"
#include "riemann/wavecurve/ShockWaveOnShockCurve.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "loci/StandaloneHugoniot.h"

namespace curves_test {

using hugoniot_test::V2;
using hugoniot_test::vec;

// A one-dimensional grid over [0, 1]; n and 0 fill the same arguments as in the plane grid of
// CurveRun, so n = 65 there gives (65, 65) in the plane and 65 here.
inline Grid<1> unitGrid(unsigned long n) {
  return Grid<1>(Domain<1>(VecMat::FixedVector<double, 1>(0.0), VecMat::FixedVector<double, 1>(1.0),
                           Shape::Rectangular),
                 VecMat::FixedVector<unsigned long, 1>(n), VecMat::FixedVector<unsigned long, 1>(0ul));
}

struct CurveRun {
  // Members are initialized in the order of their declaration, whatever the order of this list.
  // The rarefaction curve must exist before the composite curve that takes it, and the shock curve
  // before the shock-wave object.
  CurveRun(ConsLaw<2> const& law, Domain<2> const& domain, unsigned long n)
      : law(law),
        setup(law, Grid<2>(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul))),
        boundary(domain),
        config(singular, domain, boundary),
        speedGrid(unitGrid(n)),
        rarefaction(law, boundary, setup.scales, config, setup.interval, refState, family, sense,
                    setup.attributes, setup.projection, extra, flag),
        integral(law, boundary, setup.scales, config, setup.interval, refState, family, setup.attributes,
                 setup.projection),
        shock(factory, law, setup.scales, refState, family, sense, setup.attributes, setup.projection,
              setup.interval),
        composite(law, setup.scales, setup.grid, speedGrid, setup.interval, rarefaction, setup.projection,
                  signsChoice, setup.attributes, setup.parallelMode, exclusionFactor),
        shockWaveOnShockCurve(law, setup.scales, setup.attributes, shock, point, currentShock) {
    // Enrolled only after all members are built: the shock curve received the factory while it was
    // still without entries, so neither name can be requested during member initialization.
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, setup.values,
                                                             setup.parallelMode, setup.algorithm);
    factory.enroll<StandaloneHugoniot<2>>("Hugoniot", factory, calcMode, law, setup.scales, setup.grid,
                                          setup.attributes, setup.projection, setup.interval);
  }

  // A reference, not a copy: the caller's law must outlive the run, so a temporary must not be
  // passed.
  ConsLaw<2> const& law;
  hugoniot_test::LocusSetup setup;
  Boundary<2> boundary;
  // Left empty, so the orbit configuration is built with no singular points; it stands above
  // config, whose initializer takes it.
  std::vector<V2> singular;
  OrbitConfig<2> config;
  Grid<1> speedGrid;
  FactoryShared<Result, UnrecognizedResult> factory;
  CalcMode calcMode = CalcMode::General;
  // This and the settings below must stay above the curves: their default values are set just
  // before the curve constructors receive them. Below the curves, they would be passed
  // uninitialized.
  V2 refState = vec(0.2, 0.3);
  V2 point{0.0};
  Family family = Family::Slow;
  Sense sense = Sense::Forward;
  Orbit<2>::CriteriaList extra;
  bool flag = true;
  SignsChoice signsChoice = SignsChoice::All;
  double exclusionFactor = DEFAULT_EXCLUSION_FACTOR_3D();
  ShockWave<2> currentShock;
  RarefactionCurve<2> rarefaction;
  IntegralCurve<2> integral;
  ShockCurve<2> shock;
  CompositeCurve<2> composite;
  ShockWaveOnShockCurve<2> shockWaveOnShockCurve;
};

// A wave curve on the real segments of a run, criteria off.
struct RealCurveRun : CurveRun {
  // The base is complete before the wave curve is built, so the factory already has its two loci,
  // while the entries enrolled in this body come after the wave curve's construction.
  RealCurveRun(ConsLaw<2> const& law, Domain<2> const& domain, unsigned long n = 65)
      : CurveRun(law, domain, n),
        curve(factory, refState, baseCurve, family, sense, setup.projection, current, branchType, discard) {
    factory.enroll<ShockCurve<2>>("Shock Curve", factory, law, setup.scales, refState, family, sense,
                                  setup.attributes, setup.projection, setup.interval);
    factory.enroll<RefStateSegment<2>>("RefState Segment", law, setup.scales, boundary, setup.interval, refState,
                                       family, sense, setup.attributes, setup.projection);
    factory.enroll<RarefactionSegment<2>>("Rarefaction Segment", law, setup.scales, boundary, setup.interval, config,
                                          current, refState, family, sense, setup.attributes, setup.projection,
                                          displayChoice, discard, criteria);
    factory.enroll<ShockSegment<2>>("Shock Segment", factory, law, setup.scales, current, refState, family, sense,
                                    setup.attributes, setup.projection, swapStates, displayChoice, setup.interval,
                                    discard, shockCriteria);
    factory.enroll<CompositeSegment<2>>("Composite Segment", law, setup.scales, setup.grid, speedGrid,
                                        setup.interval, current, refState, baseCurve, family, sense,
                                        setup.attributes, setup.projection, signsChoice, swapStates,
                                        setup.parallelMode, exclusionFactor, displayChoice, discard,
                                        compositeCriteria);
  }
  ::Curve<2> baseCurve;
  // Null at the start. The wave curve and the rarefaction, shock and composite enrollments are all
  // given this one pointer; the reference-state segment is not.
  std::shared_ptr<WaveCurveComponent<2>> current;
  WaveCurveBranchType branchType = WaveCurveBranchType::Both;
  bool discard = true;
  WaveCurveDisplayChoice displayChoice = WaveCurveDisplayChoice::Everything;
  SwapStates swapStates{};
  WaveCurveSegment<2>::Criteria criteria;
  // Both lists start empty. They are separate because shock segments take criteria on ClassPoint
  // and composite segments criteria on ClassShockPoint.
  std::list<std::shared_ptr<PointwiseAdmissibilityCriterion<ClassPoint<2>, 2>>> shockCriteria;
  std::list<std::shared_ptr<PointwiseAdmissibilityCriterion<ClassShockPoint<2>, 2>>> compositeCriteria;
  // Declared last because its initializer takes baseCurve, current, branchType and discard, which
  // must be initialized by then.
  WaveCurve<2> curve;
};

// A shock polyline runs from fast to slow shocks along a Forward curve and
// from slow to fast along a Backward one.
template <class Line>
void expectOriented(Line const& line, Sense sense) {
  // An empty line passes silently, so a test that needs points must check for them itself.
  if (line.empty()) return;
  // Only the two ends are compared, and equal speeds pass either way: speeds 2, 0.5, 1 pass as
  // Forward although the middle one dips below the last.
  if (sense == Sense::Forward)
    EXPECT_GE(line.front().shockSpeed_, line.back().shockSpeed_);
  else
    EXPECT_LE(line.front().shockSpeed_, line.back().shockSpeed_);
}

}  // namespace curves_test
