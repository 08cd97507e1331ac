/*
 * Builds the composite part of a wave curve as a list of components. make runs the classified
 * extension of the base curve, filters its lines, or walks one from the inflection point if none
 * are left, then fills each line and splits it into components that make_from completes. Each
 * component is held twice, by the base through appendComponent and with its concrete type in
 * compositeComponents_, so the two lists must be emptied and filled together. rhCurve_ is gathered
 * from the components' shock points.
 */
#include "riemann/wavecurve/CompositeSegment.h"

#include "riemann/wavecurve/WaveCurveJson.h"

#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "helia/ErrorLines.h"
#include "riemann/wavecurve/CompositeStates.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "loci/Classification.h"
#include "settings/EnumIO.h"

CompositeSegment<2>::CompositeSegment(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                                      Grid<1> const& speedGrid, Interval const& interval,
                                      ComponentPtr const& initialComponent, DVec const& refState,
                                      ::Curve<2> const& baseCurve, Family const& family, Sense const& sense,
                                      CurveAttributes const& attributes, Projection const& projection,
                                      SignsChoice const& signsChoice, SwapStates const& swapStates,
                                      ParallelMode const& parallelMode, double const& exclusionFactor,
                                      WaveCurveDisplayChoice const& displayChoice, bool const& discard,
                                      PointwiseCriteria criteria)
    : Base(law, WaveCurveType::Composite, initialComponent, refState, family, sense, attributes, projection, discard,
           std::move(criteria), 25),
      scales_(scales),
      interval_(interval),
      baseCurve_(baseCurve),
      signsChoice_(signsChoice),
      swapStates_(swapStates),
      displayChoice_(displayChoice),
      selector_(family, sense),
      extension_(law, scales, stateGrid, speedGrid, interval, baseCurve, family, sense, attributes, projection,
                 side_, signsChoice, parallelMode, exclusionFactor, true),
      stateGrid_(stateGrid) {}

// Copying compositeComponents_ copies pointers: the copy and the original share their components
// until one of them runs make, which empties its own list.
CompositeSegment<2>::CompositeSegment(CompositeSegment const& other)
    : composite_segment_detail::Side(other),
      Base(other),
      scales_(other.scales_),
      interval_(other.interval_),
      baseCurve_(other.baseCurve_),
      signsChoice_(other.signsChoice_),
      swapStates_(other.swapStates_),
      displayChoice_(other.displayChoice_),
      compositeComponents_(other.compositeComponents_),
      selector_(other.selector_),
      extension_(other.extension_),
      stateGrid_(other.stateGrid_) {}

std::string const& CompositeSegment<2>::name() const {
  static std::string const name = "Composite Segment";
  return name;
}

// Gives a new component with its own empty curve on each call, tied to the parent, family and
// sense now in force.
std::shared_ptr<CompositeComponent<2>> CompositeSegment<2>::make_component() {
  return std::make_shared<CompositeComponent<2>>(actual_family_, actual_sense_, actualParent_);
}

void CompositeSegment<2>::make() {
  // Returns before anything is cleared, so the components of an earlier run stay.
  if (!isRefStateHyperbolic()) {
    std::ostringstream os;
    os << "CompositeSegment<N>::make(): refState " << actual_refState_ << " is not hyperbolic\n"
       << "No composite segment starts there\n";
    ErrorLines::warning(os.str());
    return;
  }
  WaveCurveSegment<2>::make();
  extension_.plCurve().clear();
  clearComponents();
  compositeComponents_.clear();
  rhCurve_.clear();
  forgetPictures();
  extension_.make();
  // Done before the filter, so that the inflection point is selected together with the contoured
  // points.
  if (actualParent_ && actualParent_->endType() == WaveCurveEndType::Inflection)
    extension_.addInflectionPoint(actualParent_->end());

  std::list<Line>& contoured = extension_.plCurve();
  selector_.filter(contoured);
  CompositeStates const states(law_, scales_, baseCurve_, actual_family_, actual_sense_, stateGrid_);
  // On a coarse work area every state of a composite near an inflection may
  // lie within the band the contour leaves out: it is walked from the
  // inflection point instead.
  std::list<Line> walked;
  if (contoured.empty() && actualParent_ && actualParent_->endType() == WaveCurveEndType::Inflection) {
    ClassShockPoint<2> inflection;
    extension_.makeInflectionPoint(actualParent_->end(), actual_family_, inflection);
    // The walk may give no points; walked then stays empty and make ends without components.
    Line line = states.fromInflection(inflection);
    if (!line.empty()) walked.push_back(std::move(line));
  }
  std::list<Line> const& lines = contoured.empty() ? walked : contoured;
  if (lines.empty()) return;
  // The first line is judged by its first point, each later one by the signs type of the line
  // before it. After a parent ending in Inflection, a first point of type Slow_Inflection gives
  // the start type Inflection; if that line is of type Slow_Left_Sonic, the next one starts with
  // Hysteresis.
  ViscSignsType signsType = lines.front().empty() ? ViscSignsType::Unrecognized : lines.front().front().viscSignsType();
  for (Line const& line : lines) {
    auto const& table = extension_.classification().backTable();
    // Asked about the line itself, before fill turns it into new pieces. A line the table does not
    // contain counts as not popping, and contains is tested first so that isPoppingPoint is asked
    // only about known lines.
    bool const backIsPoppingPoint = table.contains(line) && table.isPoppingPoint(line);
    // A line cut by a stretch that cannot be walked: only its last piece
    // ends where the line did.
    std::list<Line> const pieces = states.fill(line);
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
      // For a popping line in three pieces the flags are false, false, true; the earlier pieces
      // get their end type from their last point.
      bool const popping = backIsPoppingPoint && std::next(piece) == pieces.end();
      Fill const fill = [signsType, popping](CompositeComponent<2>& component, Line const& points) {
        component.make_from(points, signsType, popping);
      };
      for (auto const& component : split_from(*piece, fill)) {
        compositeComponents_.push_back(component);
        appendComponent(component);
      }
    }
    // Updated only after all pieces of the line are done, so they share the type that was in force
    // when the line began.
    signsType = Classification<2, 4, ClassShockPoint<2>>::viscSignsType(line);
  }
  // One entry per component, in the order of the components.
  for (auto const& c : compositeComponents_) rhCurve_.push_back(c->shockPoints());
  forgetPictures();

  if (Debug::debugging(WaveCurveChannels::compositeSegment)) {
    std::ostringstream os;
    os << "CompositeSegment<N>::make():\n";
    for (auto const& c : compositeComponents_) {
      auto const& curve = *c->compositeInterpCurvePtr();
      // state(0) and size() - 1 need at least one point.
      if (curve.size() == 0) continue;
      os << c->family() << ' ' << c->sense() << ' ' << curve.viscSignsType() << ' ' << c->waveCurveType() << '\n'
         << "start: " << curve.state(0) << ' ' << c->start() << ' ' << curve.speed(0) << ' ' << c->startType() << '\n'
         << "end: " << curve.state(curve.size() - 1) << ' ' << c->end() << ' ' << curve.speed(curve.size() - 1) << ' '
         << c->endType() << '\n';
    }
    std::cerr << os.str();
  }
}

// The base always stores with true; keep decides only whether a copy of the segment is recorded as
// well, together with its JSON form.
void CompositeSegment<2>::store(bool keep) {
  WaveCurveSegment<2>::store(true);
  if (keep) storeCopy("Composite Segment at point: ", std::make_shared<CompositeSegment<2>>(*this), nlohmann::json(*this));
}

plenar::GeomObj CompositeSegment<2>::generalGeomObj(plenar::Space const& space) const {
  return curvesGeomObj(space);
}

// The points are ignored: every line of the segment is drawn dash-dotted, whatever its signs type.
void CompositeSegment<2>::dress(std::list<ClassShockPoint<2>> const&, CurveAttributes const& attributes,
                                plenar::Polyline& polyline) const {
  dressWith(plenar::Graphics::DotDashed, attributes, polyline);
}

void CompositeSegment<2>::insert(std::ostream& os) const { insertRecord(os, true); }

// The base gets make_component as a factory for components of this class, along with the list that
// holds them by their concrete type.
void CompositeSegment<2>::extract(std::istream& is) {
  extractCountedRecord(is, [this] { return make_component(); }, compositeComponents_);
}
