#pragma once
// The consult "Secondary Bifurcation Signs": the types of the secondary
// bifurcation pairs at the point of the locus nearest to the picked state,
// interpolated on its segment.
#include <string>

#include "loci/SecBif.h"
#include "search/PairLocusSigns.h"

class SecBifSigns : public PairLocusSigns<SecBif> {
public:
  SecBifSigns(CalcModeSelectorResult<SecBif> const& selector, Sense const& sense)
      : PairLocusSigns<SecBif>(selector, sense, false) {}
  std::string const& name() const override {
    static std::string const n = "Secondary Bifurcation Signs";
    return n;
  }
};
