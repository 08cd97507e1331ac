/*
 * Remakes a self-owned Hugoniot contour and, when debugging, draws the contouring cells with it.
 */
#include "loci/StandaloneContourUnclassifiedHugoniot.h"

#include "helia/Debug.h"
#include "plenar/Scene.h"
#include "loci/LociChannels.h"

void StandaloneContourUnclassifiedHugoniot<2>::make() {
  // The old output is emptied before the base make runs, and contouring comes last so that its
  // polylines remain.
  impl.recycleOutput();
  UnclassifiedHugoniot<2>::make();
  impl.make();
}

plenar::GeomObj StandaloneContourUnclassifiedHugoniot<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::GeomObj locus = UnclassifiedHugoniot<2>::stateSpaceGeomObj(space);
  if (!Debug::debugging(LociChannels::hugoniotGrid)) return locus;
  plenar::Scene scene(space);
  scene.add(locus);
  scene.add(impl.stateSpaceGeomObj(space));
  return scene;
}
