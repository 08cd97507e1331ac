#include "commands/StreamMonitor.h"

#include "TextWin.h"

namespace plenar {

template class StreamMonitor<TextWin, char>;

}  // namespace plenar
