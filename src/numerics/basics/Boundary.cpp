/*
 * Instantiates the boundaries that the header declares extern, in one place.
 */
#include "numerics/basics/Boundary.h"

template class Boundary<1>;
template class Boundary<2>;
