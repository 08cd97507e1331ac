#pragma once
// The result of names that the result factory does not know: every default
// behaviour of Result (no picture, make and store do nothing, the text forms
// warn).

#include "results/Result.h"

class UnrecognizedResult : public Result {};
