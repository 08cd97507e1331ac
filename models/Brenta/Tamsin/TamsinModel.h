#pragma once
// The three-phase model: the plug-in's one model object. It owns the
// three-phase law, the saturation triangle as the physical boundary, the
// triangle of the (muw, muo) viscosity plane as the parameter domain and the
// speed, time and arclength intervals, and it makes its results, extra hooks
// and widget creators on their first request. It lives from the first call
// of setupModel() to the end of the process; the application borrows it.
// The results, hooks and widget creators are built on one application
// object and refer to its members: while that object lives, later requests
// return them whatever their arguments; when it goes they are dropped, so
// that the next application object of the process gets its own.
#include <memory>

#include "TamsinConsLaw.h"
#include "app/Model.h"

class TamsinModelResults;
class TamsinModelExtra;
class TamsinModelWidgetsCreators;

class TamsinModel : public Model {
public:
  TamsinModel();
  ~TamsinModel() override;
  TamsinModel(TamsinModel const&) = delete;
  TamsinModel& operator=(TamsinModel const&) = delete;

  ConsLaw<2>& consLaw() override { return law_; }
  Boundary<2>& boundary() override { return boundary_; }
  Domain<2>& paramDomain() override { return paramDomain_; }
  Interval& speedInterval() override { return speedInterval_; }
  Interval& timeInterval() override { return timeInterval_; }
  Interval& arclengthInterval() override { return arclengthInterval_; }
  ModelResults& modelResults(ZUL& zul, IOControl const& io) override;
  ModelExtra& modelExtra(ZUL& zul, IOControl const& io) override;
  ModelWidgetsCreatorsBase& modelWidgetsCreators(ZUL& zul, IOControl const& io) override;
  void releaseRunObjects(ZUL const& zul) noexcept override;

  TamsinConsLaw law_;
  Boundary<2> boundary_;
  Domain<2> paramDomain_;
  Interval speedInterval_;
  Interval timeInterval_;
  Interval arclengthInterval_;
  std::shared_ptr<TamsinModelResults> results_;
  std::shared_ptr<TamsinModelWidgetsCreators> widgetsCreators_;
  std::shared_ptr<TamsinModelExtra> extra_;
  // The application object that the three above were built on (null while
  // none exists).
  ZUL const* owner_ = nullptr;
};
