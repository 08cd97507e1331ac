/*
 * The constructor builds the tables of the simplicial cut once, on the unit cube, and they then
 * serve every cell. For each cell the caller writes the corner coordinates and calls solve, which
 * samples the corners, finds and refines one zero per face at most, and joins zeros on facets of a
 * common simplex into edges. Faces, facets and solutions refer to each other by index, so a face
 * shared by two simplices yields one solution that both use. The results stay in the object until
 * the next solve overwrites them.
 */
#include "riemann/contour/HyperCube.h"

#include <cassert>
#include <cmath>
#include <vector>

namespace {

// Tolerances, by role.
// The small systems of the cell solver count as singular when the
// determinant is below this fraction of the size of the matrix times the
// size of the right-hand side: the solution would lie far outside the face.
constexpr double SINGULAR_FRACTION = 1e-5;
// The Newton correction on a face ends when the sum of the magnitudes of the
// step in the face coordinates lambda falls below this.
constexpr double NEWTON_STEP_TOLERANCE = 1e-6;

}  // namespace

// The order matters: mkface reads the simplices that mkcube fills through mkperm, and mkflst reads
// the faces. All of it must run while vertices_ still holds the unit cube, before a caller writes
// a real cell.
template <std::size_t N, std::size_t M>
HyperCube<N, M>::HyperCube() {
  mkcube();
  mkface();
  mkflst();
}

template <std::size_t N, std::size_t M>
void HyperCube<N, M>::mkcube() {
  for (std::size_t v = 0; v < NV; ++v)
    for (std::size_t i = 0; i < N; ++i) vertices_(i, v) = static_cast<double>((v >> (N - 1 - i)) & 1u);
  // Column j: ones in its last j rows, a path from corner 0 to the far
  // corner that switches the last coordinate on first.
  for (std::size_t j = 0; j <= N; ++j)
    for (std::size_t r = 0; r < N; ++r) base_(r, j) = r + j >= N ? 1.0 : 0.0;
  mkperm();
}

// For N = 3 the list grows from 0 to 01, 10 and then to 012, 102, 021, 120, 201, 210. This order
// fixes the simplex numbers, and with them the numbering of faces, solutions and edges.
template <std::size_t N, std::size_t M>
void HyperCube<N, M>::mkperm() {
  // Each new index is first appended to every permutation so far, then
  // inserted at the positions i-1, ..., 0 in turn.
  std::vector<std::vector<std::uint64_t>> perms{{0}};
  for (std::uint64_t i = 1; i < N; ++i) {
    // The copy holds the permutations without i; inserting into the extended ones would put i in
    // twice.
    auto const old = perms;
    for (auto& p : perms) p.push_back(i);
    for (std::size_t b = i; b-- > 0;)
      for (auto p : old) {
        p.insert(p.begin() + static_cast<long>(b), i);
        perms.push_back(p);
      }
  }
  assert(perms.size() == NS);
  for (std::size_t s = 0; s < NS; ++s)
    for (std::size_t m = 0; m < N; ++m) perm_(m, s) = perms[s][m];
  for (std::size_t s = 0; s < NS; ++s)
    for (std::size_t c = 0; c <= N; ++c) simplex_(c, s) = corner_number(s, c);
}

// Applies permutation s to the rows of base column c and packs the resulting 0/1 coordinates into
// a corner number, first coordinate in the highest bit. For N = 2 permutation 01 gives the corners
// 0, 1, 3 and permutation 10 gives 0, 2, 3.
template <std::size_t N, std::size_t M>
std::size_t HyperCube<N, M>::corner_number(std::size_t s, std::size_t c) const {
  std::size_t v = 0;
  for (std::size_t m = 0; m < N; ++m)
    if (base_(perm_(m, s), c) != 0.0) v |= std::size_t(1) << (N - 1 - m);
  return v;
}

// Numbers the distinct faces in order of first appearance. For N = 2 the first simplex gives
// (0,1), (0,3), (1,3) and the second adds (0,2) and (2,3) but finds (0,3) again, which makes five.
template <std::size_t N, std::size_t M>
void HyperCube<N, M>::mkface() {
  // Combination k: the simplex corner positions 0..N without position N-k,
  // which lists the N-subsets in lexicographic order.
  for (std::size_t k = 0; k <= N; ++k) {
    std::size_t r = 0;
    for (std::size_t c = 0; c <= N; ++c)
      if (c != N - k) comb_(r++, k) = c;
  }
  // Any two different facets of a simplex count as neighbours; only the diagonal is zero.
  for (std::size_t j = 0; j <= N; ++j)
    for (std::size_t k = 0; k <= N; ++k) fnbr_(j, k) = j != k ? 1 : 0;
  std::size_t nf = 0;
  for (std::size_t s = 0; s < NS; ++s)
    for (std::size_t k = 0; k <= N; ++k) {
      VecMat::FixedVector<std::uint64_t, N> corners;
      for (std::size_t r = 0; r < N; ++r) corners[r] = simplex_(comb_(r, k), s);
      std::size_t f = 0;
      for (; f < nf; ++f) {
        bool same = true;
        // Comparing position by position is enough without sorting: along a simplex each corner
        // sets one more bit, so corner numbers rise and equal corner sets come in equal order.
        for (std::size_t r = 0; r < N && same; ++r) same = face_(r, f) == corners[r];
        if (same) break;
      }
      if (f == nf) {
        assert(nf < NF);
        for (std::size_t r = 0; r < N; ++r) face_(r, nf) = corners[r];
        ++nf;
      }
      fcfp_(k, s) = f;
    }
  assert(nf == NF);
}

// A face lies in a side of the cube when all its corners share a coordinate, so that coordinate
// sums to 0 or to N. The exact comparisons hold because unit-cube coordinates are exactly 0 or 1.
// For N = 2 face (0,1) has first coordinates 0, 0 and gets -1, while the diagonal (0,3) sums to 1
// on both axes and stays 0.
template <std::size_t N, std::size_t M>
void HyperCube<N, M>::mkflst() {
  for (std::size_t f = 0; f < NF; ++f) {
    faceDir_[f] = 0;
    for (std::size_t k = 0; k < N && faceDir_[f] == 0; ++k) {
      double sum = 0;
      for (std::size_t r = 0; r < N; ++r) sum += vertices_(k, face_(r, f));
      if (sum == 0.0) faceDir_[f] = -static_cast<int>(k + 1);
      if (sum == static_cast<double>(N)) faceDir_[f] = static_cast<int>(k + 1);
    }
  }
}

template <std::size_t N, std::size_t M>
std::size_t HyperCube<N, M>::n_boundary_faces() const {
  std::size_t count = 0;
  for (std::size_t f = 0; f < NF; ++f) count += faceDir_[f] != 0;
  return count;
}

template <std::size_t N, std::size_t M>
int HyperCube<N, M>::direction_of_face(std::size_t face) const {
  return faceDir_[face];
}

// Both sides of each singularity test have the same degree in the entries, so scaling a and b by a
// common factor does not change the outcome. The test uses >=, so a zero determinant is rejected
// even when b is zero, and no division by zero follows. On -1 x is left unwritten.
template <std::size_t N, std::size_t M>
int HyperCube<N, M>::solver(VecMat::FixedVector<double, M>& x, Mat<double, M, M> const& a,
                            VecMat::FixedVector<double, M> const& b) {
  using std::fabs;
  if constexpr (M == 1) {
    if (SINGULAR_FRACTION * fabs(b[0]) >= fabs(a(0, 0))) return -1;
    x[0] = b[0] / a(0, 0);
  } else if constexpr (M == 2) {
    double const det = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    double const size = fabs(a(0, 0)) + fabs(a(0, 1)) + fabs(a(1, 0)) + fabs(a(1, 1));
    if (SINGULAR_FRACTION * size * (fabs(b[0]) + fabs(b[1])) >= fabs(det)) return -1;
    x[0] = (a(1, 1) * b[0] - a(0, 1) * b[1]) / det;
    x[1] = (a(0, 0) * b[1] - a(1, 0) * b[0]) / det;
  } else {
    static_assert(M == 3);
    auto det3 = [](Mat<double, 3, 3> const& m) {
      return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(1, 0) * (m(0, 1) * m(2, 2) - m(0, 2) * m(2, 1)) +
             m(2, 0) * (m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1));
    };
    double const det = det3(a);
    double squares = 0;
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j) squares += a(i, j) * a(i, j);
    if (SINGULAR_FRACTION * squares * (fabs(b[0]) + fabs(b[1]) + fabs(b[2])) >= fabs(det)) return -1;
    // Cramer's rule: column c of a copy is replaced by b, and the ratio of determinants gives
    // x[c].
    for (std::size_t c = 0; c < 3; ++c) {
      Mat<double, 3, 3> ac = a;
      for (std::size_t r = 0; r < 3; ++r) ac(r, c) = b[r];
      x[c] = det3(ac) / det;
    }
  }
  return 0;
}

// The lambdas weight corners 1 to M of the face, and the first corner takes the rest, 1 - sum; the
// point is on the face when no weight is negative. The border counts as inside, and the negated
// comparison rejects NaN.
template <std::size_t N, std::size_t M>
bool HyperCube<N, M>::check(VecMat::FixedVector<double, M> const& lambda) const {
  double sum = 0;
  for (std::size_t b = 0; b < M; ++b) {
    if (!(lambda[b] >= 0)) return false;
    sum += lambda[b];
  }
  return sum <= 1;
}

// Starts at the face's first corner and adds lambda[b] times the edge to corner b + 1, in the
// cell's current coordinates. With corners (0,0) and (0,1) and lambda 0.25 the point is (0,0.25).
template <std::size_t N, std::size_t M>
void HyperCube<N, M>::afftrn(std::size_t face, VecMat::FixedVector<double, M> const& lambda,
                             VecMat::FixedVector<double, N>& p) const {
  std::size_t const w0 = face_(0, face);
  for (std::size_t i = 0; i < N; ++i) {
    double x = vertices_(i, w0);
    for (std::size_t b = 0; b < M; ++b) x += lambda[b] * (vertices_(i, face_(b + 1, face)) - vertices_(i, w0));
    p[i] = x;
  }
}

// On entry p must be the point that lambda describes, and the corner values must belong to the
// current cell.
template <std::size_t N, std::size_t M>
bool HyperCube<N, M>::refine(Jet<N, M> const& jet, std::size_t face, VecMat::FixedVector<double, M>& lambda,
                             VecMat::FixedVector<double, N>& p) const {
  using DVecN = VecMat::FixedVector<double, N>;
  using DVecM = VecMat::FixedVector<double, M>;
  if constexpr (N == 2) {
    // Bisection on the segment, at most six evaluations inside it.
    DVecN a, b;
    for (std::size_t i = 0; i < N; ++i) {
      a[i] = vertices_(i, face_(0, face));
      b[i] = vertices_(i, face_(1, face));
    }
    // The ends are corners of the cell: their values are those solve()
    // took at the corners.
    DVecM fa, fb, fp;
    for (std::size_t r = 0; r < M; ++r) {
      fa[r] = values_(r, face_(0, face));
      fb[r] = values_(r, face_(1, face));
    }
    // The first pass tests the affine zero, later passes the midpoint of the half that keeps the
    // sign change. For x^2 - 0.25 on [0,1] the affine zero 0.25 is negative, so a moves there and
    // p becomes 0.625, then 0.4375. An exact zero, or no strict sign change, ends the loop with p
    // where it was last evaluated.
    for (int it = 0; it < 6; ++it) {
      static_cast<Mapping<N, M> const&>(jet).evaluate(fp, p);
      if (fp[0] * fa[0] < 0) {
        b = p;
        fb = fp;
      } else if (fp[0] * fb[0] < 0) {
        a = p;
        fa = fp;
      } else {
        break;
      }
      for (std::size_t i = 0; i < N; ++i) p[i] = 0.5 * (a[i] + b[i]);
    }
    return true;
  } else {
    if (jet.max_order == 0) return true;
    // The columns of e are the face's edges from its first corner, so jac * e is the derivative
    // with respect to lambda, a square M x M system that keeps the Newton step within the face's
    // plane.
    Mat<double, N, M> e;
    std::size_t const w0 = face_(0, face);
    for (std::size_t b = 0; b < M; ++b)
      for (std::size_t i = 0; i < N; ++i) e(i, b) = vertices_(i, face_(b + 1, face)) - vertices_(i, w0);
    DVecM value, delta;
    typename Jet<N, M>::Jacobian jac;
    typename Jet<N, M>::Hessians hess;
    for (int step = 0; step < 3; ++step) {
      jet.evaluate(value, jac, hess, p, 1);
      Mat<double, M, M> const newton = jac * e;
      if (solver(delta, newton, value) != 0) return false;
      DVecM const previous = lambda;
      double size = 0;
      for (std::size_t b = 0; b < M; ++b) {
        lambda[b] -= delta[b];
        size += std::fabs(delta[b]);
      }
      // A step that leaves the face is undone. p has not been moved yet, so it still matches the
      // restored lambda, and the last point on the face is accepted.
      if (!check(lambda)) {
        lambda = previous;
        return true;
      }
      afftrn(face, lambda, p);
      if (size < NEWTON_STEP_TOLERANCE) return true;
    }
    return true;
  }
}

// The caller must have written the cell's corners. All corner values are taken first, because both
// the affine systems and the bisection read them.
template <std::size_t N, std::size_t M>
std::size_t HyperCube<N, M>::solve(Jet<N, M> const& jet, Jet<N, M> const* inside) {
  using DVecN = VecMat::FixedVector<double, N>;
  using DVecM = VecMat::FixedVector<double, M>;
  // Corner values.
  for (std::size_t v = 0; v < NV; ++v) {
    DVecN x;
    for (std::size_t i = 0; i < N; ++i) x[i] = vertices_(i, v);
    DVecM y;
    static_cast<Mapping<N, M> const&>(jet).evaluate(y, x);
    for (std::size_t r = 0; r < M; ++r) values_(r, v) = y[r];
  }
  // The affine zero of every face.
  nsoln_ = 0;
  for (std::size_t f = 0; f < NF; ++f) {
    faceSoln_[f] = -1;
    std::size_t const w0 = face_(0, f);
    Mat<double, M, M> a;
    DVecM rhs, lambda;
    // Sets up F(w0) + sum of lambda[b] (F(w_b+1) - F(w0)) = 0. With M = 1 and corner values -1 and
    // 3 this is 4 lambda = 1, so the zero lies a quarter of the way along.
    for (std::size_t r = 0; r < M; ++r) {
      rhs[r] = -values_(r, w0);
      for (std::size_t b = 0; b < M; ++b) a(r, b) = values_(r, face_(b + 1, f)) - values_(r, w0);
    }
    // The singular case is tested first because lambda then holds no solution.
    if (solver(lambda, a, rhs) != 0 || !check(lambda)) continue;
    faceSoln_[f] = static_cast<int>(nsoln_);
    solnFace_[nsoln_] = f;
    DVecN p;
    afftrn(f, lambda, p);
    DVecN const affine = p;
    // A face whose refinement fails keeps its affine point, never a column
    // left over from another cell.
    if (!refine(faceDir_[f] == 0 && inside ? *inside : jet, f, lambda, p)) p = affine;
    for (std::size_t i = 0; i < N; ++i) soln_(i, nsoln_) = p[i];
    ++nsoln_;
  }
  // Solutions by facet, then edges between every two solution facets of a
  // simplex.
  nedges_ = 0;
  for (std::size_t s = 0; s < NS; ++s)
    for (std::size_t k = 0; k <= N; ++k) facetSoln_(k, s) = faceSoln_[fcfp_(k, s)];
  // A simplex with two solved facets gives one edge, and one with three gives three. The edges
  // store solution indices, so segments from adjacent simplices meet at the same column of soln_.
  for (std::size_t s = 0; s < NS; ++s)
    for (std::size_t j = 0; j < N; ++j)
      for (std::size_t k = j + 1; k <= N; ++k)
        if (fnbr_(j, k) && facetSoln_(j, s) >= 0 && facetSoln_(k, s) >= 0 && nedges_ < NE) {
          edges_(0, nedges_) = static_cast<std::uint64_t>(facetSoln_(j, s));
          edges_(1, nedges_) = static_cast<std::uint64_t>(facetSoln_(k, s));
          ++nedges_;
        }
  return nsoln_;
}

// Only the first n_solutions() columns belong to the current cell; later ones are not cleared
// between solves.
template <std::size_t N, std::size_t M>
auto HyperCube<N, M>::solutions() const -> Mat<double, N, NF> {
  return nsoln_ == 0 ? Mat<double, N, NF>() : soln_;
}

template <std::size_t N, std::size_t M>
VecMat::FixedVector<std::uint64_t, HyperCube<N, M>::NF> HyperCube<N, M>::solution_faces() const {
  return nsoln_ == 0 ? VecMat::FixedVector<std::uint64_t, NF>() : solnFace_;
}

template <std::size_t N, std::size_t M>
auto HyperCube<N, M>::solution_edges() const -> Mat<std::uint64_t, 2, NE> {
  return nedges_ == 0 ? Mat<std::uint64_t, 2, NE>() : edges_;
}

// These match the extern declarations in the header. Another dimension also needs its face count
// in n_faces and a solver branch for its M.
template class HyperCube<2, 1>;
template class HyperCube<3, 2>;
template class HyperCube<4, 3>;
