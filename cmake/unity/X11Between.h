// Inserted by CMake before every source of a unity batch (cmake/CompileTime.cmake).
//
// FLTK's headers include X11's, whose object-like macros (None, Status,
// Above, Below...) replace the names of the same spelling in every header
// parsed after them: in the project's enumerations and in gRPC's
// grpc::Status. A source that includes FLTK is written to include such
// headers before it; in a batch, though, the headers of the next source come
// after the FLTK of the one before. So once X11's headers have been seen,
// the rest of them that FLTK ever includes are completed here, while their
// macros still hold, and then the macros that name something else are
// removed. No source of the project uses these macros for X11 itself.
// Without include guards on purpose: it acts again before every source.
#ifdef _X11_XLIB_H_
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#undef Above
#undef Always
#undef Below
#undef Complex
#undef None
#undef Status
#undef Success
#endif
