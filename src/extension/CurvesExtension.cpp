/*
 * Builds one classified extension for each base curve and treats them as a single result. A make
 * takes the curves from setUpCurves, then appends a classification and an extension for each and
 * makes the extension at once. Drawing and writing go through the extensions in list order, and
 * reading builds a complete second set before exchanging it with the present one.
 */
#include "extension/CurvesExtension.h"

#include <iostream>
#include <sstream>

#include "plenar/Scene.h"
#include "helia/ErrorLines.h"

CurvesExtension::CurvesExtension(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                                 Grid<1> const& parameterGrid, Interval const& speeds, Family const& family,
                                 Sense const& sense, Projection const& projection, CharacteristicSide const& side,
                                 SignsChoice const& signsChoice, CurveAttributes const& attributes,
                                 ParallelMode const& parallelMode, double const& exclusionFactor)
    : law_(law), scales_(scales), stateGrid_(stateGrid), parameterGrid_(parameterGrid), speeds_(speeds),
      family_(family), sense_(sense), projection_(projection), side_(side), signsChoice_(signsChoice),
      attributes_(attributes), parallelMode_(parallelMode), exclusionFactor_(exclusionFactor) {}

ExtensionClassified& CurvesExtension::append(::Curve<2>& curve, std::list<ExtensionClassification>& classifications,
                                             std::list<ExtensionClassified>& extensions) {
  // The classification comes first because the extension is constructed over it. Both go into
  // std::lists, so later appends do not move them.
  ExtensionClassification& c = classifications.emplace_back(law_, scales_, family_, sense_, projection_, side_);
  return extensions.emplace_back(c, law_, stateGrid_, parameterGrid_, speeds_, curve, family_, sense_, attributes_,
                                 projection_, side_, signsChoice_, parallelMode_, exclusionFactor_, false);
}

ExtensionClassified& CurvesExtension::addExtensionClassified(::Curve<2>& curve) {
  return append(curve, classifications_, extensions_);
}

void CurvesExtension::make() {
  senseValue_ = sense_;
  // The extensions go before the classifications and curves they refer to, so none is left
  // pointing at something destroyed.
  extensions_.clear();
  classifications_.clear();
  // The vector must have its final size before the loop, since each extension refers to an element
  // of it and a reallocation would move the curves.
  setUpCurves(curves_);
  for (::Curve<2>& curve : curves_) addExtensionClassified(curve).make();
}

plenar::GeomObj CurvesExtension::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  for (ExtensionClassified const& e : extensions_) {
    plenar::GeomObj g = e.geomObj(space);
    // Extensions that give no actual object are left out of the scene.
    if (g.actual()) scene.add(g);
  }
  return scene;
}

void CurvesExtension::insert(std::ostream& os) const {
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram) {
    insertMatlab(os);
    return;
  }
  os << "Extension Curves Size: " << extensions_.size() << '\n';
  for (ExtensionClassified const& e : extensions_) e.insert(os);
}

void CurvesExtension::insertMatlab(std::ostream& os) const {
  for (ExtensionClassified const& e : extensions_) e.insertMatlab(os);
}

void CurvesExtension::extract(std::istream& is) {
  auto fail = [&](std::string const& why) {
    ErrorLines::warning("CurvesExtension::extract(): ", why, "; the extensions are kept as they were\n");
    is.setstate(std::ios::failbit);
  };
  std::string header;
  std::size_t count = 0;
  if (!std::getline(is, header)) return fail("no header");
  std::string const expected = "Extension Curves Size: ";
  if (header.compare(0, expected.size(), expected) != 0) return fail("the header is not \"Extension Curves Size:\"");
  std::istringstream number(header.substr(expected.size()));
  // The count must stand alone on its line: "3" and "3 " are accepted, "3x" is not.
  if (!(number >> count) || !(number >> std::ws).eof()) return fail("the count cannot be read");
  // Everything is read into new lists; they replace the set only when all
  // was read.
  std::vector<::Curve<2>> curves(count);
  // Declared after the curves, and the extensions after these, so that on an early return the
  // locals are destroyed in the order extensions, classifications, curves.
  std::list<ExtensionClassification> classifications;
  std::list<ExtensionClassified> extensions;
  std::size_t read = 0;
  for (::Curve<2>& curve : curves) {
    append(curve, classifications, extensions).extract(is);
    if (!is) {
      std::ostringstream why;
      why << "extension " << read + 1 << " of " << count << " cannot be read";
      // Drops the state left by the failed read, such as end of file, so that the caller sees just
      // the failbit that fail sets.
      is.clear();
      return fail(why.str());
    }
    ++read;
  }
  // Swapping containers keeps the addresses of their elements, so the new extensions still refer
  // to their own curves and classifications afterwards.
  curves_.swap(curves);
  classifications_.swap(classifications);
  extensions_.swap(extensions);
}
