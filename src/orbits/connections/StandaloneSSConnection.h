#pragma once
// A saddle-saddle connection that owns its inputs, made by name from the
// result factory ("SSConnection") for computations that need one of their
// own: the transitional-map points and the trial states of the saddle to
// saddle-node search. It holds its own classified Hugoniot locus (the
// factory's "Hugoniot") and the search for the point of the locus's
// transitional "-+-+" lines nearest to a guess.
//
// A user writes the reference state and the sense of the locus
// (`hugoniot->setRefState`, `setSense`), the guess and the calculation mode,
// then calls make(): the locus, the closest transitional point, the initial
// shock to it, and the search of the connection (with its bisection unless
// the mode is Search). The shock is the shared one the factory was enrolled
// with. store is that of the connection.
#include <cstddef>
#include <memory>

#include "loci/StandaloneHugoniot.h"
#include "orbits/connections/SSConnection.h"
#include "search/ClosestFamilyPoint.h"

template <std::size_t N>
struct StandaloneSSConnectionBase;

template <>
struct StandaloneSSConnectionBase<2> {
  using DVec = VecMat::FixedVector<double, 2>;

  // Throws std::logic_error when the factory's "Hugoniot" is not a
  // StandaloneHugoniot<2>.
  StandaloneSSConnectionBase(FactoryShared<Result, UnrecognizedResult> const& factory, Scales<2> const& scales);

  // The locus, then the closest transitional point to `guess` into `closest`.
  void make();

  std::shared_ptr<StandaloneHugoniot<2>> hugoniot;
  DVec guess{0.0};
  DVec closest{0.0};
  std::shared_ptr<ClosestFamilyPoint<2>> closestPoint;
};

template <std::size_t N>
class StandaloneSSConnection;

template <>
class StandaloneSSConnection<2> : public StandaloneSSConnectionBase<2>, public SSConnection<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;

  StandaloneSSConnection(FactoryShared<Result, UnrecognizedResult> const& factory, ConsLaw<2> const& law,
                         Scales<2> const& scales, Boundary<2> const& boundary, ProfileODEConfig<2> const& config,
                         CurveAttributes const& attributes, Line<2> const& sectionLine, ShockWave<2>& shockWave);
  StandaloneSSConnection(StandaloneSSConnection const&) = delete;
  StandaloneSSConnection& operator=(StandaloneSSConnection const&) = delete;

  // Locus, closest point, the shock to it, then the connection's search.
  void make() override;

  // The inputs of the next make.
  void setRefState(DVec const& state) { hugoniot->setRefState(state); }
  void setSense(Sense sense) { hugoniot->setSense(sense); }
};
