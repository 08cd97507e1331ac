#pragma once
// The profile fixtures live in shared test support; this path stays valid
// for the code that includes it here.
#include "support/ProfileFixtures.h"
