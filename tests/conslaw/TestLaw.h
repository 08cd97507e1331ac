#pragma once
// The analytic test law lives in shared test support; this path stays valid
// for the code that includes it here.
#include "support/TestLaw.h"
