#pragma once
// The classified extensions of a whole set of base curves, computed, drawn,
// written and read together. Derived classes say where the base curves come
// from (setUpCurves); every make replaces the curves, the classifications
// and the extensions, each extension referring to its own curve and
// classification. The lists are std::lists and the curves are replaced as
// a whole, so the addresses that the extensions and the results built on
// the set (closest point, correspondence) hold stay valid until the next
// make or read.
//
// Text form (internal style): "Extension Curves Size: <n>", then the n
// extensions' own text forms. A read replaces the set only when the header,
// the count and every extension were read; otherwise it warns once and the
// set keeps what it held. The base curves are not written: a read set has
// placeholder curves until its next make.
#include <list>
#include <vector>

#include "extension/ExtensionClassified.h"
#include "results/Result.h"

class CurvesExtension : public Result {
public:
  CurvesExtension(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                  Grid<1> const& parameterGrid, Interval const& speeds, Family const& family, Sense const& sense,
                  Projection const& projection, CharacteristicSide const& side, SignsChoice const& signsChoice,
                  CurveAttributes const& attributes, ParallelMode const& parallelMode, double const& exclusionFactor);
  CurvesExtension(CurvesExtension const&) = delete;
  CurvesExtension& operator=(CurvesExtension const&) = delete;
  ~CurvesExtension() override = default;

  void insert(std::ostream& os) const override;
  void make() override;
  void extract(std::istream& is) override;
  void insertMatlab(std::ostream& os) const override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // Refills the base curves.
  virtual void setUpCurves(std::vector<::Curve<2>>& curves) = 0;

  // A new classification and a new extension over it for the curve;
  // nothing is computed.
  ExtensionClassified& addExtensionClassified(::Curve<2>& curve);

  std::list<ExtensionClassified> const& extensions() const { return extensions_; }
  std::list<ExtensionClassified>& extensions() { return extensions_; }
  std::vector<::Curve<2>> const& curves() const { return curves_; }
  // The Sense taken at the last make.
  Sense const& senseValue() const { return senseValue_; }
  Projection const& projectionSetting() const { return projection_; }

protected:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Grid<2> const& stateGrid_;
  Grid<1> const& parameterGrid_;
  Interval const& speeds_;
  Family const& family_;
  Sense const& sense_;
  Projection const& projection_;
  CharacteristicSide const& side_;
  SignsChoice const& signsChoice_;
  CurveAttributes const& attributes_;
  ParallelMode const& parallelMode_;
  double const& exclusionFactor_;
  Sense senseValue_ = Sense::Unrecognized;
  std::list<ExtensionClassified> extensions_;
  std::list<ExtensionClassification> classifications_;
  std::vector<::Curve<2>> curves_;

private:
  // Appends a classification and an extension over the curve to the lists.
  ExtensionClassified& append(::Curve<2>& curve, std::list<ExtensionClassification>& classifications,
                              std::list<ExtensionClassified>& extensions);
};
