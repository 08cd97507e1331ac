/*
 * Compiles both commands once for two-component vectors and for Sense.
 */
#include "commands/SendReceiveCommand.h"

template class SendCommand<VecMat::FixedVector<double, 2>>;
template class ReceiveCommand<VecMat::FixedVector<double, 2>>;
template class SendCommand<Sense>;
template class ReceiveCommand<Sense>;
