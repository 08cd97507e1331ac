#pragma once
// The Matlab form of a shock curve read back: its four header lines, the
// cumulative segment counts and one row per segment (both states, both
// speeds, the two eigenvalues at each state).
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace curves_test {

struct ShockMatlab {
  explicit ShockMatlab(std::string const& text) {
    std::istringstream is(text);
    std::string line;
    for (int i = 0; i < 4 && std::getline(is, line); ++i) header.push_back(line);
    std::getline(is, line);
    std::istringstream counts(line);
    for (std::size_t n; counts >> n;) cumulative.push_back(n);
    for (Row r; is >> r[0] >> r[1] >> r[2] >> r[3] >> r[4] >> r[5] >> r[6] >> r[7] >> r[8] >> r[9];)
      rows.push_back(r);
  }
  // x1 y1 x2 y2 s1 s2 and the eigenvalue pairs of the two states.
  using Row = std::array<double, 10>;
  std::vector<std::string> header;
  std::vector<std::size_t> cumulative;
  std::vector<Row> rows;
};

}  // namespace curves_test
