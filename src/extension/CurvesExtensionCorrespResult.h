#pragma once
// The correspondence over every classified extension of a curve set: each
// extension's correspondence result is made in turn (projection Both, the
// set's Sense taken at its last make; each remakes the dependent result),
// and of those that find a shock the one whose first state lies nearest to
// the guess is kept (the first of equally near ones). Its shock becomes
// this result's and the output shock wave, and the dependent result is made
// once more from it. When no extension gives a shock, the previous choice
// and the output shock wave stay. The picture is the kept result's.
#include <memory>

#include "extension/CurvesExtension.h"
#include "search/CorrespondenceResult.h"

template <class C, class P>
class CurvesExtensionCorrespResult;

template <>
class CurvesExtensionCorrespResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> : public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Chosen = CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>;

  CurvesExtensionCorrespResult(ConsLaw<2> const& law, Scales<2> const& scales, CurvesExtension& extension,
                               CurveAttributes const& attributes, DVec const& guess, ShockWave<2>& outShock,
                               Result& dependent)
      : law_(law), scales_(scales), extension_(extension), attributes_(attributes), sense_(extension.senseValue()),
        guess_(guess), outShock_(outShock), dependent_(dependent) {}
  CurvesExtensionCorrespResult(CurvesExtensionCorrespResult const&) = delete;
  CurvesExtensionCorrespResult& operator=(CurvesExtensionCorrespResult const&) = delete;
  ~CurvesExtensionCorrespResult() override = default;

  void make() override;
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  Chosen const* chosenResult() const { return chosenResult_.get(); }
  ShockWave<2> const& shockWave() const { return shockWave_; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  CurvesExtension& extension_;
  CurveAttributes const& attributes_;
  Sense const& sense_;
  DVec const& guess_;
  ShockWave<2>& outShock_;
  Result& dependent_;
  ShockWave<2> shockWave_;
  // The output shock wave of the kept result, kept with it.
  std::unique_ptr<ShockWave<2>> chosenShock_;
  std::unique_ptr<Chosen> chosenResult_;
};
