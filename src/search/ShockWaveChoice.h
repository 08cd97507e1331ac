#pragma once
// Picks the run's current shock on the current Hugoniot locus: the locus
// point nearest to the guess becomes the opposite state of a shock from the
// locus's reference state, completed with the family and sense settings and
// copied into the target shock (the one the profile, equilibria and
// connection results read). The locus is the one the selector made last, so
// switching "Calculation Mode" changes the searched locus without rebuilding
// the choice. store makes the opposite state and the shock speed current and
// records nothing; the picture is the shock's two states.
#include <cstddef>

#include "loci/Hugoniot.h"
#include "loci/UnclassifiedHugoniot.h"
#include "numerics/basics/Family.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Result.h"

template <std::size_t N>
class ShockWaveChoice;

template <>
class ShockWaveChoice<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ShockWaveChoice(ConsLaw<2> const& law, Scales<2> const& scales,
                  CalcModeSelectorResult<UnclassifiedHugoniot<2>> const& selector, DVec const& guess,
                  Family const& family, Sense const& sense, ShockWave<2>& target);
  ShockWaveChoice(ConsLaw<2> const& law, Scales<2> const& scales,
                  CalcModeSelectorResult<Hugoniot<2>> const& selector, DVec const& guess, Family const& family,
                  Sense const& sense, ShockWave<2>& target);
  ShockWaveChoice(ShockWaveChoice const&) = delete;
  ShockWaveChoice& operator=(ShockWaveChoice const&) = delete;

  // Throws std::logic_error "null pointer" without a selector.
  void make() override;
  void store(bool keep) override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  // The reference state of the selected locus; throws std::logic_error
  // "null pointer" without a selector.
  DVec const& refState() const;
  // The locus point found by the last make.
  DVec const& foundPoint() const { return foundPoint_; }
  ShockWave<2> const& shockWave() const { return shockWave_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  DVec const& guess_;
  Family const& family_;
  Sense const& sense_;
  ShockWave<2>& target_;
  DVec foundPoint_{0.0};
  CalcModeSelectorResult<UnclassifiedHugoniot<2>> const* unclassifiedSelector_ = nullptr;
  CalcModeSelectorResult<Hugoniot<2>> const* classifiedSelector_ = nullptr;
  ShockWave<2> shockWave_;
};
