#pragma once
// The shock at a picked state on a curve of shock points seen through a
// correspondence: the point of the curve nearest to the guess (through its
// left states, its right states, or both, as the Projection setting says)
// becomes the shock wave that make publishes into the output shock wave;
// then the dependent result is made again from it, and the states of the
// other side that correspond to the match are collected.
//
// make on a correspondence without a bond leaves everything but the found
// flag untouched (the own shock wave is marked invalid). When no state
// corresponds, the output shock wave and the dependent result have been
// updated already, but the result counts as not found and draws nothing.
// Either outcome is said on one "WARNING: " line.
//
// The picture (state spaces and wave manifolds): the matched state in cyan
// and the corresponding states in magenta, each with its label "L" or "R"
// when the Text switch of the curve attributes is on; in a wave manifold
// at the shock speed and only the side the manifold shows. store makes the
// shock's first state current with its speed and records nothing.
#include <cstddef>
#include <vector>

#include "numerics/basics/FixedVector.h"
#include "numerics/conslaw/ClassPoint.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ShockWave.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"
#include "settings/LociEnums.h"
#include "settings/NumericsEnums.h"
#include "settings/FlagSets.h"

template <class C, class P>
class CorrespondenceResult;

template <>
class CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> : public MultiSpaceResult {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Corresp = Correspondence<2, ClassShockPoint<2>>;

  CorrespondenceResult(ConsLaw<2> const& law, Scales<2> const& scales, Corresp const& correspondence,
                       Sense const& sense, Projection const& projection, CurveAttributes const& attributes,
                       DVec const& guess, ShockWave<2>& outShock, Result& dependent)
      : law_(law), scales_(scales), correspondence_(correspondence), sense_(sense), projection_(projection),
        attributes_(attributes), guess_(guess), outShock_(outShock), dependent_(dependent) {}
  CorrespondenceResult(CorrespondenceResult const&) = default;
  CorrespondenceResult& operator=(CorrespondenceResult const&) = delete;
  ~CorrespondenceResult() override = default;

  void make() override;
  void store(bool keep) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;

  bool found_ = false;
  ShockWave<2> shockWave_;
  std::vector<DVec> points_;
  bool isLeft_ = true;

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  Corresp const& correspondence_;
  Sense const& sense_;
  Projection const& projection_;
  CurveAttributes const& attributes_;
  DVec const& guess_;
  ShockWave<2>& outShock_;
  Result& dependent_;
};
