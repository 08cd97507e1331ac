/*
 * Supplies the map's subscriber identifier; the rest comes from WorkAreaMap<2>.
 */
#include "plot/StateSpaceMap.h"

std::string StateSpaceMap::subscriberId() const { return "StateSpaceMap"; }
