/*
 * Builds the results and listeners that work on one curve set's extensions and binds them to named
 * commands. The constructor wires each result to the shared point, law and scales, and each
 * listener to its result; commandsGroupSetup then hands references to these members to the command
 * factory. The package must therefore outlive the registered commands.
 */
#include "app/CurvesExtensionPackage.h"

#include "app/ExtensionClassifiedPackage.h"

// The two compounds store the address of correspondence_, so it has to be declared before them in
// the class. Each list puts the correspondence ahead of the result that follows it.
CurvesExtensionPackage::CurvesExtensionPackage(CommandSetup& setup, CurvesExtension& extension,
                                               Projection& projection, CurveAttributes& attributes, DVec2& point,
                                               DVec2& foundPoint, ConsLaw<2> const& law, Scales<2> const& scales,
                                               ShockWave<2>& shockWave, plenar::SourceScene& scene,
                                               plenar::Map const& map, InputMode const& mode, Result& profileFlow,
                                               Result& equilibria, Result& invariantManifolds)
    : setup_(setup), extension_(extension), closestPoint_(extension, projection, scales, point, foundPoint),
      correspondence_(law, scales, extension, attributes, point, shockWave, equilibria),
      flowCorrespondence_({&correspondence_, &profileFlow}),
      invariantManifoldsCorrespondence_({&correspondence_, &invariantManifolds}),
      extensionListener_(scene, map, point, mode, extension),
      closestPointListener_(scene, map, point, mode, closestPoint_),
      correspondenceListener_(scene, map, point, mode, correspondence_),
      flowCorrespondenceListener_(scene, map, point, mode, flowCorrespondence_),
      invariantManifoldsCorrespondenceListener_(scene, map, point, mode, invariantManifoldsCorrespondence_) {}

// The results and listeners were bound to the constructor's point, while the at-point commands get
// the one passed here. With name "Wave" the base is "Wave Extension", which leads to commands such
// as "Redraw Wave Extension Closest Point".
void CurvesExtensionPackage::commandsGroupSetup(std::string const& name, plenar::View2d& view,
                                                plenar::SourceScene& scene, plenar::SourceSceneRefList const& scenes,
                                                DVec2& point, std::ostringstream& stream) {
  CommandFactory& commands = setup_.commandFactory_;
  std::string const base = name + " Extension";
  enrollExtensionPointGroup(commands, base, view, extensionListener_, scenes, extension_, point);
  setup_.group(base, extension_, stream);
  // Passing a single scene instead of the list selects the other overload, so this group draws in
  // that scene alone.
  enrollExtensionPointGroup(commands, base + " Closest Point", view, closestPointListener_, scene, closestPoint_,
                            point);
  enrollCorrespondenceGroups(commands, base, view, scene, point, correspondenceListener_, correspondence_,
                             flowCorrespondenceListener_, flowCorrespondence_,
                             invariantManifoldsCorrespondenceListener_, invariantManifoldsCorrespondence_);
}
