#pragma once
// Helpers of the wave-curve text tests: identities renamed by order of first
// occurrence, the "% WaveGroup" traces of a run, and two traces compared
// word by word with numbers within the six digits a file holds.
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace wavecurve_text {

// The text with every identity replaced by the order of its first
// occurrence: two texts that agree up to a renaming of identities agree.
inline std::string renamed(std::string const& text) {
  std::regex const id("0x[0-9a-f]+");
  std::map<std::string, int> names;
  std::string out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it) {
    out += text.substr(last, it->position() - last);
    auto const [entry, added] = names.emplace(it->str(), static_cast<int>(names.size()));
    out += "#" + std::to_string(entry->second);
    last = it->position() + it->length();
  }
  return out + text.substr(last);
}

// The "% WaveGroup" traces of a run's standard error.
inline std::string waveGroups(std::string const& err) {
  std::string out;
  bool in = false;
  std::istringstream is(err);
  for (std::string l; std::getline(is, l);) {
    if (l == "wave group:") in = true;
    else if (l.empty()) in = false;
    if (in) out += l + "\n";
  }
  return out;
}

// The script that makes the left and right wave curves at two states, saves
// them as "l" and "r" and solves the Riemann problem at a third, tracing
// its wave groups.
inline std::vector<std::string> madeRiemannProblem(std::string const& left, std::string const& right,
                                                   std::string const& at) {
  return {"Left Wave Curve at point: " + left, "Right Wave Curve at point: " + right,
          "Save Left Wave Curve to file: l",   "Save Right Wave Curve to file: r",
          "% WaveGroup",                       "Riemann Problem at point: " + at};
}

// The same words, the numbers within the last of six significant digits.
inline void expectSameWords(std::string const& expected, std::string const& actual) {
  std::istringstream a(expected), b(actual);
  std::string x, y;
  int words = 0;
  while (a >> x) {
    ASSERT_TRUE(b >> y) << words;
    ++words;
    char* end = nullptr;
    double const u = std::strtod(x.c_str(), &end);
    if (end == x.c_str() || (*end != '\0' && *end != ',')) {
      EXPECT_EQ(y, x) << words;
      continue;
    }
    EXPECT_NEAR(std::strtod(y.c_str(), nullptr), u, 1e-5 * (1 + std::fabs(u))) << words;
  }
  EXPECT_FALSE(b >> y);
}

}  // namespace wavecurve_text
