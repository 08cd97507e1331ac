// The default options of the sanitizers for every program of a sanitized
// build: the sanitizers call these functions before anything else of the
// program runs. The suppression files name what is suppressed, and why.
extern "C" {

// intercept_tls_get_addr=0: the sanitizers of GCC 12 follow the dynamic
// thread-local blocks that __tls_get_addr hands out, and on this system
// (glibc 2.36, Mesa's software OpenGL with LLVM) the record they keep of the
// main thread comes to hold a bogus block (beginning at 0xcd5); the leak
// check's tracer then faults reading it at the program's end ("Tracer caught
// signal 11"), in most whole runs of the plot tests, after all of them
// passed. Without the interception the leak check still scans every
// thread's stack and static thread-local storage, which holds the
// thread-local variables of every library the program links; only the
// blocks of libraries opened later (the OpenGL driver) go unscanned.
const char* __asan_default_options() {
  return "detect_leaks=1:intercept_tls_get_addr=0:suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/asan.supp";
}

const char* __lsan_default_options() { return "suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/lsan.supp"; }

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/ubsan.supp";
}
}
