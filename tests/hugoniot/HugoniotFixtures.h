#pragma once
// Kept for the tests that include it here: the fixtures live in shared test
// support.
#include "support/HugoniotFixtures.h"
