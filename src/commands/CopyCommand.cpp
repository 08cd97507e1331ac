#include "commands/CopyCommand.h"

template class CopyCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
