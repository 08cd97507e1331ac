// The application's headers come before the windows' (X11's macros).
#include "app/ZUL.h"
#include "app/SplitTabsCommands.h"


SplitTabsCommands::SplitTabsCommands(std::string const& name, ZUL& app, plenar::Frame& parent, unsigned tabHeight,
                                     unsigned x, unsigned y, unsigned w, unsigned h)
    : plenar::TabsWin(parent, "ZUL: " + name + " Model Commands", tabHeight, x, y, w, h),
      hugoniot(tabs(), app.contourAlgorithm.notifier_, app.sense.notifier_, app.hugoniotProjection.notifier_,
               app.speedDisplayChoices.notifier_, app.hugoniotAttributes.notifier_, app.swapStates.notifier_),
      fundamentalCurves(tabs(), app.family.notifier_, app.sense.notifier_, app.signsChoice.notifier_,
                        app.stepwiseVerifyConnection.notifier_, app.rarefactionFlowResolution.notifier_,
                        app.rarefactionCurveAttributes.notifier_, app.shockCurveAttributes.notifier_,
                        app.compositeCurveAttributes.notifier_),
      waveCurves(tabs(), app.family.notifier_, app.sense.notifier_, app.waveCurveProjection.notifier_,
                 app.waveCurveBranchType.notifier_, app.waveCurveDisplayChoice.notifier_,
                 app.discardInadmissibleComponents.notifier_, app.admissibilityCriteria.notifier_,
                 app.maxWaveCurveSegments.notifier_, app.transWaveCurveConnCalcMode.notifier_,
                 app.modelWidgetsCreators.modelWaveCurvesWidgetsCreator()),
      simulations(tabs(), app.upwindFlux.notifier_, app.diffusionTerm.notifier_, app.constantDiffusion.notifier_,
                  app.fluxTermImplicity.notifier_, app.diffusionTermImplicity.notifier_,
                  app.spaceMeshPoints.notifier_, app.finalSimulationTime.notifier_,
                  app.speedDomainPercentage.notifier_, app.cflCondPercentage.notifier_, app.adaptiveCFL.notifier_,
                  app.adaptiveCFLFrequency.notifier_, app.riemannSimLeftState.notifier_,
                  app.riemannSimRightState.notifier_, app.simulationParallel.notifier_, app.riemannSimPlot.notifier_,
                  app.riemannSimTolerances.notifier_),
      bifurcationLoci(tabs(), app.family.notifier_, app.inflectionAttributes.notifier_, app.leftFamily.notifier_,
                      app.rightFamily.notifier_, app.boundary.boundaryExtensions(), app.boundarySide.notifier_,
                      app.characteristicSide.notifier_, app.extensionProjection.notifier_,
                      app.signsChoice.notifier_, app.exclusionFactor4D.notifier_,
                      app.doubleSonicProjection.notifier_, app.doubleSonicAttributes.notifier_,
                      app.secondaryBifurcationProjection.notifier_, app.secondaryBifurcationAttributes.notifier_,
                      app.modelWidgetsCreators.modelBifurcationLociWidgetsCreator()),
      // This page never offers the boundary extension (its panel does).
      extensions(tabs(), false, app.family.notifier_, app.characteristicSide.notifier_,
                 app.extensionProjection.notifier_, app.signsChoice.notifier_, app.correspondenceMode.notifier_,
                 app.exclusionFactor3D.notifier_, app.extensionCurveAttributes.notifier_),
      orbits(tabs(), app.eigenvectorsInfo.notifier_, app.incrementMode.notifier_, app.flowConnCalcMode.notifier_,
             app.profileOrbitAttributes.notifier_, app.isPoincareSegmentEnabled.notifier_,
             app.profileFlowResolution.notifier_),
      teachingOrbits(tabs()),
      transitional(tabs(), app.modelWidgetsCreators.modelTransWidgetsCreator()),
      teachingTransitional(tabs(), app.modelWidgetsCreators.modelTransWidgetsCreator()), table(tabs()),
      constructions(tabs()) {}

// The pages go in reverse order, then the window.
SplitTabsCommands::~SplitTabsCommands() = default;
