#include "WaitPolicy.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

void WaitPolicy::passiveUnlessChosen() {
  if (std::getenv("OMP_WAIT_POLICY") == nullptr) setenv("OMP_WAIT_POLICY", "passive", 1);
}

bool WaitPolicy::hugePagesOnRequest() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string setting;
  std::getline(in, setting);
  return setting.find("[madvise]") != std::string::npos;
}

namespace {

// The address where the heap begins (the kernel's start_brk, field 47 of
// /proc/self/stat), or null when unknown.
char* heapStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  std::getline(in, stat);
  std::size_t const name = stat.rfind(')');  // the program name may hold blanks
  if (name == std::string::npos) return nullptr;
  std::istringstream fields(stat.substr(name + 1));
  std::string field;
  for (int k = 3; k <= 47 && fields >> field; ++k)
    if (k == 47) return reinterpret_cast<char*>(std::stoull(field));
  return nullptr;
}

}  // namespace

bool WaitPolicy::hugePageHeap(char const* tunables) {
  // The user's own choice of the heap's huge pages stays.
  if (tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb=") != nullptr) return false;
  if (!hugePagesOnRequest()) return false;
  // Blocks below 32 MiB come from the heap and freed ones stay there (the
  // largest threshold the C library would reach by itself), and the heap
  // keeps a free top of up to the reserve and 32 MiB instead of returning it
  // (a returned top would come back without huge pages).
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(reserve + (32 << 20)));
  // One extension of the heap by the reserve: its address space only, no
  // page is touched.
  mallopt(M_TOP_PAD, static_cast<int>(reserve));
  char* const before = static_cast<char*>(sbrk(0));
  void* const p = std::malloc(1 << 20);
  // The block is used, so that the compiler keeps the allocation.
  asm volatile("" : : "r"(p) : "memory");
  std::free(p);
  char* const after = static_cast<char*>(sbrk(0));
  // Later extensions are small again.
  mallopt(M_TOP_PAD, 2 << 20);
  if (after <= before) return false;
  // The whole heap, so that it stays one mapping.
  char* const start = heapStart();
  if (start == nullptr || start > before) return false;
  return madvise(start, static_cast<std::size_t>(after - start), MADV_HUGEPAGE) == 0;
}

namespace {

// Runs when the loader starts this library, before the OpenMP runtime.
__attribute__((constructor)) void startProcess() {
  WaitPolicy::passiveUnlessChosen();
  WaitPolicy::hugePageHeap(std::getenv("GLIBC_TUNABLES"));
}

}  // namespace
