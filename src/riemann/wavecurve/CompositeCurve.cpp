/*
 * Extends the states of a rarefaction curve to classified shock points and keeps the lines that
 * form composite waves. make copies the rarefaction's states into curve_, which the extension was
 * given at construction, so the copy has to come before extension_.make(). The resulting lines
 * stay in the extension, where they are filtered and oriented in place. rhCurve_ is derived from
 * them, after a make as after a read.
 */
#include "riemann/wavecurve/CompositeCurve.h"
#include "helia/ErrorLines.h"

#include <iostream>

#include "helia/Debug.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "results/CurrentStateSpeed.h"
#include "riemann/wavecurve/ShockCurve.h"

// rarefaction_ and attributes_ are references, so both objects must outlive this one. curve_,
// side_ and selector_ are declared ahead of extension_, so curve_ and side_ exist when it is built
// from them.
CompositeCurve<2>::CompositeCurve(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& stateGrid,
                                  Grid<1> const& speedGrid, Interval const& interval,
                                  RarefactionCurve<2> const& rarefaction, Projection const& projection,
                                  SignsChoice const& signsChoice, CurveAttributes const& attributes,
                                  ParallelMode const& parallelMode, double const& exclusionFactor)
    : FundamentalCurve<2>(law, rarefaction.actualRefState(), rarefaction.actualFamily(), rarefaction.actualSense(),
                          attributes, projection, WaveCurveType::Composite),
      rarefaction_(rarefaction),
      attributes_(attributes),
      selector_(rarefaction.actualFamily(), rarefaction.actualSense()),
      extension_(law, scales, stateGrid, speedGrid, interval, curve_, rarefaction.actualFamily(),
                 rarefaction.actualSense(), attributes, projection, side_, signsChoice, parallelMode, exclusionFactor,
                 true) {}

std::string const& CompositeCurve<2>::name() const {
  static std::string const n = "Composite Curve";
  return n;
}

void CompositeCurve<2>::make() {
  if (refusedAsNotHyperbolic("CompositeCurve<N>", "No composite curve starts there")) return;
  FundamentalCurve<2>::make();
  extension_.plCurve().clear();
  extension_.classification().resetAfterRead();
  rhCurve_.clear();
  forgetPictures();
  if (rarefaction_.states().empty()) return;

  curve_.vCurve_ = rarefaction_.states();
  speeds_ = rarefaction_.speeds();
  extension_.make();
  // The orbit may have no stopping reason, hence the test before its name is read. The inflection
  // point goes in before the filter runs, so that the selector judges it along with the other
  // points.
  auto const reason = rarefaction_.orbit().stoppingReason();
  if (reason && reason->getName() == "Inflection") extension_.addInflectionPoint(rarefaction_.states().back());

  Lines& lines = extension_.plCurve();
  selector_.filter(lines);
  ShockCurve<2>::orient(lines, actualSense_, [](ClassShockPoint<2> const& p) { return p.shockSpeed_; });
  // Made only after lines have been dropped and turned, so that the table is drawn from their
  // final form.
  extension_.classification().makeChangePointTable();
  add_rhCurve(lines);
  forgetPictures();
  extension_.forgetPictures();

  if (Debug::debugging(WaveCurveChannels::compositeCurve)) {
    std::cerr << "CompositeCurve<N>::make():\n";
    for (Line const& line : lines)
      if (!line.empty()) ExtensionClassification::print(std::cerr, "Comp", line, line.front());
  }
}

void CompositeCurve<2>::store(bool) {
  // back() needs an element: without rarefaction speeds the current state and speed stay as they
  // are.
  if (rarefaction_.speeds().empty()) return;
  CurrentStateSpeed<2>::setState(actualRefState_, "CompositeCurve::store");
  CurrentStateSpeed<2>::setSpeed(rarefaction_.speeds().back(), "CompositeCurve::store");
}

void CompositeCurve<2>::insert(std::ostream& os) const {
  if (outputStyle() != OutputStyle::Internal) {
    insertMatlab(os);
    return;
  }
  RarefactionCurve<2>::insertText(os, name(), actualRefState_, actualFamily_, actualSense_, curve_.vCurve_,
                                  speeds_);
  extension_.insert(os);
}

void CompositeCurve<2>::insertMatlab(std::ostream& os) const {
  RarefactionCurve<2>::insertMatlabRows(os, actualRefState_, actualFamily_, actualSense_, curve_.vCurve_, speeds_,
                                        outputStyle() == OutputStyle::MatlabProgram);
  // The rarefaction rows are already written at this point; the warning tells the user that the
  // extension is absent from the output.
  ErrorLines::warning("Saving objects of type ", extension_.name(), " to Matlab is not implemented\n");
}

void CompositeCurve<2>::extract(std::istream& is) {
  // The rarefaction part is read into locals and moved into the members only after the extension
  // has been read too, so a failure in either part leaves the old reference state, family, sense,
  // states and speeds in place.
  DVec state = actualRefState_;
  Family family = actualFamily_;
  Sense sense = actualSense_;
  std::vector<DVec> states;
  std::list<double> speeds;
  RarefactionCurve<2>::extractText(is, name(), state, family, sense, states, speeds);
  if (!is) return;
  // The extension keeps its components when its part fails.
  extension_.extract(is);
  if (!is) return;
  actualRefState_ = state;
  actualFamily_ = family;
  actualSense_ = sense;
  curve_.vCurve_ = std::move(states);
  speeds_ = std::move(speeds);
  // The text holds no shock curve of its own; it is rebuilt from the lines just read.
  rhCurve_.clear();
  add_rhCurve(extension_.plCurve());
  forgetPictures();
}
