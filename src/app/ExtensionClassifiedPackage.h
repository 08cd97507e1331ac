#pragma once
// What a user computes from a classified extension, with one point listener
// each: the extension itself, the viscous signs along it, the closest point
// on it and a curtain along it, the correspondence between its states and
// the two compounds that follow the correspondence with the profile flow
// and with the invariant manifolds of the shock found. commandsGroupSetup
// enrolls their commands under names built from one group name N:
//   N Extension (the at-point group over the scene list) and its save and
//   read commands, N Extension Classification (two points), and, on the
//   state-space scene, N Extension Closest Point, N Extension Curtain,
//   N Extension Correspondence, N Extension Flow Correspondence and
//   N Extension Invariant Manifolds Correspondence.
#include <sstream>
#include <string>

#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"
#include "plenar/View2d.h"
#include "app/CommandSetup.h"
#include "extension/ExtensionClassified.h"
#include "extension/ExtensionSigns.h"
#include "plot/ConsultListener.h"
#include "plot/PointListener.h"
#include "results/CompoundResult.h"
#include "search/ClassShockClosestPoint.h"
#include "search/CorrespondenceResult.h"
#include "search/Curtain.h"

class ExtensionClassifiedPackage {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;

  ExtensionClassifiedPackage(CommandSetup& setup, ExtensionClassified& extension, Projection& projection,
                             CurveAttributes& attributes, DVec2& point, DVec2& foundPoint,
                             std::string const& curtainCurve, unsigned long const& pointFrequency,
                             bool const& saveCurtain, ConsLaw<2> const& law, Scales<2> const& scales,
                             ShockWave<2>& shockWave, plenar::SourceScene& scene, plenar::Map const& map,
                             InputMode const& mode, Result& profileFlow, Result& equilibria,
                             Result& invariantManifolds);
  ExtensionClassifiedPackage(ExtensionClassifiedPackage const&) = delete;
  ExtensionClassifiedPackage& operator=(ExtensionClassifiedPackage const&) = delete;

  void commandsGroupSetup(std::string const& name, plenar::View2d& view, plenar::SourceScene& scene,
                          plenar::SourceSceneRefList const& scenes, DVec2& point, std::ostringstream& stream);

  ExtensionSigns& signs() { return signs_; }
  ClassShockClosestPoint<ExtensionClassification>& closestPoint() { return closestPoint_; }
  CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>>& correspondence() {
    return correspondence_;
  }

private:
  CommandSetup& setup_;
  ExtensionClassified& extension_;
  ExtensionSigns signs_;
  ClassShockClosestPoint<ExtensionClassification> closestPoint_;
  Curtain<ClassShockPoint<2>, 2, MultiSpaceResult> curtain_;
  CorrespondenceResult<Correspondence<2, ClassShockPoint<2>>, ClassShockPoint<2>> correspondence_;
  CompoundResult flowCorrespondence_;
  CompoundResult invariantManifoldsCorrespondence_;
  PointListener extensionListener_;
  ConsultListener signsListener_;
  PointListener closestPointListener_;
  PointListener curtainListener_;
  PointListener correspondenceListener_;
  PointListener flowCorrespondenceListener_;
  PointListener invariantManifoldsCorrespondenceListener_;
};

// The at-point group of a package result: N (arms the listener in the
// view), "Redraw " + N, N + " at point" and N + " at provided point".
void enrollExtensionPointGroup(CommandFactory& commands, std::string const& name, plenar::View2d& view,
                               InsertableListener& listener, plenar::SourceSceneRefList const& scenes,
                               Result& result, VecMat::FixedVector<double, 2>& point);
void enrollExtensionPointGroup(CommandFactory& commands, std::string const& name, plenar::View2d& view,
                               InsertableListener& listener, plenar::SourceScene& scene, Result& result,
                               VecMat::FixedVector<double, 2>& point);
// The three correspondence groups of a package on the state-space scene:
// base + " Correspondence", " Flow Correspondence" and " Invariant Manifolds
// Correspondence", each an at-point group with its listener.
void enrollCorrespondenceGroups(CommandFactory& commands, std::string const& base, plenar::View2d& view,
                                plenar::SourceScene& scene, VecMat::FixedVector<double, 2>& point,
                                InsertableListener& correspondenceListener, Result& correspondence,
                                InsertableListener& flowListener, Result& flow,
                                InsertableListener& manifoldsListener, Result& manifolds);
