/*
 * buf_ takes first's former buffer before installed_ puts buf_ in place.
 */
#include "Tee.h"

Tee::Tee(std::ostream& first, std::ostream& second) : buf_(first.rdbuf(), second.rdbuf()), installed_(first, buf_) {}
