/*
 * Instantiates the scan over cached grid values for planes with sixteen values per node.
 */
#include "riemann/contour/SignChangesGridValues.h"

template class SignChangesGridValues<2, 16>;
