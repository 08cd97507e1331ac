/*
 * Holds the instantiations that the header declares as extern templates.
 */
#include "results/CopyResult.h"

template class CopyResult<double>;
template class CopyResult<VecMat::FixedVector<double, 2>>;
