#pragma once
// Kept for the tests that include it here: the helper lives in shared test
// support.
#include "support/TestWorkArea.h"
