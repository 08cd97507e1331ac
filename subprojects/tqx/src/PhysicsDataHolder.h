#pragma once
// Per-cell scratch record of the solver: the values and first derivatives of
// the accumulation G, flux F, diffusion matrix B, reaction R and constraints H
// at one state, filled by a `PhysicsTQX`. Matrices are row-major: row =
// equation (or constraint), column = unknown; DB((r*n + c)*n + k) = dB_rc/du_k.

#include <cstddef>
#include <new>
#include <vector>

// Storage on cache lines of its own: each array starts on a line and fills
// its last one. The parallel assembly gives every thread a holder that it
// writes at every cell; arrays of two threads on one line would move that
// line between their cores at every write.
template <class T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::size_t line = 64;
  CacheLineAllocator() = default;
  template <class U>
  CacheLineAllocator(CacheLineAllocator<U> const&) {}
  T* allocate(std::size_t count) {
    return static_cast<T*>(::operator new(bytes(count), std::align_val_t(line)));
  }
  void deallocate(T* p, std::size_t count) { ::operator delete(p, bytes(count), std::align_val_t(line)); }
  static std::size_t bytes(std::size_t count) { return (count * sizeof(T) + line - 1) / line * line; }
  template <class U>
  bool operator==(CacheLineAllocator<U> const&) const {
    return true;
  }
};

class PhysicsDataHolder {
public:
  using Array = std::vector<double, CacheLineAllocator<double>>;

  // Sets the sizes and allocates every array, all entries zero. A second call
  // reports on the error stream and changes nothing.
  void allocate(const unsigned long& nEq, const unsigned long& nCst);

  // BTimesFirst = s B a, BTimesSecond = s B b (equation rows).
  void MatrixProduct(double* a, double* b, const double& s);
  // DBTimesFirst(r, m) = sum_k a_k dB_rk/du_m, and the same with b: the
  // derivative of B(u) a with respect to the cell's own state.
  void TensorProduct(double* a, double* b);

  bool allocated = false;
  Array G, B, F, R, H;
  Array DG, DB, DF, DR, DH;
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  Array BTimesFirst, BTimesSecond;
  Array DBTimesFirst, DBTimesSecond;
  unsigned long n = 1;
  unsigned long nEq = 0;
  unsigned long nCst = 0;
  unsigned long nn = 1;
  unsigned long nnEq = 0;
  unsigned long nnCst = 0;
};
