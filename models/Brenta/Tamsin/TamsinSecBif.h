#pragma once
// The three-phase model's classified secondary-bifurcation locus: the
// closed-form pairs of its unclassified locus (a TamsinUnclassifiedSecBif)
// classified by the application's secondary-bifurcation classification.
// With the debug channel "SecBif" on, make lists each pair with the
// characteristic speeds at both states and the shock speed between them on
// standard error. Name, store ("Secondary Bifurcation"), JSON, pictures and
// correspondence are SecBif's.
#include "loci/SecBif.h"

class TamsinSecBif : public SecBif {
public:
  using SecBif::SecBif;

  // Makes the unclassified locus, then classifies its pairs.
  void make() override;
};
