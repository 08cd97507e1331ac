/*
 * Gives maps of this class one fixed name as subscribers.
 */
#include "plot/ParamSpaceMap.h"

std::string ParamSpaceMap::subscriberId() const { return "ParamSpaceMap"; }
