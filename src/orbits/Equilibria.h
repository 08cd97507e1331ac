#pragma once
// The equilibria of the viscous-profile field of a shock with reference
// state U- and speed s: U- itself and the states of the Hugoniot locus of
// U- whose Rankine-Hugoniot speed from U- equals s.
//
// `Equilibria<2, P>` finds them on an already computed locus, unclassified
// (P = ConsPoint<2>) or classified (P = ClassPoint<2>): the polylines of the
// "Calculation Mode" chosen now are searched for crossings of the speed
// (ShockSearch), and the list is the reference state first, then every
// crossing at least 0.5 / N from it (N the larger grid point count; nearer
// crossings are the reference state itself). `make` writes the list to the
// output list as well; `store` publishes the reference state as the current
// state (unset when no other equilibrium was found) and the speed as the
// current speed, and records nothing.
//
// `ShockWaveEquilibria<2>` recomputes the classified locus of the mode first.
// `SecondEquilibrium<2>` sets a shock from the reference state to the
// equilibrium nearest to a chosen point (the weak shock of the family when
// that is the reference state itself).
#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "loci/Hugoniot.h"
#include "loci/ShockSpeedTable.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/CalcModeSelector.h"
#include "results/CalcModeSelectorResult.h"
#include "results/Result.h"

template <std::size_t N, class P>
class Equilibria;

template <class P>
class Equilibria<2, P> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Polylines = std::list<std::list<P>>;
  using Selector = CalcModeSelector<Polylines>;

  Equilibria(ConsLaw<2> const& law, Scales<2> const& scales, Selector const& selector, DVec const& refState,
             double const& speed, std::vector<P>& output);
  // The reference state and the speed are the shock's own.
  Equilibria(ConsLaw<2> const& law, Scales<2> const& scales, Selector const& selector, ShockWave<2> const& shock,
             std::vector<P>& output);

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  // One point per equilibrium, the reference state included.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  std::vector<P> const& equilibriumList() const { return equilibriumList_; }
  DVec const& boundRefState() const { return refState_; }
  double const& boundSpeed() const { return speed_; }

protected:
  // make on the given polylines instead of the selected ones (a locus of
  // the same state made before), or on the table of such a locus.
  void makeFrom(Polylines const& polylines);
  void makeFrom(ShockSpeedTable const& table);
  // The list of the reference state and the found states (in the search's
  // order) that lie far enough from it.
  void makeFrom(std::vector<DVec> const& found);

  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Selector const& selector_;
  DVec const& refState_;
  double const& speed_;
  std::vector<P>& output_;
  std::vector<P> equilibriumList_;
};

extern template class Equilibria<2, ConsPoint<2>>;
extern template class Equilibria<2, ClassPoint<2>>;

namespace equilibria_detail {
// The selector of classified polylines that ShockWaveEquilibria fills
// itself, in a base of its own so that it exists before the equilibria that
// read it.
struct HugoniotCurves {
  CalcModeSelector<std::list<std::list<ClassPoint<2>>>> hugoniotCurves_;
};
}  // namespace equilibria_detail

template <std::size_t N>
class ShockWaveEquilibria;

template <>
class ShockWaveEquilibria<2> : private equilibria_detail::HugoniotCurves, public Equilibria<2, ClassPoint<2>> {
public:
  ShockWaveEquilibria(ConsLaw<2> const& law, Scales<2> const& scales, CalcModeSelectorResult<Hugoniot<2>>& hugoniot,
                      ShockWave<2> const& shock, std::vector<ClassPoint<2>>& output);

  // Makes the classified locus of the current mode, then the equilibria.
  void make() override;

private:
  CalcModeSelectorResult<Hugoniot<2>>& hugoniot_;
};

template <std::size_t N>
class SecondEquilibrium;

template <>
class SecondEquilibrium<2> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  SecondEquilibrium(ConsLaw<2> const& law, Scales<2> const& scales, std::vector<ClassPoint<2>> const& equilibria,
                    DVec const& chosenPoint, Family const& family, Sense const& sense, ShockWave<2>& output);

  void make() override;
  std::string const& name() const override;
  // The chosen equilibrium in magenta.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  ShockWave<2> const& shockWave() const { return shockWave_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  std::vector<ClassPoint<2>> const& equilibria_;
  DVec const& chosenPoint_;
  Family const& family_;
  Sense const& sense_;
  ShockWave<2>& output_;
  ShockWave<2> shockWave_;
};
