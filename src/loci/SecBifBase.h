#pragma once
// The bases of a classified secondary bifurcation locus (the general one
// and the model's): a result drawn per kind of space, the plotter of its
// single-signed lines coloured by type, and the correspondence between the
// left and right states of its lines.
#include "loci/ClassificationPlotter.h"
#include "loci/CorrespInterface.h"
#include "loci/SecBifClassification.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"

extern template class ClassificationPlotter<2, SecBifClassification>;

class SecBifBase : public MultiSpaceResult,
                   public ClassificationPlotter<2, SecBifClassification>,
                   public CorrespInterface<Correspondence<2, ClassShockPoint<2>>> {
public:
  explicit SecBifBase(ConsLaw<2> const& law) : ClassificationPlotter<2, SecBifClassification>(law) {}
  SecBifBase(SecBifBase const&) = default;
};
