/*
 * Prints CVODE's messages on standard error in one format under different SUNDIALS versions. From
 * version 7 the handler hangs on the context, before that on the CVODE memory, so a caller that
 * uses both functions gets the routing in either case.
 */
#include "numerics/ode/SundialsShim.h"

#include <cvode/cvode.h>
#include <sundials/sundials_config.h>

#include <iostream>
#include <sstream>

namespace {

// One block as CVODE writes it: a blank line, "[CVODE ERROR]  function",
// the message indented by two blanks, and a blank line.
void writeBlock(char const* module, bool warning, char const* function, char const* msg) {
  // The block is assembled first and written once, which keeps blocks from several threads from
  // mixing piece by piece.
  std::ostringstream os;
  os << "\n[" << (module ? module : "CVODE") << (warning ? " WARNING]  " : " ERROR]  ") << (function ? function : "")
     << "\n  " << (msg ? msg : "") << "\n\n";
  std::cerr << os.str();
}

#if SUNDIALS_VERSION_MAJOR >= 7
void errorHandler(int, char const* function, char const*, char const* msg, SUNErrCode, void*, SUNContext) {
  writeBlock("CVODE", false, function, msg);
}
#else
void errorHandler(int errorCode, char const* module, char const* function, char* msg, void*) {
  writeBlock(module, errorCode == CV_WARNING, function, msg);
}
#endif

}  // namespace

namespace SundialsShim {

SUNContext createContext() {
  SUNContext ctx = nullptr;
#if SUNDIALS_VERSION_MAJOR >= 7
  if (SUNContext_Create(SUN_COMM_NULL, &ctx) != 0) return nullptr;
  // Handlers form a stack; without clearing it the default one would report each error as well.
  SUNContext_ClearErrHandlers(ctx);
  SUNContext_PushErrHandler(ctx, &errorHandler, nullptr);
#else
  if (SUNContext_Create(nullptr, &ctx) != 0) return nullptr;
#endif
  return ctx;
}

// Before version 7 this needs memory that CVodeCreate has already made; from 7 on it does nothing.
void routeErrors([[maybe_unused]] void* cvodeMem) {
#if SUNDIALS_VERSION_MAJOR < 7
  CVodeSetErrHandlerFn(cvodeMem, &errorHandler, nullptr);
#endif
}

}  // namespace SundialsShim
