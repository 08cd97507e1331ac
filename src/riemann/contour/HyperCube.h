#pragma once
// The zero set of M = N - 1 functions inside one grid cell, by marching
// simplices: the cell is cut into N! simplices that all share the cell's
// diagonal from corner 0 to corner 2^N - 1; on every (N-1)-dimensional face
// of a simplex the functions are replaced by their affine interpolant
// through the face's N corners, whose zero is kept when it lies on the face
// and is then refined against the true functions (bisection for N = 2,
// Newton steps restricted to the face for N = 3, 4 when the jet gives
// derivatives). Two solutions on facets of one simplex form an edge, a
// segment of the curve.
//
// Corner v has coordinate i equal to bit N-1-i of v (the first coordinate
// is the most significant bit). All tables are fixed-size, so solving a
// cell allocates nothing. Neighbouring cells split their common side the
// same way, so a point on a shared face comes out identical in both.
#include <cstddef>
#include <cstdint>

#include "concept/Jet.h"
#include "numerics/basics/FixedVector.h"

namespace hypercube {
constexpr std::size_t factorial(std::size_t n) { return n <= 1 ? 1 : n * factorial(n - 1); }
constexpr std::size_t binomial(std::size_t n, std::size_t k) {
  return k == 0 ? 1 : binomial(n - 1, k - 1) * n / k;
}
// Faces of the simplices of the cut: 5, 18, 84 for N = 2, 3, 4.
constexpr std::size_t n_faces(std::size_t N) { return N == 2 ? 5 : N == 3 ? 18 : N == 4 ? 84 : 0; }
// The most edges a cell can give: every pair of facets of every simplex.
constexpr std::size_t max_edges(std::size_t N) { return factorial(N) * (N + 1) * N / 2; }
}  // namespace hypercube

template <std::size_t N, std::size_t M>
class HyperCube {
public:
  static_assert(M + 1 == N);
  static constexpr std::size_t NV = std::size_t(1) << N;
  static constexpr std::size_t NS = hypercube::factorial(N);
  static constexpr std::size_t NF = hypercube::n_faces(N);
  // Sized for the worst case (240 for N = 4, more than 2 NF), so that a
  // fully degenerate cell cannot overflow it.
  static constexpr std::size_t NE =
      2 * NF > hypercube::max_edges(N) ? 2 * NF : hypercube::max_edges(N);

  template <class T, std::size_t R, std::size_t C>
  using Mat = VecMat::FixedMatrix<T, R, C>;

  HyperCube();

  // The N x NV corner coordinates; the caller writes each cell's corners.
  Mat<double, N, NV>& vertices() { return vertices_; }
  Mat<double, N, NV> const& vertices() const { return vertices_; }

  // Solves the cell; returns the number of solution faces. The faces inside
  // the cell are refined with `inside` when given: the same function as the
  // jet (bit for bit), for a jet that remembers values of the cell sides,
  // which the neighbouring cells share, and need not remember points that no
  // other cell asks for.
  std::size_t solve(Jet<N, M> const& jet, Jet<N, M> const* inside = nullptr);

  // Column s: solution s. Zero when there is none.
  Mat<double, N, NF> solutions() const;
  VecMat::FixedVector<std::uint64_t, NF> solution_faces() const;
  Mat<std::uint64_t, 2, NE> solution_edges() const;
  std::size_t n_solutions() const { return nsoln_; }
  std::size_t n_edges() const { return nedges_; }
  // -(k+1) for a face in the lower side of axis k, k+1 in the upper side,
  // 0 inside the cell.
  int direction_of_face(std::size_t face) const;

  // Construction tables (read by tests and tracing).
  Mat<std::uint64_t, N, NS> const& permutations() const { return perm_; }
  Mat<std::uint64_t, N, NF> const& faces() const { return face_; }
  Mat<std::uint64_t, N + 1, NS> const& facet_to_face() const { return fcfp_; }
  Mat<std::uint64_t, N + 1, NS> const& simplices() const { return simplex_; }
  std::size_t n_boundary_faces() const;

  // x = A^-1 b for n = M: 0 solved, -1 singular. Closed forms (Cramer's
  // rule), with a relative singularity test.
  static int solver(VecMat::FixedVector<double, M>& x, Mat<double, M, M> const& A,
                    VecMat::FixedVector<double, M> const& b);

private:
  void mkcube();
  void mkperm();
  void mkface();
  void mkflst();
  bool check(VecMat::FixedVector<double, M> const& lambda) const;
  void afftrn(std::size_t face, VecMat::FixedVector<double, M> const& lambda, VecMat::FixedVector<double, N>& p) const;
  // Improves p on the face; false when a Newton step was singular.
  bool refine(Jet<N, M> const& jet, std::size_t face, VecMat::FixedVector<double, M>& lambda,
              VecMat::FixedVector<double, N>& p) const;
  std::size_t corner_number(std::size_t s, std::size_t c) const;

  Mat<double, N, NV> vertices_;
  Mat<double, N, N + 1> base_;
  Mat<std::uint64_t, N, NS> perm_;
  Mat<std::uint64_t, N, N + 1> comb_;
  Mat<std::uint64_t, N + 1, NS> simplex_;  // corner numbers of each simplex
  Mat<std::uint64_t, N, NF> face_;
  Mat<std::uint64_t, N + 1, NS> fcfp_;
  Mat<std::uint64_t, N + 1, N + 1> fnbr_;
  VecMat::FixedVector<int, NF> faceDir_;  // the face's side, 0 inside

  // Per solve.
  Mat<double, M, NV> values_;
  VecMat::FixedVector<int, NF> faceSoln_;
  VecMat::FixedVector<std::uint64_t, NF> solnFace_;
  Mat<double, N, NF> soln_;
  Mat<int, N + 1, NS> facetSoln_;
  Mat<std::uint64_t, 2, NE> edges_;
  std::size_t nsoln_ = 0;
  std::size_t nedges_ = 0;
};

extern template class HyperCube<2, 1>;
extern template class HyperCube<3, 2>;
extern template class HyperCube<4, 3>;
