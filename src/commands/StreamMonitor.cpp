/*
 * Compiles the monitor for TextWin, whose full definition is included here.
 */
#include "commands/StreamMonitor.h"

#include "kestra/TextWin.h"

namespace plenar {

template class StreamMonitor<TextWin, char>;

}  // namespace plenar
