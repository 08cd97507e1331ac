#pragma once
// Tools for stand-alone drivers of the solver: an initial smoothed jump (or
// a profile read from a file), the discretisation's unknowns as one vector
// per unknown, and a check of a physics' derivatives against central
// difference quotients.

#include "Discretization.h"
#include "PhysicsDataHolder.h"
#include "PhysicsTQX.h"

#include <string>
#include <vector>

// u[i n + j] (n = nEq + nCst) = uLeft_j + (uRight_j - uLeft_j)(tanh((x_i - xJump)/width) + 1)/2,
// or uLeft_j where the states agree. Then, when fileName can be opened, the
// profile is read from it: per cell a position (not used) and the n values.
// A file that ends early or holds something else than numbers is reported
// and the smoothed jump is kept.
void smoothJumpSolution(double* u, double* x, unsigned long nCells, double xJump, double width,
                        const unsigned long& nEq, const unsigned long& nCst, const std::vector<double>& uLeft,
                        const std::vector<double>& uRight, std::string fileName);

// One vector per unknown of a cell (then the pressure and the velocity when
// the discretisation has them), one entry per cell; mesh the cell positions.
void convertDctSolution(Discretization& d, std::vector<std::vector<double>>& solution, std::vector<double>& mesh);

// Compares DG, DF, DR (equation rows) and DH (constraint rows) at the middle
// of uA and uB with central difference quotients of steps h / 2^j, levels
// j = 0 .. 5 (h = uB - uA, or 1 % of the entry where the two agree). The
// entries after the n unknowns are the pressure and velocity. Without order
// a level holds analytic minus difference quotient; with order the ratio of
// that error to the error at half the step (4 for a second-order quotient).
// The levels are printed on the error stream as Matlab matrices and returned.
std::vector<PhysicsDataHolder> derivtest(PhysicsTQX& physics, const std::vector<double>& uA,
                                         const std::vector<double>& uB, const unsigned long& nEq,
                                         const unsigned long& nCst, bool order);
