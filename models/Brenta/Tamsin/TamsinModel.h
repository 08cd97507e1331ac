#pragma once
// The three-phase model: the plug-in's one model object. It owns the
// three-phase law, the saturation triangle as the physical boundary, the
// triangle of the (muw, muo) viscosity plane as the parameter domain and the
// speed, time and arclength intervals, and it makes its results, extra hooks
// and widget creators on their first request. It lives from the first call
// of setupModel() to the end of the process; the application borrows it.
// The results, hooks and widget creators are built on the application object
// of the first request of each and refer to its members; later requests
// return them whatever their arguments, and they stay until the process
// ends (after that object: they touch none of its members when they go).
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

  TamsinConsLaw law_;
  Boundary<2> boundary_;
  Domain<2> paramDomain_;
  Interval speedInterval_;
  Interval timeInterval_;
  Interval arclengthInterval_;
  std::shared_ptr<TamsinModelResults> results_;
  std::shared_ptr<TamsinModelWidgetsCreators> widgetsCreators_;
  std::shared_ptr<TamsinModelExtra> extra_;
};
