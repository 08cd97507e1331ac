/*
 * Unmasks three exceptions through a glibc extension; underflow and inexact results stay
 * untrapped.
 */
#include "FPE.h"

#include <cfenv>

void trapfpe() { feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW); }
