#pragma once
// Bookkeeping shared by the partitioned solvers: the partition layout, the
// thread ranges and the spike corrections of the recovered unknowns.

#include <type_traits>
#include <vector>

// P partitions of N blocks separated by P - 1 separator blocks: with
// w = N - P + 1, partition i has w/P blocks, one more for i < w mod P, and
// starts one block after the separator that ends the partition before it.
inline void dealPartitions(unsigned long N, unsigned long P, std::vector<unsigned long>& start,
                           std::vector<unsigned long>& count) {
  const unsigned long w = N - P + 1, b = w / P, e = w % P;
  start.assign(P, 0);
  count.assign(P, 0);
  unsigned long s = 0;
  for (unsigned long i = 0; i < P; ++i) {
    start[i] = s;
    count[i] = b + (i < e ? 1 : 0);
    s += count[i] + 1;
  }
}

// T threads over P partitions, consecutive ranges balanced to within one.
inline void dealThreads(unsigned long T, unsigned long P, std::vector<unsigned long>& first,
                        std::vector<unsigned long>& last) {
  first.assign(T, 0);
  last.assign(T, 0);
  const unsigned long c = P / T, extra = P % T;
  unsigned long next = 0;
  for (unsigned long j = 0; j < T; ++j) {
    first[j] = next;
    next += c + (j < extra ? 1 : 0);
    last[j] = next - 1;
  }
}

// y[r] -= sum_k S[r][k] z[k] (rows x n spike S); with a second spike,
// y[r] -= sum_k S1[r][k] z[k] + S2[r][k] z[n + k]. The block size comes as
// a number known at run time or, for blocks of two unknowns, when compiled
// (std::integral_constant), so that the inner loop unrolls; the same
// operations in the same order either way.
template <class Size>
inline void subtractSpikeOfSize(double* y, const double* S, const double* z, unsigned long rows, Size n) {
  for (unsigned long r = 0; r < rows; ++r) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += S[r * n + k] * z[k];
    y[r] -= sum;
  }
}

template <class Size>
inline void subtractSpikesOfSize(double* y, const double* S1, const double* S2, const double* z, unsigned long rows,
                                 Size n) {
  for (unsigned long r = 0; r < rows; ++r) {
    double sum = 0.0;
    for (unsigned long k = 0; k < n; ++k) sum += S1[r * n + k] * z[k] + S2[r * n + k] * z[n + k];
    y[r] -= sum;
  }
}

inline void subtractSpike(double* y, const double* S, const double* z, unsigned long rows, unsigned long n) {
  if (n == 2) return subtractSpikeOfSize(y, S, z, rows, std::integral_constant<unsigned long, 2>{});
  subtractSpikeOfSize(y, S, z, rows, n);
}

inline void subtractSpikes(double* y, const double* S1, const double* S2, const double* z, unsigned long rows,
                           unsigned long n) {
  if (n == 2) return subtractSpikesOfSize(y, S1, S2, z, rows, std::integral_constant<unsigned long, 2>{});
  subtractSpikesOfSize(y, S1, S2, z, rows, n);
}
