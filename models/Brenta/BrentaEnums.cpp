#include "BrentaEnums.h"

// Each table and title is a function-local static: built once, on the first
// call, and kept until the process ends.

ZUL_ENUM_TABLE(BoundarySide, "Boundary Side",
               "All", "GW", "WO", "OG", "")

ZUL_ENUM_TABLE(BrentaCapillarityForm, "Capillarity Form",
               "Poly", "Sqrt", "Fraction")

ZUL_ENUM_TABLE(BrentaTransitionalConnectionType, "Transitional Connection Type",
               "TransitionalShock", "TransitionalRarefaction", "TransitionalCharacteristicShock", "Unrecognized")
