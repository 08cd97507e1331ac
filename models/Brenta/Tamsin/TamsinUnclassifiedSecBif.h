#pragma once
// The three-phase model's secondary-bifurcation locus without
// classification: the pairs (u, v) of the closed form on the three base lines
// through the umbilic point (TamsinSecBifPairs), n + 1 samples per line, n the
// larger grid resolution of the scales. It replaces the contoured pairs of
// its base for every user of the base interface (plCurve, correspondence);
// the grids, parallel mode, "No Precalculation" and "Exclusion Factor 4D"
// are only kept by the base.
//
// Drawn in the state space as the first states, the partners or both,
// chosen by its sense ("Sec. Bif. Sense") and projection. Stored under
// "Unclassified Secondary Bifurcation" with JSON {"plCurve_"}; a stored copy
// keeps the pairs of the moment it was stored, and its correspondence
// answers from them.
#include <nlohmann/json_fwd.hpp>

#include "TamsinSecBifPairs.h"
#include "loci/UnclassifiedSecBif.h"
#include "numerics/basics/Scales.h"

class TamsinUnclassifiedSecBif : public UnclassifiedSecBif {
public:
  TamsinUnclassifiedSecBif(ConsLaw<2> const& law, Scales<2> const& scales, Grid<2> const& leftGrid,
                           Grid<2> const& rightGrid, ParallelMode const& parallelMode, bool const& noPrecalculation,
                           double const& exclusionFactor, Sense const& sense, Projection const& projection);
  // The copy's correspondence is bound to the copy's own pairs.
  TamsinUnclassifiedSecBif(TamsinUnclassifiedSecBif const& other);
  TamsinUnclassifiedSecBif& operator=(TamsinUnclassifiedSecBif const&) = delete;

  // Replaces the pairs by those of the current viscosities.
  void make() override;
  // With keep, a copy and its JSON under "Unclassified Secondary
  // Bifurcation"; without, nothing.
  void store(bool keep) override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  Curve const& plCurve() const override { return pairs_; }
  Curve& plCurve() override { return pairs_; }
  Correspondence<2, ConsPoint<4>> const& correspondence() const override { return correspondence_; }

  // Samples one base line (see TamsinSecBifPairs::loop).
  static constexpr auto loop = &TamsinSecBifPairs::loop;

  Scales<2> const& scales_;
  Sense const& secBifSense_;
  Projection const& secBifProjection_;
  Curve pairs_;
  Correspondence<2, ConsPoint<4>> correspondence_;
};

// {"plCurve_": the pairs}.
void to_json(nlohmann::json& j, TamsinUnclassifiedSecBif const& locus);
