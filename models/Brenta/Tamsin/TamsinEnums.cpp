#include "TamsinEnums.h"

// Function-local statics: built on the first call, kept for the process.

ZUL_ENUM_TABLE(TamsinSecBifLineLabel, "Sec. Bif. Line Label",
               "B0", "B1", "B2", "All")

ZUL_ENUM_TABLE(TamsinSecBifBaseLine, "Secondary Bifurcation Base Line",
               "GasBaseLine_GD", "OilBaseLine_OB", "WaterBaseLine_WE")

ZUL_ENUM_TABLE(TamsinTransitionalRegion, "Transitional Region",
               "T0", "T1", "T2", "All")
