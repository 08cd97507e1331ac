#pragma once
// The pairs of a saved classified extension, checked against the
// mathematics of an extension: each pair (U, V) is joined by a shock,
// F(V) - F(U) = s (G(V) - G(U)), and s is the characteristic speed of the
// family at the state whose sign is '0'.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "numerics/basics/EigenProblem.h"
#include "numerics/conslaw/ConsLaw.h"

namespace extensionpairs {

using V2 = VecMat::FixedVector<double, 2>;
using VecMat::makeVector;

// Every pair of an extension file: its shock satisfies Rankine-Hugoniot,
// and its speed is the characteristic speed at the state whose sign is '0'.
inline std::size_t check(ConsLaw<2> const& law, std::string const& text, std::string const& name) {
  std::istringstream is(text);
  std::string line;
  std::size_t count = 0;
  while (std::getline(is, line)) {
    if (line.empty() || line[0] == '#' || line.find('\t') == std::string::npos) continue;
    std::istringstream ls(line);
    double c[4], s;
    std::string type, signs;
    ls >> c[0] >> c[1] >> c[2] >> c[3] >> s >> type >> signs;
    if (!ls) continue;
    V2 const U = makeVector(c[0], c[1]), V = makeVector(c[2], c[3]);
    ConsLaw<2>::DVec GU, FU, GV, FV;
    ConsLaw<2>::DMat DGU, DFU, DGV, DFV;
    ConsLaw<2>::Hessians h1, h2;
    law.evaluate(GU, DGU, h1, FU, DFU, h2, U, 1);
    law.evaluate(GV, DGV, h1, FV, DFV, h2, V, 1);
    for (std::size_t k = 0; k < 2; ++k)
      EXPECT_NEAR(FV[k] - FU[k], s * (GV[k] - GU[k]), 2e-4) << name << ": " << line;
    std::size_t const zero = signs.find('0');
    if (zero == std::string::npos || zero > 3) continue;
    Eigenvalue ev;
    Family const family = zero % 2 == 0 ? Family::Slow : Family::Fast;
    if (zero < 2) EigenProblem<2>().find_eigenvalue(DFU, DGU, family, ev);
    else EigenProblem<2>().find_eigenvalue(DFV, DGV, family, ev);
    EXPECT_NEAR(s, ev.real, 2e-3) << name << ": " << line;
    ++count;
  }
  return count;
}

}  // namespace extensionpairs
