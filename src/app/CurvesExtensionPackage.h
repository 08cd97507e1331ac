#pragma once
// What a user computes from the extensions of a curve set, with one point
// listener each: the set itself, the closest point over its extensions, the
// correspondence over them and the two compounds that follow it with the
// profile flow and with the invariant manifolds. commandsGroupSetup enrolls
// N Extension (the at-point group over the scene list) with its save and
// read commands, and on the state-space scene N Extension Closest Point,
// N Extension Correspondence, N Extension Flow Correspondence and
// N Extension Invariant Manifolds Correspondence.
#include <sstream>
#include <string>

#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plenar/View2d.h"
#include "app/CommandSetup.h"
#include "extension/CurvesExtension.h"
#include "extension/CurvesExtensionClosestPoint.h"
#include "extension/CurvesExtensionCorrespResult.h"
#include "plot/PointListener.h"
#include "results/CompoundResult.h"

class CurvesExtensionPackage {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  CurvesExtensionPackage(CommandSetup& setup, CurvesExtension& extension, Projection& projection,
                         CurveAttributes& attributes, DVec2& point, DVec2& foundPoint, ConsLaw<2> const& law,
                         Scales<2> const& scales, ShockWave<2>& shockWave, plenar::SourceScene& scene,
                         plenar::Map const& map, InputMode const& mode, Result& profileFlow, Result& equilibria,
                         Result& invariantManifolds);
  CurvesExtensionPackage(CurvesExtensionPackage const&) = delete;
  CurvesExtensionPackage& operator=(CurvesExtensionPackage const&) = delete;

  void commandsGroupSetup(std::string const& name, plenar::View2d& view, plenar::SourceScene& scene,
                          plenar::SourceSceneRefList const& scenes, DVec2& point, std::ostringstream& stream);

  CurvesExtensionClosestPoint& closestPoint() { return closestPoint_; }

private:
  CommandSetup& setup_;
  CurvesExtension& extension_;
  CurvesExtensionClosestPoint closestPoint_;
  CurvesExtensionCorrespResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> correspondence_;
  CompoundResult flowCorrespondence_;
  CompoundResult invariantManifoldsCorrespondence_;
  PointListener extensionListener_;
  PointListener closestPointListener_;
  PointListener correspondenceListener_;
  PointListener flowCorrespondenceListener_;
  PointListener invariantManifoldsCorrespondenceListener_;
};
