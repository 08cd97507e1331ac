#pragma once
// The three-phase model's hooks into the command registration: the settings
// commands of the
// secondary-bifurcation loci ("Sec. Bif. Line Label", "Sec. Bif. Sense")
// and of the capillarity form, the crossings of the left and right wave
// curves with the three secondary-bifurcation lines ("Left/Right Wave Curve
// Sec. Bif. Lines Intersection" with their redraw, " at point" and " at
// provided point" forms: the chosen crossing goes into the application's
// second state, nothing is stored), "Transitional Riemann Problem" between
// the two crossings (nothing stored), "Transitional Plane" with its redraw,
// and "Vary Parameters in Table", which arms the viscosity listener in the
// parameter-space window.
//
// It replaces the application's result-command hook, so the application's
// crossings of the wave curves with the secondary-bifurcation locus are not
// enrolled with this model.
//
// The capillarity-form setting ("Capillarity Form") lives here, one per run,
// so that its command exists in every run (a batch or RPC replay of a GUI
// run meets it) and every viscosity widget set binds this one setting.
//
// Its result kind "Model Unclassified Hugoniot" is the closed-form locus of
// a state of its own (StandaloneTamsinUnclassifiedHugoniot): the loci that
// other computations make by name (the shock curve's, the standalone
// equilibria's) run on it under "Calculation Mode: Model".
//
// Built by the model on the application object near the end of its
// construction; holds references into it and into the model's law.
#include "BrentaEnums.h"
#include "TamsinConsLaw.h"
#include "TamsinEnums.h"
#include "TransitionalPlane.h"
#include "TransitionalRiemannProblem.h"
#include "ViscosityListener.h"
#include "WaveCurveSecBifLinesIntersection.h"
#include "app/Model.h"
#include "plot/PointListener.h"
#include "settings/Monitor.h"
#include "settings/Primal.h"

class TamsinModelExtra : public ModelExtra {
public:
  TamsinModelExtra(TamsinConsLaw& law, ZUL& zul, IOControl const& io);
  TamsinModelExtra(TamsinModelExtra const&) = delete;
  TamsinModelExtra& operator=(TamsinModelExtra const&) = delete;
  ~TamsinModelExtra() override;

  void setupResultFactory() override;
  void setupConfigurationCommands() override;
  void setupResultCommands() override;
  void setupTableCommands() override;
  void startGUImessage() override;

  TamsinConsLaw& law_;
  // The crossings of the application's left and right wave curves with the
  // lines, nearest to the picked point.
  WaveCurveSecBifLinesIntersection leftCrossings_;
  WaveCurveSecBifLinesIntersection rightCrossings_;
  // The solution from the left wave curve's crossing to the right one's,
  // across the base line of the crossings.
  TransitionalRiemannProblem transitionalRiemannProblem_;
  // The base line of the transitional computations; no command changes it.
  Primal<TamsinSecBifBaseLine> baseLine_;
  // Fills the application's transitional map along the base line.
  TransitionalPlane transitionalPlane_;
  PointListener leftCrossingsListener_;
  PointListener rightCrossingsListener_;
  // The law's capillarity form as a setting: "Capillarity Form".
  Monitor<BrentaCapillarityForm> capillarityForm_;
  // Picks (muw, muo) in the parameter-space window and replays the
  // stored-result table with the new law.
  ViscosityListener viscosityListener_;
};
