#pragma once
// The bases of a classified inflection locus: a result drawn per kind of
// space, and the plotter of classified lines coloured by their types.
#include "loci/ClassificationPlotter.h"
#include "loci/InflectionClassification.h"
#include "results/MultiSpaceResult.h"

extern template class ClassificationPlotter<2, InflectionClassification>;

class InflectionBase : public MultiSpaceResult, public ClassificationPlotter<2, InflectionClassification> {
public:
  explicit InflectionBase(ConsLaw<2> const& law) : ClassificationPlotter<2, InflectionClassification>(law) {}
  InflectionBase(InflectionBase const&) = default;
};
