#pragma once
// The three-phase law with its defaults on the saturation triangle at n^2
// grid points, and a result registry of its own with the contoured locus
// and the equilibria that the connection searches make by name, as the
// benchmarks of connections set them up. Serial contours, general mode.
#include "TamsinConsLaw.h"
#include "loci/StandaloneContourUnclassifiedHugoniot.h"
#include "numerics/basics/Boundary.h"
#include "orbits/StandaloneEquilibria.h"
#include "plot/WorkAreaNotifier.h"
#include "results/Factory.h"
#include "results/UnrecognizedResult.h"
#include "riemann/contour/ConsLawGridValues.h"

struct ThreePhaseSetup {
  explicit ThreePhaseSetup(unsigned long n = 127)
      : domain(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
        boundary(domain),
        grid(domain, VecMat::makeVector(n, n), VecMat::makeVector(0ul, 0ul)),
        scales(grid),
        workDomain(domain),
        area(workDomain),
        notifier("WorkArea", area, {"sw", "so"}),
        values(law, grid, notifier) {
    factory.enroll<StandaloneContourUnclassifiedHugoniot<2>>("Contour Unclassified Hugoniot", law, values,
                                                             parallelMode, algorithm);
    factory.enroll<StandaloneEquilibria<2>>("Equilibria", factory, calcMode, law, scales);
  }

  TamsinConsLaw law;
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
};
