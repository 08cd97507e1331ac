#pragma once
// Kept for the tests that include it here: the helpers live in shared test
// support.
#include "support/TestFiles.h"
