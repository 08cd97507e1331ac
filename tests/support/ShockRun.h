#pragma once
// What the benchmarks of a three-phase shock's viscous profiles share: the
// best time of several repetitions, and everything the computations need on
// the saturation triangle for one grid resolution (the law's grid values,
// the work area, a factory that makes the Hugoniot locus and the equilibria
// the profile results ask for).
#include <vector>

#include "BestOf.h"

#include "numerics/conslaw/ConsLaw.h"
#include "results/Factory.h"
#include "orbits/ProfileODEConfig.h"
#include "plot/WorkAreaNotifier.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "orbits/StandaloneEquilibria.h"

namespace shockrun {

using V2 = VecMat::FixedVector<double, 2>;
inline V2 v2(double a, double b) { return VecMat::makeVector(a, b); }

using ::bestOf;

// Everything the computations need, for one grid resolution.
struct Run {
  explicit Run(ConsLaw<2> const& l, unsigned long n)
      : law(l),
        domain(v2(0, 0), v2(1, 1), Shape::Triangular),
        boundary(domain),
        grid(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid),
        workDomain(domain),
        area(workDomain),
        notifier("WorkArea", area, {"sw", "so"}),
        values(law, grid, notifier),
        config(singular, domain, boundary, viaShockSpeed, viscosityType, adjugate) {
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values,
                                                             parallelMode, algorithm);
    factory.enroll<StandaloneEquilibria<2>>("Equilibria", factory, calcMode, law, scales);
  }
  ConsLaw<2> const& law;
  Domain<2> domain;
  Boundary<2> boundary;
  Grid<2> grid;
  Scales<2> scales;
  Domain<2> workDomain;
  WorkArea<2> area;
  WorkAreaNotifier<2> notifier;
  ConsLawGridValues<2> values;
  FactoryShared<Result, UnrecognizedResult> factory;
  ParallelMode parallelMode = ParallelMode::Serial;
  ContourAlgorithm algorithm = ContourAlgorithm::GridValues;
  CalcMode calcMode = CalcMode::General;
  std::vector<V2> singular;
  bool viaShockSpeed = false;
  ViscosityMatrixType viscosityType = ViscosityMatrixType::Identity;
  AdjugateChoice adjugate = AdjugateChoice::UseInverse;
  ProfileODEConfig<2> config;
};

}  // namespace shockrun
