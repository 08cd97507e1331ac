#pragma once
// The classified extension of a base curve: the extension (the contour in
// state and curve parameter) classified by viscous signs into components of
// one type, drawn in the state space (the extension states) and in the wave
// manifold (the extension states at their speeds, and flat at the lower end
// of the speed interval), optionally only the components of the sign
// pattern that the "Signs Choice" setting selects.
//
// The classification is either owned or, for the extensions of a curve set,
// one the set keeps. A copy (the one store keeps) owns a copy of the
// classification, with the change-point table, the correspondence and the
// popping flags over its own components: a later make of the live object
// changes nothing of what a stored copy draws or writes.
//
// Text form (internal style): "Extension", the classification's text
// ("Classification" and the components) and an empty line; extract reads
// what insert writes and keeps the extension as it was when the read
// fails. JSON: {"extension_"}.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "extension/Extension.h"
#include "extension/ExtensionClassification.h"
#include "loci/ClassificationPlotter.h"
#include "loci/CorrespInterface.h"
#include "numerics/basics/Interval.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"

extern template class ClassificationPlotter<2, ExtensionClassification>;

class ExtensionClassifiedBase : public MultiSpaceResult,
                                public ClassificationPlotter<2, ExtensionClassification>,
                                public CorrespInterface<Correspondence<2, ClassShockPoint<2>>> {
public:
  explicit ExtensionClassifiedBase(ConsLaw<2> const& law) : ClassificationPlotter<2, ExtensionClassification>(law) {}
  ExtensionClassifiedBase(ExtensionClassifiedBase const&) = default;
};

class ExtensionClassified : public ExtensionClassifiedBase {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Line = std::list<ClassShockPoint<2>>;
  using Lines = std::list<Line>;

  // Makes and owns its classification.
  ExtensionClassified(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                      Grid<1> const& parameterGrid, Interval const& speeds, ::Curve<2> const& baseCurve,
                      Family const& family, Sense const& sense, CurveAttributes const& attributes,
                      Projection const& projection, CharacteristicSide const& side, SignsChoice const& signsChoice,
                      ParallelMode const& parallelMode, double const& exclusionFactor, bool refine);
  // Uses a classification kept elsewhere (curve sets).
  ExtensionClassified(ExtensionClassification& classification, ConsLaw<2> const& law, Grid<2> const& stateGrid,
                      Grid<1> const& parameterGrid, Interval const& speeds, ::Curve<2> const& baseCurve,
                      Family const& family, Sense const& sense, CurveAttributes const& attributes,
                      Projection const& projection, CharacteristicSide const& side, SignsChoice const& signsChoice,
                      ParallelMode const& parallelMode, double const& exclusionFactor, bool refine);
  // Owns a copy of the classification (see above).
  ExtensionClassified(ExtensionClassified const& other);
  ExtensionClassified& operator=(ExtensionClassified const&) = delete;
  ~ExtensionClassified() override = default;

  void insert(std::ostream& os) const override;
  // The extension, then its classification with the extension's popping flags.
  void make() override;
  // Unsets the current state and speed; with keep, a copy under the command
  // line that runs (outside a line: "ExtensionClassified") in the result
  // table and the JSON table.
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  CurveAttributes const& attributes() const override { return attributes_; }
  Lines const& plCurve() const override { return classification_->plCurve(); }
  Lines& plCurve() override { return classification_->plCurve(); }
  Correspondence<2, ClassShockPoint<2>> const& correspondence() const override { return correspondence_; }
  ExtensionClassification const& classification() const override { return *classification_; }
  ExtensionClassification& classification() override { return *classification_; }
  Sense sense() const override { return sense_; }
  Projection projection() const override { return projection_; }
  Sense const& senseSetting() const { return sense_; }

  // Puts the inflection point at p before the component end nearest to p
  // (of equally near ends the first met: earlier component, first point
  // before last), reversing the component when that end is its last point.
  void addInflectionPoint(DVec const& p);
  void makeInflectionPoint(DVec const& p, Family family, ClassShockPoint<2>& point) const;

  Extension<ConsPoint<4>> const& extension() const { return extension_; }
  Extension<ConsPoint<4>>& extension() { return extension_; }
  bool ownsClassification() const { return ownedClassification_ != nullptr; }

protected:
  // A copy whose extension extends `baseCurve` (results that are their own
  // base curve pass themselves).
  ExtensionClassified(ExtensionClassified const& other, ::Curve<2> const& baseCurve);

private:
  // The extension state of a classified point in the current Sense.
  DVec extensionState(ClassShockPoint<2> const& p) const;
  plenar::GeomObj picture(plenar::Space const& space, bool waveManifold) const;

  std::shared_ptr<ExtensionClassification> ownedClassification_;
  ExtensionClassification* classification_;
  Interval const& speeds_;
  Family const& family_;
  Sense const& sense_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  SignsChoice const& signsChoice_;
  ConsLaw<2> const& law_;
  Extension<ConsPoint<4>> extension_;
  Correspondence<2, ClassShockPoint<2>> correspondence_;
};

void to_json(nlohmann::json& j, ExtensionClassified const& e);
