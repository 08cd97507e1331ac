/*
 * Supplies the map's subscriber identifier; the rest comes from WorkAreaMap<3>.
 */
#include "plot/WaveManifoldMap.h"

std::string WaveManifoldMap::subscriberId() const { return "WaveManifoldMap"; }
