// The default options of the sanitizers for every program of a sanitized
// build: the sanitizers call these functions before anything else of the
// program runs. The suppression files name what is suppressed, and why.
extern "C" {

const char* __asan_default_options() {
  return "detect_leaks=1:suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/asan.supp";
}

const char* __lsan_default_options() { return "suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/lsan.supp"; }

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:suppressions=" ZUL_SANITIZE_SUPPRESSIONS_DIR "/ubsan.supp";
}
}
