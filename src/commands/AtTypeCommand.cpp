/*
 * Explicitly instantiates the value-reading command templates for scalars, two-vectors and
 * three-vectors; the header's extern declarations make other sources link to the AtTypeCommand and
 * AtTypesCommand copies here.
 */
#include "commands/AtTypeCommand.h"

template class ChoiceCommand<double>;
template class ChoiceCommand<VecMat::FixedVector<double, 2>>;
template class ChoiceCommand<VecMat::FixedVector<double, 3>>;
template class AtTypeCommand<double>;
template class AtTypeCommand<VecMat::FixedVector<double, 2>>;
template class AtTypeCommand<VecMat::FixedVector<double, 3>>;
template class AtTypesCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
template class AtTypesCommand<VecMat::FixedVector<double, 3>, VecMat::FixedVector<double, 3>>;
