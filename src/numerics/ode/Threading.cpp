#include "numerics/ode/Threading.h"

#include <mutex>

#include <omp.h>

#include "numerics/ode/SundialsShim.h"

namespace {

struct ContextTable {
  std::mutex mutex;
  std::vector<SUNContext> contexts;

  // Makes sure that entry n exists; called under the lock.
  void fill(std::size_t n) {
    if (contexts.empty()) {
      int const count = omp_get_max_threads();
      std::size_t const size = count > 0 ? static_cast<std::size_t>(count) : 1;
      for (std::size_t i = 0; i < size; ++i) contexts.push_back(SundialsShim::createContext());
    }
    while (contexts.size() <= n) contexts.push_back(SundialsShim::createContext());
    // An entry that SUNDIALS could not make before gets another try.
    if (!contexts[n]) contexts[n] = SundialsShim::createContext();
  }
};

// Never destroyed: back ends freed during the program's exit may still need
// their contexts.
ContextTable& table() {
  static ContextTable* t = new ContextTable;
  return *t;
}

}  // namespace

std::vector<SUNContext> Threading::sunctxs() {
  ContextTable& t = table();
  std::lock_guard lock(t.mutex);
  t.fill(0);
  return t.contexts;
}

SUNContext Threading::sunctx() {
  ContextTable& t = table();
  std::size_t const n = static_cast<std::size_t>(omp_get_thread_num());
  std::lock_guard lock(t.mutex);
  t.fill(n);
  return t.contexts[n];
}
