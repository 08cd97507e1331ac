/*
 * Makes the closed-form pairs, classifies them and, on request, traces their speeds.
 */
#include "TamsinSecBif.h"

#include <array>
#include <iostream>
#include <sstream>

#include "helia/Debug.h"
#include "TamsinChannels.h"
#include "numerics/conslaw/EigenSigns.h"

namespace {

// The trace of the pairs and their speeds.
constexpr char const* SEC_BIF_CHANNEL = TamsinChannels::secBif;

// A complex speed prints as 0.5+0.2i or 0.5-0.2i; the minus comes with the number, so only a
// positive imaginary part needs its sign written.
void writeSpeed(std::ostream& os, Eigenvalue const& ev) {
  os << ev.real;
  if (ev.imag != 0.0) os << (ev.imag > 0.0 ? "+" : "") << ev.imag << 'i';
  os << ' ';
}

}  // namespace

void TamsinSecBif::make() {
  unclassified_->make();
  // Reads the curve made by the line above, so the order matters.
  makeClassification(unclassified_->plCurve());
  if (!Debug::debugging(SEC_BIF_CHANNEL)) return;
  std::ostringstream os;
  os << "TamsinSecBif::make():\n";
  for (auto const& run : unclassified_->plCurve())
    for (ConsPoint<4> const& p : run) {
      // Coordinates 0 and 1 hold the pair's first state, 2 and 3 its second.
      VecMat::FixedVector<double, 2> const u = VecMat::makeVector(p.coords_[0], p.coords_[1]);
      VecMat::FixedVector<double, 2> const v = VecMat::makeVector(p.coords_[2], p.coords_[3]);
      std::array<Eigenvalue, 2> evsU, evsV;
      double s = 0.0;
      viscEigenvalues<2>(law_, u, v, evsU, evsV, s);
      os << p.coords_ << '\t';
      for (Eigenvalue const& ev : evsU) writeSpeed(os, ev);
      for (Eigenvalue const& ev : evsV) writeSpeed(os, ev);
      os << '\t' << s << '\n';
    }
  std::cerr << os.str();
}
