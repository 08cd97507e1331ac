/*
 * Copies the numerical settings of a source record and shrinks its lengths, field values and step
 * for a weak shock, through one factor k that is positive and at most 1.
 */
#include "orbits/ProfileODEConfig.h"

#include <algorithm>

void ProfileODEConfig<2>::fitToShock(ProfileODEConfig const& source, double shockSize) {
  odeIntegrator = source.odeIntegrator;
  relativeTolerance = source.relativeTolerance;
  steppingMode = source.steppingMode;
  maxIntegSteps = source.maxIntegSteps;
  arrowSize = source.arrowSize;
  arrowSpacing = source.arrowSpacing;
  flowResolution = source.flowResolution;
  zeroTolerance = source.zeroTolerance;
  maxSSIterations = source.maxSSIterations;
  ssGapTolerance = source.ssGapTolerance;
  transBdryStepSize = source.transBdryStepSize;

  double const quarter = 0.25 * shockSize;
  // With a perturbation of 0.025 and a shockSize of 0.04, quarter is 0.01 and k is 0.4, so
  // branches start 0.01 away; a shockSize of 0 gives k = 1, which keeps the division for stepSize
  // off zero.
  double const k =
      quarter > 0.0 && source.equilibriumPerturbation > quarter ? quarter / source.equilibriumPerturbation : 1.0;
  // Lengths.
  equilibriumPerturbation = k * source.equilibriumPerturbation;
  absoluteTolerance = k * source.absoluteTolerance;
  targetDistance = k * source.targetDistance;
  minNormIncrement = k * source.minNormIncrement;
  singularityDistance = k * source.singularityDistance;
  // Field values and times.
  minNormRHS = k * k * source.minNormRHS;
  stepSize = source.stepSize / k;
}
