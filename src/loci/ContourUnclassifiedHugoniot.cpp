/*
 * Draws the Hugoniot locus, adding the grid cells it crosses when the debug channel is on.
 */
#include "loci/ContourUnclassifiedHugoniot.h"

#include "helia/Debug.h"
#include "plenar/Scene.h"
#include "loci/LociChannels.h"

plenar::GeomObj ContourUnclassifiedHugoniot<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::GeomObj locus = UnclassifiedHugoniot<2>::stateSpaceGeomObj(space);
  // make records the crossed cells only under this channel, so switch it on before make.
  if (!Debug::debugging(LociChannels::hugoniotGrid)) return locus;
  plenar::Scene scene(space);
  scene.add(locus);
  scene.add(ContourUnclassifiedHugoniotImpl<2>::stateSpaceGeomObj(space));
  return scene;
}
