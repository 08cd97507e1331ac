#pragma once
// Orbits of the viscous-profile field of the application's shock and their
// pictures.
//
// `ProfileODEBase<2>` draws a list of orbits and their direction arrows
// with the curve attributes ("Color": each orbit in `orbitToColor(k)`,
// "Line": solid, else square dots, "Arrows": the heads). `ProfileODE<2>`
// holds one profile orbit over the bound reference state and speed; its
// `make` prepares it for drawing orbits: it rebuilds the orbit's criteria
// (the equilibria of the current shock, the Poincare segment when its switch
// is on, the caller's criteria) and refreshes the field. `ProfileOrbit<2>`
// makes it and draws one orbit through a start state: forward, backward or
// both ("Increment Mode"), the forward one first.
#include <vector>

#include "numerics/basics/Scales.h"
#include "orbits/ArrowSetup.h"
#include "orbits/ProfileODEOrbit.h"
#include "results/LineResult.h"
#include "results/MultiSpaceResult.h"
#include "settings/AppEnums.h"
#include "settings/FlagSets.h"

template <std::size_t N>
class ProfileODEBase;

template <>
class ProfileODEBase<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ProfileODEBase(ConsLaw<2> const& law, ProfileODEConfig<2> const& config, CurveAttributes const& attributes)
      : law_(law), config_(config), attributes_(attributes) {}

  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  // The colour of orbit k: the foreground colour; derived results colour
  // their orbits one by one.
  virtual plenar::Color orbitToColor(unsigned long k) const;

  std::vector<std::vector<DVec>> const& orbits() const { return orbits_; }
  std::vector<ArrowSetup<2>> const& arrows() const { return arrows_; }
  CurveAttributes const& attributes() const { return attributes_; }

  std::vector<std::vector<DVec>> orbits_;
  std::vector<ArrowSetup<2>> arrows_;

protected:
  ConsLaw<2> const& law_;
  ProfileODEConfig<2> const& config_;
  CurveAttributes const& attributes_;
};

template <std::size_t N>
class ProfileODE;

template <>
class ProfileODE<2> : public ProfileODEBase<2> {
public:
  using CriteriaList = Orbit<2>::CriteriaList;

  ProfileODE(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law, Boundary<2> const& boundary,
             Scales<2> const& scales, ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
             DVec const& refState, double const& speed, Line<2> const& section, bool const& sectionEnabled,
             CriteriaList const& extra);

  // Empties the pictures and prepares the orbit; integrates nothing.
  void make() override;
  std::string const& name() const override;
  void setupStoppingCriteria();
  void setupODE();

  DVec const& refState() const { return refState_; }
  double const& shockSpeed() const { return speed_; }
  Boundary<2> const& boundary() const { return boundary_; }
  ProfileODEOrbit<2>& orbit() { return orbit_; }
  ProfileODEJet<2> const& profileJet() const { return orbit_.jet(); }
  // Set by the section criterion's owner when an orbit crossed the section.
  bool crossed() const { return crossed_; }

private:
  Boundary<2> const& boundary_;
  DVec const& refState_;
  double const& speed_;
  Line<2> const& section_;
  bool const& sectionEnabled_;
  CriteriaList const& extra_;
  CriteriaList criteria_;
  bool crossed_ = false;
  ProfileODEOrbit<2> orbit_;
};

template <std::size_t N>
class ProfileOrbit;

template <>
class ProfileOrbit<2> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  ProfileOrbit(ProfileODE<2>& profile, DVec const& start) : profile_(profile), start_(start) {}

  // Makes the profile, then the halves the increment mode asks for.
  void make() override;
  // Records nothing; with keep, warns when the shock's reference state lies
  // outside the domain (the field is then that of no shock of the domain, as
  // in a run before any state is given).
  void store(bool keep) override;
  std::string const& name() const override;
  // One direction from the start state: +1 forward, -1 backward.
  void makeHalfOrbit(int sign);
  // The picture of the profile.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  // Watched by the setting "Increment Mode".
  IncrementMode incrementMode = IncrementMode::BothWays;

private:
  ProfileODE<2>& profile_;
  DVec const& start_;
};
