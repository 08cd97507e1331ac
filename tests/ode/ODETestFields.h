#pragma once
// Kept for the code that includes it here: the fields live in shared test
// support.
#include "support/ODEFields.h"
