#pragma once
// The few places where SUNDIALS 6 (Debian 12 ships 6.4.1) and SUNDIALS 7
// differ for the CVODE back end:
//  - a context is created with a null communicator (a pointer in 6, the
//    integer SUN_COMM_NULL in 7);
//  - CVODE's error messages go to a handler set on each CVODE memory in 6
//    and pushed on the context in 7.
// Both versions name the real type `sunrealtype`, and the CVODE library
// (with the core library in 7) holds everything else the back end uses.
//
// Error messages are routed to std::cerr in the layout of CVODE's own
// blocks, so that they follow the redirections of the standard streams
// like every other message of the program.
#include <sundials/sundials_context.h>
#include <sundials/sundials_types.h>

namespace SundialsShim {

// A new context without communicator, its errors routed to std::cerr;
// null when SUNDIALS fails to make one.
SUNContext createContext();

// Routes the errors of a new CVODE memory to std::cerr (a no-op in 7,
// where the context's handler does it).
void routeErrors(void* cvodeMem);

}  // namespace SundialsShim
