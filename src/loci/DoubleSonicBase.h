#pragma once
// The bases of a classified double sonic locus: a result drawn per kind of
// space, the plotter of its single-signed lines coloured by type, and the
// correspondence between the left and right states of its lines.
#include "loci/ClassificationPlotter.h"
#include "loci/CorrespInterface.h"
#include "loci/DoubleSonicClassification.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"

extern template class ClassificationPlotter<2, DoubleSonicClassification>;

class DoubleSonicBase : public MultiSpaceResult,
                        public ClassificationPlotter<2, DoubleSonicClassification>,
                        public CorrespInterface<Correspondence<2, ClassShockPoint<2>>> {
public:
  explicit DoubleSonicBase(ConsLaw<2> const& law) : ClassificationPlotter<2, DoubleSonicClassification>(law) {}
  DoubleSonicBase(DoubleSonicBase const&) = default;
};
