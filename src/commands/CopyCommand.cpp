/*
 * Compiles the two instantiations that the header declares extern, for other sources to link.
 */
#include "commands/CopyCommand.h"

template class CopyCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
template class CopyCommand<ShockWave<2>, ShockWave<2>>;
