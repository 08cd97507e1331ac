/*
 * Snaps the picked point to the unclassified Hugoniot locus and composes a line of the speeds
 * there. make leaves the snapped state, the shock speed and the text behind; store passes on the
 * first two and info draws the third, so both rely on an earlier make.
 */
#include "search/HugoniotSpeeds.h"

#include <array>
#include <iostream>

#include "plenar/Text.h"
#include "results/CurrentStateSpeed.h"
#include "numerics/conslaw/EigenSigns.h"
#include "search/ConsStateClosestPoint.h"
#include "helia/ErrorLines.h"

namespace {

// A characteristic speed: its real part, then a signed imaginary part and
// "i" when it is complex.
void writeSpeed(std::ostream& os, Eigenvalue const& relative, double sigma) {
  // The eigenvalues are relative to the shock speed, so sigma is added back, to the real part
  // alone because sigma is real. Relative -0.5 with imaginary part 0.2 and sigma 1.5 gives
  // "1+0.2i"; a negative imaginary part brings its own minus sign.
  os << relative.real + sigma;
  if (relative.imag != 0.0) os << (relative.imag > 0.0 ? "+" : "") << relative.imag << 'i';
}

}  // namespace

void HugoniotSpeeds::make() {
  UnclassifiedHugoniot<2> const& locus = hugoniot_.selected().unclassifiedHugoniot();
  VecMat::FixedVector<double, 2> found;
  ConsStateClosestPoint<2> search("Hugoniot", locus.cCurve_, scales_, startingPoint_, found);
  search.make();
  if (!search.found_) {
    ErrorLines::warning("Speeds::make(): closest point not found\n");
    return;
  }
  // The snapped state must be in place first, because the eigenvalues and sigma are computed at
  // startingPoint_.
  startingPoint_ = found;
  std::array<Eigenvalue, 2> evs0, evs1;
  double sigma = 0.0;
  viscEigenvalues(law_, scales_, locus.actual_refState_, startingPoint_, evs0, evs1, sigma);
  speed_ = sigma;
  text_.str("");
  // str("") empties the text, while clear() resets only the stream's error flags.
  text_.clear();
  // Stays empty until a speed is written, so the line never starts with a comma, whichever choices
  // are off.
  char const* separator = "";
  if (choices_.test(SpeedDisplayChoices::ShockSpeed)) {
    text_ << "σ=" << sigma;
    separator = ", ";
  }
  if (choices_.test(SpeedDisplayChoices::SlowSpeed)) {
    text_ << separator << "λ_s=";
    writeSpeed(text_, evs1[0], sigma);
    separator = ", ";
  }
  if (choices_.test(SpeedDisplayChoices::FastSpeed)) {
    text_ << separator << "λ_f=";
    writeSpeed(text_, evs1[1], sigma);
  }
}

void HugoniotSpeeds::store(bool) {
  CurrentStateSpeed<2>::setState(startingPoint_, "HugoniotSpeeds::store");
  CurrentStateSpeed<2>::setSpeed(speed_, "HugoniotSpeeds::store");
}

std::string const& HugoniotSpeeds::name() const {
  static std::string const n = "Hugoniot Speeds";
  return n;
}

plenar::GeomObj HugoniotSpeeds::info(plenar::Space const& space) const {
  plenar::Text text(space, text_.str(), plenar::Text::defaultSize(), bestTextPosition());
  text.origin(0) = endingPoint_[0];
  text.origin(1) = endingPoint_[1];
  return text;
}
