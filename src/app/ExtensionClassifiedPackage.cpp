/*
 * Holds the command enrolment shared by the extension packages, and the package for a classified
 * extension. A single template enrolls the four commands of an at-point group; the free functions
 * wrap it for a scene list, a single scene and the three correspondence results. The package
 * constructor wires results and listeners together, and commandsGroupSetup passes them on by
 * reference, so the package must stay alive as long as the commands can run.
 */
#include "app/ExtensionClassifiedPackage.h"

#include "commands/AtTypeCommand.h"
#include "commands/ListenerCommand.h"
#include "commands/ResultCommand.h"

namespace {

// Scenes is deduced as plenar::SourceScene or as plenar::SourceSceneRefList const, so one body
// serves both public overloads. For the name "Wave Extension" it enrolls "Wave Extension", "Redraw
// Wave Extension", "Wave Extension at point" and "Wave Extension at provided point".
template <class Scenes>
void enrollGroup(CommandFactory& commands, std::string const& name, plenar::View2d& view,
                 InsertableListener& listener, Scenes& scenes, Result& result, VecMat::FixedVector<double, 2>& point) {
  // The listener command gets no scenes: a listener already received its scene when it was
  // constructed.
  commands.enroll<ListenerCommand>(name, view, listener);
  commands.enroll<RedrawCommand>("Redraw " + name, scenes, result);
  // This command is given the point itself, whereas the "at provided point" one below gets just
  // the scenes and the result.
  commands.enroll<AtTypeCommand<VecMat::FixedVector<double, 2>>>(name + " at point", scenes, point, result);
  commands.enroll<ResultCommand>(name + " at provided point", scenes, result);
}

}  // namespace

// A plain function, so that other source files can enroll a group without seeing the template.
void enrollExtensionPointGroup(CommandFactory& commands, std::string const& name, plenar::View2d& view,
                               InsertableListener& listener, plenar::SourceSceneRefList const& scenes,
                               Result& result, VecMat::FixedVector<double, 2>& point) {
  enrollGroup(commands, name, view, listener, scenes, result, point);
}

void enrollExtensionPointGroup(CommandFactory& commands, std::string const& name, plenar::View2d& view,
                               InsertableListener& listener, plenar::SourceScene& scene, Result& result,
                               VecMat::FixedVector<double, 2>& point) {
  enrollGroup(commands, name, view, listener, scene, result, point);
}

// Results and listeners arrive as base class references, which lets packages with different
// correspondence types share this function. The three suffixes must stay distinct, because each
// group builds its four command names from its own.
void enrollCorrespondenceGroups(CommandFactory& commands, std::string const& base, plenar::View2d& view,
                                plenar::SourceScene& scene, VecMat::FixedVector<double, 2>& point,
                                InsertableListener& correspondenceListener, Result& correspondence,
                                InsertableListener& flowListener, Result& flow,
                                InsertableListener& manifoldsListener, Result& manifolds) {
  enrollGroup(commands, base + " Correspondence", view, correspondenceListener, scene, correspondence, point);
  enrollGroup(commands, base + " Flow Correspondence", view, flowListener, scene, flow, point);
  enrollGroup(commands, base + " Invariant Manifolds Correspondence", view, manifoldsListener, scene, manifolds,
              point);
}

// Members are built in the order the class declares them, whatever the order written here. That
// order matters: curtain_ is given closestPoint_, the compounds take the address of
// correspondence_, and the listeners refer to the results, so each of these has to be declared
// after what it uses. The signs, the closest point and the correspondence are all given the
// extension's one sense setting.
ExtensionClassifiedPackage::ExtensionClassifiedPackage(
    CommandSetup& setup, ExtensionClassified& extension, Projection& projection, CurveAttributes& attributes,
    DVec2& point, DVec2& foundPoint, std::string const& curtainCurve, unsigned long const& pointFrequency,
    bool const& saveCurtain, ConsLaw<2> const& law, Scales<2> const& scales, ShockWave<2>& shockWave,
    plenar::SourceScene& scene, plenar::Map const& map, InputMode const& mode, Result& profileFlow,
    Result& equilibria, Result& invariantManifolds)
    : setup_(setup), extension_(extension), signs_(extension, extension.senseSetting()),
      closestPoint_("Extension", extension.plCurve(), extension.senseSetting(), projection, scales, point,
                    foundPoint),
      curtain_(closestPoint_, curtainCurve, pointFrequency, saveCurtain),
      correspondence_(law, scales, extension.correspondence(), extension.senseSetting(), projection, attributes,
                      point, shockWave, equilibria),
      flowCorrespondence_({&correspondence_, &profileFlow}),
      invariantManifoldsCorrespondence_({&correspondence_, &invariantManifolds}),
      extensionListener_(scene, map, point, mode, extension),
      signsListener_(scene, map, mode, signs_),
      closestPointListener_(scene, map, point, mode, closestPoint_),
      curtainListener_(scene, map, point, mode, curtain_),
      correspondenceListener_(scene, map, point, mode, correspondence_),
      flowCorrespondenceListener_(scene, map, point, mode, flowCorrespondence_),
      invariantManifoldsCorrespondenceListener_(scene, map, point, mode, invariantManifoldsCorrespondence_) {}

// The view, scenes and point come from the caller again, separately from those given to the
// constructor; the listeners keep using the constructor's scene and point.
void ExtensionClassifiedPackage::commandsGroupSetup(std::string const& name, plenar::View2d& view,
                                                    plenar::SourceScene& scene,
                                                    plenar::SourceSceneRefList const& scenes, DVec2& point,
                                                    std::ostringstream& stream) {
  CommandFactory& commands = setup_.commandFactory_;
  std::string const base = name + " Extension";
  enrollExtensionPointGroup(commands, base, view, extensionListener_, scenes, extension_, point);
  // The group stores its own copy of the name, so the local base may go out of scope; extension_
  // and stream are passed by reference and have to outlive the commands.
  setup_.group(base, extension_, stream);
  // Enrolled by hand rather than as an at-point group, because the classification takes two points
  // instead of one.
  commands.enroll<ListenerCommand>(base + " Classification", view, signsListener_);
  commands.enroll<RedrawCommand>("Redraw " + base + " Classification", scene, signs_);
  // The two points are members of signs_ itself, passed with the starting point first, so this
  // command does not touch the shared point.
  commands.enroll<AtTypesCommand<DVec2, DVec2>>(base + " Classification at points", scene, signs_,
                                                signs_.startingPoint_, signs_.endingPoint_);
  enrollExtensionPointGroup(commands, base + " Closest Point", view, closestPointListener_, scene, closestPoint_,
                            point);
  // The curtain was built on closestPoint_, yet it has a listener and a command group of its own
  // and can be started separately.
  enrollExtensionPointGroup(commands, base + " Curtain", view, curtainListener_, scene, curtain_, point);
  enrollCorrespondenceGroups(commands, base, view, scene, point, correspondenceListener_, correspondence_,
                             flowCorrespondenceListener_, flowCorrespondence_,
                             invariantManifoldsCorrespondenceListener_, invariantManifoldsCorrespondence_);
}
