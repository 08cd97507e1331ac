#pragma once
// The consult "Double Sonic Signs": the types of the double sonic pairs at
// the vertex of the locus nearest to the picked state (a closest parameter
// of exactly 0.5 stays on the segment's first point).
#include <string>

#include "loci/DoubleSonic.h"
#include "search/PairLocusSigns.h"

class DoubleSonicSigns : public PairLocusSigns<DoubleSonic> {
public:
  DoubleSonicSigns(CalcModeSelectorResult<DoubleSonic> const& selector, Sense const& sense)
      : PairLocusSigns<DoubleSonic>(selector, sense, true) {}
  std::string const& name() const override {
    static std::string const n = "Double Sonic Signs";
    return n;
  }
};
