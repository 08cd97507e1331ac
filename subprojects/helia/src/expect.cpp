#include "expect.h"

#include <istream>
#include <vector>

std::istream& operator>>(std::istream& is, expect const& e) {
  std::string const& t = e.text();
  if (t.empty() || !is) return is;
  // Knuth-Morris-Pratt: the longest proper border of every prefix of t, so
  // that the input is read once and never pushed back.
  std::vector<std::size_t> border(t.size() + 1, 0);
  for (std::size_t i = 1, k = 0; i < t.size(); ++i) {
    while (k > 0 && t[i] != t[k]) k = border[k];
    if (t[i] == t[k]) ++k;
    border[i + 1] = k;
  }
  std::size_t matched = 0;
  std::streambuf* buf = is.rdbuf();
  for (;;) {
    int const c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      is.setstate(std::ios::eofbit | std::ios::failbit);
      return is;
    }
    char const ch = std::char_traits<char>::to_char_type(c);
    while (matched > 0 && ch != t[matched]) matched = border[matched];
    if (ch == t[matched]) ++matched;
    if (matched == t.size()) return is;
  }
}
