/*
 * Ties a curve extension to its classification: make computes the extension, hands its popping
 * tables to the classification and has it split the extension's curve into components. Drawing,
 * the internal text form and the insertion of inflection points then work on those components,
 * while the JSON comes from the extension itself. The classification is reached through one
 * pointer, whether this object owns it or borrows it. The settings are held as references, so a
 * stored copy follows the same settings as the live object, and these must outlive both.
 */
#include "extension/ExtensionClassified.h"

#include <iostream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "plenar/Attribute.h"
#include "helia/Debug.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/RunningLine.h"
#include "numerics/conslaw/PointLists.h"
#include "plot/ClassificationColor.h"
#include "results/Table.h"
#include "settings/EnumIO.h"
#include "helia/ErrorLines.h"
#include "extension/ExtensionChannels.h"

// The owned classification has to be initialized before the raw pointer, and the pointer before
// the correspondence, which is built on the classification's component list. The declaration order
// of the members gives this order, so keep it when adding fields.
ExtensionClassified::ExtensionClassified(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                                         Grid<1> const& parameterGrid, Interval const& speeds,
                                         ::Curve<2> const& baseCurve, Family const& family, Sense const& sense,
                                         CurveAttributes const& attributes, Projection const& projection,
                                         CharacteristicSide const& side, SignsChoice const& signsChoice,
                                         ParallelMode const& parallelMode, double const& exclusionFactor,
                                         bool refine)
    : ExtensionClassifiedBase(law),
      ownedClassification_(
          std::make_shared<ExtensionClassification>(law, scales, family, sense, projection, side)),
      classification_(ownedClassification_.get()), speeds_(speeds), family_(family), sense_(sense),
      attributes_(attributes), projection_(projection), signsChoice_(signsChoice), law_(law),
      extension_(law, stateGrid, parameterGrid, baseCurve, family, sense, attributes, projection, side, parallelMode,
                 exclusionFactor, refine),
      correspondence_(classification_->plCurve()) {}

// ownedClassification_ stays null here, so the caller must keep the classification alive as long
// as this object. make, extract and addInflectionPoint write through the pointer and so change the
// caller's classification.
ExtensionClassified::ExtensionClassified(ExtensionClassification& classification, ConsLaw<2> const& law,
                                         Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
                                         Interval const& speeds, ::Curve<2> const& baseCurve, Family const& family,
                                         Sense const& sense, CurveAttributes const& attributes,
                                         Projection const& projection, CharacteristicSide const& side,
                                         SignsChoice const& signsChoice, ParallelMode const& parallelMode,
                                         double const& exclusionFactor, bool refine)
    : ExtensionClassifiedBase(law), classification_(&classification), speeds_(speeds), family_(family),
      sense_(sense), attributes_(attributes), projection_(projection), signsChoice_(signsChoice), law_(law),
      extension_(law, stateGrid, parameterGrid, baseCurve, family, sense, attributes, projection, side, parallelMode,
                 exclusionFactor, refine),
      correspondence_(classification_->plCurve()) {}

// Copying through other.classification_ gives the new object its own classification even when the
// source borrowed one. The correspondence is built anew on the copied list, since the source's
// belongs to the source's components.
ExtensionClassified::ExtensionClassified(ExtensionClassified const& other)
    : ExtensionClassifiedBase(other),
      ownedClassification_(std::make_shared<ExtensionClassification>(*other.classification_)),
      classification_(ownedClassification_.get()), speeds_(other.speeds_), family_(other.family_),
      sense_(other.sense_), attributes_(other.attributes_), projection_(other.projection_),
      signsChoice_(other.signsChoice_), law_(other.law_), extension_(other.extension_),
      correspondence_(classification_->plCurve()) {
  // Hands the copied classification the popping tables of the extension copied here, in place of
  // those of the source's extension.
  classification_->setUp(extension_.frontPoppingTable(), extension_.backPoppingTable());
}

ExtensionClassified::ExtensionClassified(ExtensionClassified const& other, ::Curve<2> const& baseCurve)
    : ExtensionClassified(other) {
  // The copied extension comes with the source's base curve, so the new curve is set once the
  // delegated copy is complete.
  extension_.setBaseCurve(baseCurve);
}

std::string const& ExtensionClassified::name() const {
  static std::string const n = "Extension";
  return n;
}

void ExtensionClassified::make() {
  // The extension comes first, since its popping tables and its curve are the input of the two
  // calls that follow.
  extension_.make();
  classification_->setUp(extension_.frontPoppingTable(), extension_.backPoppingTable());
  classification_->makeClassification(extension_.plCurve());
}

void ExtensionClassified::store(bool keep) {
  // The state and speed are unset even when nothing is kept, hence before the test.
  CurrentStateSpeed<2>::unsetState("ExtensionClassified::store");
  CurrentStateSpeed<2>::unsetSpeed("ExtensionClassified::store");
  if (!keep) return;
  auto const copy = std::make_shared<ExtensionClassified>(*this);
  nlohmann::json j;
  // The JSON is taken from the copy rather than the live object, and both tables use the same key,
  // so the two entries describe the same result.
  to_json(j, *copy);
  // The key is the line that made the extension, so that it replays.
  std::string const key = RunningLine::keyOr("ExtensionClassified");
  Table<GeomRepresentable>::store(key, copy);
  JSONTable::store(key, std::move(j));
}

void ExtensionClassified::insert(std::ostream& os) const {
  // The MATLAB styles have a text of their own, which extract does not accept; the other styles
  // get the form that extract reads back.
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram) {
    insertMatlab(os);
    return;
  }
  // The qualified call bypasses virtual dispatch, so a derived class that overrides name still
  // writes the header that extract compares with.
  os << ExtensionClassified::name() << '\n';
  classification_->insert(os);
  os << '\n';
}

// Checks the two heading lines, the components and the closing empty line in turn. The first
// mismatch leaves the stream in a failed state, which is the caller's sign that nothing was read.
void ExtensionClassified::extract(std::istream& is) {
  std::string header;
  if (!std::getline(is, header) || header != ExtensionClassified::name()) {
    is.setstate(std::ios::failbit);
    return;
  }
  // Read into a copy first: a failed read leaves the extension as it was.
  ExtensionClassification read(*classification_);
  std::string line;
  if (!std::getline(is, line) || line != read.Base::search_string()) {
    is.setstate(std::ios::failbit);
    return;
  }
  readPointLists(is, read.plCurve_);
  if (!is) return;
  // The empty line that insert writes after the components.
  if (!std::getline(is, line) || !line.empty()) {
    is.setstate(std::ios::failbit);
    return;
  }
  // From here on the object changes: every check has passed, and the reset is called once the new
  // components are in place.
  classification_->plCurve_ = std::move(read.plCurve_);
  classification_->resetAfterRead();
}

// The four coordinates are two states in a row, and the sense picks one: for (1, 2, 3, 4) Forward
// gives (3, 4), otherwise the result is (1, 2). As sense_ is a reference, a changed setting takes
// effect here without a new make.
ExtensionClassified::DVec ExtensionClassified::extensionState(ClassShockPoint<2> const& p) const {
  std::size_t const k = sense_ == Sense::Forward ? 2 : 0;
  return VecMat::makeVector(p.coords_[k], p.coords_[k + 1]);
}

// Gives one polyline per selected component in the state space and two in the wave manifold, where
// the second repeats the states at a constant height.
plenar::GeomObj ExtensionClassified::picture(plenar::Space const& space, bool waveManifold) const {
  plenar::Scene scene(space);
  bool const all = signsChoice_ == SignsChoice::All;
  ViscSignsType const selected = all ? ViscSignsType::All
                                     : classification_->toViscSignsType(classification_->toSigns(signsChoice_));
  // Shared by both polylines of a component, so that they match in color and line style.
  auto dress = [&](Line const& comp, plenar::Polyline& polyline) {
    if (attributes_.test(CurveAttributes::Color))
      polyline.color() = ClassificationColor::viscSignsTypeToColor(ExtensionClassification::viscSignsType(comp));
    polyline.attributes().push_back(plenar::Attribute(
        attributes_.test(CurveAttributes::Line) ? plenar::Graphics::DotDashed : plenar::Graphics::SquareDots));
  };
  for (Line const& comp : classification_->plCurve()) {
    // The first point speaks for the whole component, whose points share one type. The empty test
    // must stand before front(), which is undefined on an empty list.
    if (!all && (comp.empty() || comp.front().viscSignsType_ != selected)) continue;
    plenar::Polyline polyline(space, comp.size());
    std::size_t i = 0;
    for (ClassShockPoint<2> const& p : comp) {
      DVec const x = extensionState(p);
      polyline[i][0] = x[0];
      polyline[i][1] = x[1];
      if (waveManifold) polyline[i][2] = p.shockSpeed_;
      ++i;
    }
    dress(comp, polyline);
    scene.add(polyline);
    if (!waveManifold) continue;
    plenar::Polyline flat(space, comp.size());
    i = 0;
    for (ClassShockPoint<2> const& p : comp) {
      DVec const x = extensionState(p);
      flat[i][0] = x[0];
      flat[i][1] = x[1];
      flat[i][2] = speeds_.lower();
      ++i;
    }
    dress(comp, flat);
    scene.add(flat);
  }
  return scene;
}

plenar::GeomObj ExtensionClassified::stateSpaceGeomObj(plenar::Space const& space) const {
  return picture(space, false);
}

plenar::GeomObj ExtensionClassified::waveManifoldGeomObj(plenar::Space const& space) const {
  return picture(space, true);
}

// Builds a shock point of zero strength: both states are p and the speed is the family's own
// eigenvalue there. The spectrum is taken relative to that speed, so the family's entry becomes 0.
// With eigenvalues 1 and 3, Slow gives speed 1 and spectrum (0, 2, 0, 2), Fast gives speed 3 and
// (-2, 0, -2, 0).
void ExtensionClassified::makeInflectionPoint(DVec const& p, Family family, ClassShockPoint<2>& point) const {
  EigenvaluesExpression<2> const& expression = extension_.eigenvaluesExpression();
  expression.setUp(law_.viscosityMatrixType());
  std::array<Eigenvalue, 2> evs;
  expression.get(p, evs);
  Eigenvalue slow = evs[0], fast = evs[1];
  // A family that is neither Slow nor Fast also takes the slow eigenvalue; its point is still
  // filled in, but ends up marked Unrecognized with a warning.
  double const speed = family == Family::Fast ? fast.real : slow.real;
  point.coords_ = VecMat::makeVector(p[0], p[1], p[0], p[1]);
  point.shockSpeed_ = speed;
  slow.real -= speed;
  fast.real -= speed;
  point.spectrum_ = {slow, fast, slow, fast};
  point.signs_.clear();
  if (family == Family::Slow) {
    point.viscSignsType_ = ViscSignsType::Slow_Inflection;
  } else if (family == Family::Fast) {
    point.viscSignsType_ = ViscSignsType::Fast_Inflection;
  } else {
    std::ostringstream os;
    os << "ExtensionClassified::makeInflectionPoint(): "
       << "unrecognized family: " << family << '\n'
       << "inflection point: " << p << '\n';
    ErrorLines::warning(os.str());
    point.viscSignsType_ = ViscSignsType::Unrecognized;
  }
}

// Distances are measured between extension states, so the shock speed plays no part. Nothing is
// inserted when all components are empty or no distance compares below the starting maximum, as
// with NaN coordinates.
void ExtensionClassified::addInflectionPoint(DVec const& p) {
  Lines& lines = classification_->plCurve();
  if (lines.empty()) return;
  double best = std::numeric_limits<double>::max();
  Line* bestLine = nullptr;
  bool atFront = true;
  for (Line& comp : lines) {
    if (comp.empty()) continue;
    double const dFront = norm(extensionState(comp.front()) - p);
    if (dFront < best) {
      best = dFront;
      bestLine = &comp;
      atFront = true;
    }
    double const dBack = norm(extensionState(comp.back()) - p);
    if (dBack < best) {
      best = dBack;
      bestLine = &comp;
      atFront = false;
    }
  }
  if (!bestLine) return;
  ClassShockPoint<2> point;
  // The family comes from the classification rather than from family_, which refers to the setting
  // itself.
  makeInflectionPoint(p, classification_->capturedFamily(), point);
  if (Debug::debugging(ExtensionChannels::extensionClassified))
    std::cerr << "ExtensionClassified::addInflectionPoint():\n"
              << "about to push " << point << " to " << (atFront ? "front" : "back") << '\n';
  // Either way the inflection point ends up first in its component. With points a, b, c and p
  // nearest to c, the list becomes a, b, c, p and then p, c, b, a.
  if (atFront) {
    bestLine->push_front(point);
  } else {
    bestLine->push_back(point);
    bestLine->reverse();
  }
}

// The components are left out: the object's one entry is the extension.
void to_json(nlohmann::json& j, ExtensionClassified const& e) {
  j = nlohmann::json::object();
  nlohmann::json x;
  to_json(x, e.extension());
  j["extension_"] = std::move(x);
}
