#pragma once
// The consult of the viscous-sign type at a picked point of the classified
// Hugoniot locus (the one "Calculation Mode" made last): the picked point
// snaps to the nearest point of the locus, and the answer is the name of
// the type of the point at which the found segment starts. Without a
// closest point the picked point stays, the answer keeps its text and a
// warning goes to standard error and the info line.
#include <string>

#include "loci/Hugoniot.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Consult.h"

class HugoniotSigns : public Consult {
public:
  HugoniotSigns(CalcModeSelectorResult<Hugoniot<2>>& hugoniot, Scales<2> const& scales)
      : hugoniot_(hugoniot), scales_(scales) {}

  void make() override;
  std::string const& name() const override;
  plenar::GeomObj info(plenar::Space const& space) const override;

  std::string const& text() const { return text_; }

private:
  CalcModeSelectorResult<Hugoniot<2>>& hugoniot_;
  Scales<2> const& scales_;
  std::string text_ = "????";
};
