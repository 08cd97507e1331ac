#pragma once
// The scalar function of a level-curves result computed from the 16 cached
// conservation-law values of a grid node (state, G, F, DG, DF, speeds; see
// ConsLawGridValues), so that the cells of every level are selected
// without evaluating the law again. It says which groups of cached values
// it reads, and the grid values refresh those before a scan.
#include <list>

#include "concept/Mapping.h"
#include "settings/NumericsEnums.h"

class GVLevelCurvesMapping : public Mapping<16, 1> {
public:
  virtual std::list<GridValuesGroup> gridValuesGroups() const = 0;
};
