#pragma once
// The consult of the speeds at a picked point of the Hugoniot locus (the
// unclassified locus of the one "Calculation Mode" made last): the picked
// point snaps to the nearest point U of the locus, and the answer lists, as
// the "Speed Display Choices" flags ask, the Rankine-Hugoniot speed sigma
// of the shock from the locus's reference state to U and the slow and fast
// characteristic speeds at U ("σ=", "λ_s=", "λ_f=", separated by ", "). A
// complex speed is written as its real part followed by its signed
// imaginary part and "i". store makes U the current state and sigma the
// current speed.
#include <sstream>
#include <string>

#include "loci/Hugoniot.h"
#include "numerics/conslaw/ConsLaw.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Consult.h"
#include "settings/FlagSets.h"

class HugoniotSpeeds : public Consult {
public:
  HugoniotSpeeds(ConsLaw<2> const& law, Scales<2> const& scales, CalcModeSelectorResult<Hugoniot<2>>& hugoniot,
                 SpeedDisplayChoices const& choices)
      : law_(law), scales_(scales), hugoniot_(hugoniot), choices_(choices) {}

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj info(plenar::Space const& space) const override;

  std::string text() const { return text_.str(); }
  double speed() const { return speed_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  CalcModeSelectorResult<Hugoniot<2>>& hugoniot_;
  SpeedDisplayChoices const& choices_;
  double speed_ = 0.0;
  std::ostringstream text_;
};
