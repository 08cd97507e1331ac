#pragma once
// Kept for the code that includes it here: the helper lives in shared test
// support.
#include "support/ScalarLaws.h"
