#pragma once
// The application's view of a physical model.
//
// The physics of a run lives in a model plug-in library linked into the
// launcher; the application knows it only through these classes:
// - Model: the plug-in's entry object. It hands out the conservation law,
//   the physical boundary, the parameter domain, the speed, time and
//   arclength intervals, and the plug-in's objects of the two hook classes
//   and of the widget-creator bundle. The law, boundary, domain and
//   intervals stay valid until the process ends, and so do the results,
//   hooks and widget creators, built on the first request of each on the
//   application object that asked: a process builds one application object.
// - ModelResults: the model's own computations of the loci that it can do in
//   closed form; the application pairs each with its general computation.
// - ModelExtra: hooks that the command registration and the GUI start call
//   at fixed moments, so that the model can add commands, panels, result
//   kinds and windows.
// - ModelWidgetsCreatorsBase: the bundle of the creators of the model's
//   settings widgets.
//
// The plug-in exports setupModel(), which returns the process-wide model.
#include <cstddef>
#include <functional>
#include <optional>

#include "gui/ModelBifurcationLociWidgetsCreator.h"
#include "gui/ModelConsLawWidgetsCreator.h"
#include "gui/ModelTransWidgetsCreator.h"
#include "gui/ModelTransitionalPanelCreator.h"
#include "gui/ModelViscWidgetsCreator.h"
#include "gui/ModelWaveCurvesWidgetsCreator.h"
#include "numerics/basics/Boundary.h"
#include "numerics/basics/Domain.h"
#include "numerics/basics/Interval.h"
#include "numerics/conslaw/ConsLaw.h"

namespace plenar {
class View2d;
class View3d;
}  // namespace plenar

class IOControl;
class ZUL;
template <std::size_t N>
class UnclassifiedHugoniot;
template <std::size_t N>
class Hugoniot;
// The loci of the whole state space.
template <std::size_t N>
class Coincidence;
template <std::size_t N>
class BogdanovTakens;
class UnclassifiedInflection;
class Inflection;
// The loci of pairs of states.
class UnclassifiedDoubleSonic;
class DoubleSonic;
class UnclassifiedSecBifBase;
class SecBif;
class CurvesExtension;
template <std::size_t N, class P>
class Correspondence;
template <std::size_t N>
class ClassShockPoint;
template <class C, class P>
class CorrespondenceResult;
using ShockPairCorrespondenceResult = CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>;

// The model's own computations. Each operation returns the model's result of
// one kind; the default returns the application's general computation of
// that kind, so a model that overrides none of them runs on the
// application's computations. The application calls each operation once,
// right after it built its general result of the same kind. The operations
// of the other loci join this class as their result classes come into being.
class ModelResults {
public:
  explicit ModelResults(ZUL& zul) : zul_(zul) {}
  virtual ~ModelResults();

  // The Hugoniot locus without classification, then the classified one.
  virtual UnclassifiedHugoniot<2>& modelUnclassifiedHugoniot();
  virtual Hugoniot<2>& modelHugoniot();
  // The loci of the whole state space.
  virtual Coincidence<2>& modelCoincidence();
  virtual BogdanovTakens<2>& modelBogdanovTakens();
  virtual UnclassifiedInflection& modelUnclassifiedInflection();
  virtual Inflection& modelInflection();
  // The loci of pairs of states, the correspondences of their classified
  // loci, and the curve extension of the secondary bifurcation locus.
  virtual UnclassifiedDoubleSonic& modelUnclassifiedDoubleSonic();
  virtual DoubleSonic& modelDoubleSonic();
  virtual ShockPairCorrespondenceResult& modelDoubleSonicCorrespResult();
  virtual UnclassifiedSecBifBase& modelUnclassifiedSecBif();
  virtual SecBif& modelSecBif();
  virtual ShockPairCorrespondenceResult& modelSecBifCorrespResult();
  virtual CurvesExtension& modelSecBifExtension();

  ZUL& zul_;
};

// Hooks called by the command registration (between the application's own
// registration steps) and by the GUI start. The defaults add nothing.
class ModelExtra {
public:
  ModelExtra(ZUL& zul, IOControl const& io) : zul_(zul), io_(io) {}
  virtual ~ModelExtra();

  virtual void setupResultFactory();
  virtual void setupPanelCreators();
  virtual void setupConfigurationCommands();
  virtual void setupResultCommands();
  virtual void setupTableCommands();
  // Called before any window is built.
  virtual void addToSourceSceneRefLists();
  // Views that the model adds to the upper-left and right plot areas.
  virtual std::optional<std::reference_wrapper<plenar::View2d>> modelExtraView2dWindow();
  virtual std::optional<std::reference_wrapper<plenar::View3d>> modelExtraView3dWindow();
  // Called after the windows are shown.
  virtual void startGUImessage();

  ZUL& zul_;
  IOControl const& io_;
};

// The bundle of the model's settings-widget creators: it owns a default
// creator of each kind and hands it out; a model overrides the accessors of
// the kinds it builds widgets for.
class ModelWidgetsCreatorsBase {
public:
  ModelWidgetsCreatorsBase() = default;
  ModelWidgetsCreatorsBase(ModelWidgetsCreatorsBase const&) = delete;
  ModelWidgetsCreatorsBase& operator=(ModelWidgetsCreatorsBase const&) = delete;
  virtual ~ModelWidgetsCreatorsBase();

  virtual ModelBifurcationLociWidgetsCreator const& modelBifurcationLociWidgetsCreator() const;
  virtual ModelConsLawWidgetsCreator const& modelConsLawWidgetsCreator() const;
  virtual ModelTransWidgetsCreator const& modelTransWidgetsCreator() const;
  virtual ModelTransitionalPanelCreator const& modelTransitionalPanelCreator() const;
  virtual ModelViscWidgetsCreator const& modelViscWidgetsCreator() const;
  virtual ModelWaveCurvesWidgetsCreator const& modelWaveCurvesWidgetsCreator() const;

private:
  ModelBifurcationLociWidgetsCreator bifurcationLoci_;
  ModelConsLawWidgetsCreator consLaw_;
  ModelTransWidgetsCreator trans_;
  ModelTransitionalPanelCreator transitionalPanel_;
  ModelViscWidgetsCreator visc_;
  ModelWaveCurvesWidgetsCreator waveCurves_;
};

class Model {
public:
  virtual ~Model();

  virtual ConsLaw<2>& consLaw() = 0;
  virtual Boundary<2>& boundary() = 0;
  virtual Domain<2>& paramDomain() = 0;
  virtual Interval& speedInterval() = 0;
  virtual Interval& timeInterval() = 0;
  virtual Interval& arclengthInterval() = 0;
  virtual ModelResults& modelResults(ZUL& zul, IOControl const& io) = 0;
  virtual ModelExtra& modelExtra(ZUL& zul, IOControl const& io) = 0;
  virtual ModelWidgetsCreatorsBase& modelWidgetsCreators(ZUL& zul, IOControl const& io) = 0;
};

// Exported by the model plug-in: the process-wide model, made on the first
// call. The application library takes it from the plug-in that the launcher
// loaded, so a launcher's model is fixed when it is linked.
Model& setupModel();
