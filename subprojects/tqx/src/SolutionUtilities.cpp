/*
 * Helpers for stand-alone runs that share one layout: a state is stored cell by cell, n values per
 * cell, so unknown j of cell i sits at i * n + j. Two of them fill or unpack such a state, and
 * neither depends on the other having run. The derivative check evaluates the physics at one fixed
 * point: jet supplies the analytic matrices, difference quotients are subtracted from them column
 * by column, and the remainders, or their ratios, are gathered per step size, printed and
 * returned.
 */
#include "SolutionUtilities.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

// The caller owns u and x: u must have room for nCells * (nEq + nCst) values, x for nCells, and
// both state vectors need nEq + nCst entries. width is a divisor, so it must not be zero.
void smoothJumpSolution(double* u, double* x, unsigned long nCells, double xJump, double width,
                        const unsigned long& nEq, const unsigned long& nCst, const std::vector<double>& uLeft,
                        const std::vector<double>& uRight, std::string fileName) {
  const unsigned long n = nEq + nCst;
  // With uLeft 1 and uRight 3, a cell at xJump gets 1 + 2 * (0 + 1) / 2 = 2, and cells many widths
  // away approach 1 or 3.
  for (unsigned long j = 0; j < n; ++j)
    for (unsigned long i = 0; i < nCells; ++i)
      u[i * n + j] = uLeft[j] != uRight[j]
                         ? uLeft[j] + (uRight[j] - uLeft[j]) * (std::tanh((x[i] - xJump) / width) + 1) / 2
                         : uLeft[j];

  std::ifstream in(fileName);
  // A file that cannot be opened is no error: the smoothed jump stays, without a message.
  if (!in) return;
  // Read the whole profile before anything is replaced.
  std::vector<double> profile(nCells * n);
  for (unsigned long i = 0; i < nCells; ++i) {
    double position;
    in >> position;
    for (unsigned long j = 0; j < n; ++j) in >> profile[i * n + j];
    // A failed stream stays failed, so one test per cell covers the position and all n values.
    if (!in) {
      std::cerr << "smoothJumpSolution: the file \"" << fileName << "\" ends or holds something else than a number "
                << "at cell " << i << "; the smoothed jump is kept." << std::endl;
      return;
    }
  }
  std::copy(profile.begin(), profile.end(), u);
  std::cout << "Read file successfully" << std::endl;
}

void convertDctSolution(Discretization& d, std::vector<std::vector<double>>& solution, std::vector<double>& mesh) {
  const unsigned long n = d.unknownsPerCell(), N = d.cellCount();
  const unsigned long k = n + (d.withPressure ? 1 : 0) + (d.withVelocity ? 1 : 0);
  solution.assign(k, std::vector<double>(N, 0.0));
  for (unsigned long i = 0; i < N; ++i)
    for (unsigned long j = 0; j < n; ++j) solution[j][i] = d.u[i * n + j];
  unsigned long next = n;
  if (d.withPressure) {
    // A null p leaves the pressure vector at zero but keeps its place, so with n = 3 the velocity
    // is still vector 4.
    if (d.p) std::copy(d.p, d.p + N, solution[next].begin());
    ++next;
  }
  if (d.withVelocity) std::copy(d.v.begin(), d.v.begin() + N, solution[next].begin());
  mesh.assign(d.x.begin(), d.x.begin() + N);
}

namespace {

PhysicsDataHolder allocated(PhysicsTQX& physics, unsigned long nEq, unsigned long nCst) {
  PhysicsDataHolder h;
  h.allocate(nEq, nCst);
  physics.setConstantValues(h);
  return h;
}

// Subtracts from column c of the derivatives in h the central quotients of
// the functions at u0 -+ half of step along unknown c.
void subtractQuotients(PhysicsTQX& physics, PhysicsDataHolder& h, std::vector<double> u0, unsigned long c,
                       double step, double p, double v, unsigned long nEq, unsigned long nCst) {
  const unsigned long n = nEq + nCst;
  const double x = 0.0, t = 0.0;
  const unsigned long cell = 0;
  PhysicsDataHolder down = allocated(physics, nEq, nCst), up = allocated(physics, nEq, nCst);
  const double centre = u0[c];
  u0[c] = centre - step / 2;
  physics.setPDEAndCstFunctions(down, u0.data(), p, v, x, t, cell);
  u0[c] = centre + step / 2;
  physics.setPDEAndCstFunctions(up, u0.data(), p, v, x, t, cell);
  for (unsigned long r = 0; r < nEq; ++r) {
    h.DG[r * n + c] -= (up.G[r] - down.G[r]) / step;
    h.DF[r * n + c] -= (up.F[r] - down.F[r]) / step;
    h.DR[r * n + c] -= (up.R[r] - down.R[r]) / step;
  }
  for (unsigned long r = 0; r < nCst; ++r) h.DH[r * n + c] -= (up.H[r] - down.H[r]) / step;
}

// Each level becomes one Matlab row of size entries. With n = 3, row 1 and column 2 of a matrix
// give k = 5, which is Matlab column 6.
void printMatrix(const char* name, const std::vector<PhysicsDataHolder>& levels,
                 PhysicsDataHolder::Array PhysicsDataHolder::*matrix, unsigned long size) {
  std::cerr << name << "_err=[";
  for (const PhysicsDataHolder& level : levels) {
    const PhysicsDataHolder::Array& m = level.*matrix;
    for (unsigned long k = 0; k < size; ++k) std::cerr << m[k] << ' ';
    std::cerr << '\n';
  }
  std::cerr << "];\n";
}

}  // namespace

std::vector<PhysicsDataHolder> derivtest(PhysicsTQX& physics, const std::vector<double>& uA,
                                         const std::vector<double>& uB, const unsigned long& nEq,
                                         const unsigned long& nCst, bool order) {
  const unsigned long n = nEq + nCst;
  std::vector<double> a = uA, b = uB;
  // The length of uA decides: a shorter uB is filled up with zeros and a longer one is cut.
  b.resize(a.size(), 0.0);
  std::vector<double> h(a.size());
  for (std::size_t c = 0; c < a.size(); ++c) {
    h[c] = b[c] - a[c];
    // Equal entries: a step of 1 % of the entry around it.
    if (std::fabs(h[c]) < 1e-12) {
      // An entry of 2 in both states gets h = 0.02 and the ends 1.99 and 2.01, so the middle
      // remains 2.
      h[c] = 0.01 * a[c];
      a[c] -= h[c] / 2;
      b[c] += h[c] / 2;
    }
  }
  double p = 0.0, v = 0.0;
  // A single extra entry serves as both pressure and velocity; with none, both stay zero.
  if (b.size() == n + 1) {
    p = v = a[n];
  } else if (b.size() == n + 2) {
    p = a[n];
    v = a[n + 1];
  }

  std::vector<double> u0(n);
  // The centre is the same for every level and only the step shrinks: entries 1 and 3 give centre
  // 2 and steps 2, 1, down to 2 / 32.
  for (unsigned long c = 0; c < n; ++c) u0[c] = a[c] + h[c] / 2;
  const double x = 0.0, t = 0.0;
  const unsigned long cell = 0;

  std::vector<PhysicsDataHolder> levels;
  for (unsigned long j = 0; j < 6; ++j) {
    PhysicsDataHolder result;
    result.allocate(nEq, nCst);
    PhysicsDataHolder first = allocated(physics, nEq, nCst), second = allocated(physics, nEq, nCst);
    physics.jet(first, u0.data(), u0.data(), p, v, x, t, cell);
    physics.jet(second, u0.data(), u0.data(), p, v, x, t, cell);
    const double scale = std::ldexp(1.0, static_cast<int>(j));
    for (unsigned long c = 0; c < n; ++c) {
      subtractQuotients(physics, first, u0, c, h[c] / scale, p, v, nEq, nCst);
      if (order) subtractQuotients(physics, second, u0, c, h[c] / (2 * scale), p, v, nEq, nCst);
    }
    auto combine = [&](PhysicsDataHolder::Array PhysicsDataHolder::*matrix, unsigned long size) {
      for (unsigned long k = 0; k < size; ++k) {
        // The error of a central quotient falls with the square of the step, so e1 = 4e-4 and e2 =
        // 1e-4 give the expected 4. An e2 within 1e-12 of zero, as for a linear function, would
        // make the ratio mere round-off, so 4 is entered instead.
        const double e1 = (first.*matrix)[k], e2 = (second.*matrix)[k];
        (result.*matrix)[k] = !order ? e1 : std::fabs(e2) > 1e-12 ? e1 / e2 : 4.0;
      }
    };
    combine(&PhysicsDataHolder::DG, nEq * n);
    combine(&PhysicsDataHolder::DF, nEq * n);
    combine(&PhysicsDataHolder::DR, nEq * n);
    combine(&PhysicsDataHolder::DH, nCst * n);
    levels.push_back(std::move(result));
  }

  // std::cerr is shared by the whole process, so its format is saved here and put back after
  // printing.
  const auto flags = std::cerr.flags();
  const auto precision = std::cerr.precision(16);
  std::cerr << "%Printing the errors of the numerical derivatives evaluations to matlab\n";
  printMatrix("DG", levels, &PhysicsDataHolder::DG, nEq * n);
  printMatrix("DF", levels, &PhysicsDataHolder::DF, nEq * n);
  printMatrix("DR", levels, &PhysicsDataHolder::DR, nEq * n);
  printMatrix("DH", levels, &PhysicsDataHolder::DH, nCst * n);
  // The figure numbers start at 1 again for each matrix, so the pause lets the plots be seen
  // before the next matrix draws over them.
  for (const char* name : {"DG", "DF", "DR", "DH"})
    std::cerr << "for i=1:size(" << name << "_err, 2)\n"
              << "\tfigure(i);\n"
              << "\tplot((1:size(" << name << "_err, 1))'," << name << "_err(:,i),'bo-');\n"
              << "end\n"
              << "pause;\n";
  std::cerr.precision(precision);
  std::cerr.flags(flags);
  return levels;
}
