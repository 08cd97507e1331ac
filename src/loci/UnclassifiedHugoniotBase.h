#pragma once
// The common base of the unclassified Hugoniot loci: a multi-space result.
#include <cstddef>

#include "results/MultiSpaceResult.h"

template <std::size_t N>
class UnclassifiedHugoniotBase : public MultiSpaceResult {};
