#pragma once
// Generalised eigenvalues lambda of A w = lambda B w (LAPACK dggev), with
// left and right eigenvectors; the infinite eigenvalues (vanishing beta) are
// filtered out. The characteristic speeds of G(u)_t + F(u)_x = ... are those
// of A = dF/du and B = dG/du.

#include <vector>

class Eigenproblem {
public:
  Eigenproblem() = default;
  virtual ~Eigenproblem() = default;

  // A, B: n x n, row-major. The eigenvector arrays get n x n entries,
  // row-major, eigenvector k in column k; re and im the finite eigenvalues
  // from entry 0 in LAPACK's order (complex pairs as (re, im), (re, -im));
  // finite marks the entries written. Returns -123 when no eigenvalue is
  // finite, else 1.
  int solve(const std::vector<double>& A, const std::vector<double>& B, std::vector<double>& leftVectors,
            std::vector<double>& rightVectors, std::vector<double>& re, std::vector<double>& im,
            std::vector<bool>& finite);
};
