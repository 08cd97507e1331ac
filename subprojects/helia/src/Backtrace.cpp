#include "Backtrace.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <unistd.h>

namespace {

char program[256] = "program";

void write(char const* s) {
  ssize_t r = ::write(STDERR_FILENO, s, std::strlen(s));
  (void)r;
}

// Only async-signal-safe calls in here.
void onFatalSignal(int sig) {
  write("\nFatal signal ");
  char number[16];
  int n = sig, i = 15;
  number[i] = '\0';
  do {
    number[--i] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 && i > 0);
  write(number + i);
  write(" (");
  write(sigabbrev_np(sig) ? sigabbrev_np(sig) : "?");
  write(") in ");
  write(program);
  write("; back trace:\n");
  void* frames[64];
  int const count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, STDERR_FILENO);
  // The handler was installed with SA_RESETHAND: raising again ends the
  // process the way the signal would have.
  raise(sig);
}

}  // namespace

void init_backtrace(int argc, char** argv) {
  if (argc > 0 && argv && argv[0]) {
    std::strncpy(program, argv[0], sizeof program - 1);
    program[sizeof program - 1] = '\0';
  }
  // The first call of backtrace loads the unwinder, which allocates: do it
  // here rather than in the signal handler.
  void* frames[2];
  backtrace(frames, 2);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) sigaction(sig, &action, nullptr);
}
