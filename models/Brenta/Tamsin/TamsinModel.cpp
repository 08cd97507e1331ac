#include "TamsinModel.h"

#include "TamsinModelExtra.h"
#include "TamsinModelResults.h"
#include "TamsinModelWidgetsCreators.h"

TamsinModel::TamsinModel()
    : boundary_(VecMat::makeVector(law_.minSaturation, law_.minSaturation),
                VecMat::makeVector(law_.maxSaturation, law_.maxSaturation), Shape::Triangular),
      paramDomain_(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Triangular),
      speedInterval_{{0.0, 3.0}},
      timeInterval_{{0.0, 1.0}},
      arclengthInterval_{{0.0, 1.0}} {}

// The hooks go first, then the widget creators and the results, then the
// domains and the law (the members' reverse order).
TamsinModel::~TamsinModel() {
  extra_.reset();
  widgetsCreators_.reset();
  results_.reset();
}

ModelResults& TamsinModel::modelResults(ZUL& zul, IOControl const&) {
  if (!results_) results_ = std::make_shared<TamsinModelResults>(zul, law_);
  return *results_;
}

ModelExtra& TamsinModel::modelExtra(ZUL& zul, IOControl const& io) {
  if (!extra_) extra_ = std::make_shared<TamsinModelExtra>(law_, zul, io);
  return *extra_;
}

// The results and the hooks exist before the widget creators, whatever order
// the application asks in (through the virtual functions): the viscosity
// widgets bind the hooks' capillarity-form setting.
ModelWidgetsCreatorsBase& TamsinModel::modelWidgetsCreators(ZUL& zul, IOControl const& io) {
  if (!results_) modelResults(zul, io);
  if (!extra_) modelExtra(zul, io);
  if (!widgetsCreators_)
    widgetsCreators_ =
        std::make_shared<TamsinModelWidgetsCreators>(zul, law_, *results_, extra_->capillarityForm_.notifier_);
  return *widgetsCreators_;
}

Model& setupModel() {
  static auto const model = std::make_unique<TamsinModel>();
  return *model;
}
