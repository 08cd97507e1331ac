#pragma once
// The one-home rules: each mechanism of the program has one home, and code
// elsewhere uses it instead of doing the thing by hand.
//
//   rule            the thing                         its home
//   error-lines     a literal "ERROR:" / "WARNING:"   helia ErrorLines.h, .cpp
//   debug-channels  a channel named by a literal      the *Channels.h constants
//                                                     (helia Debug.h, .cpp)
//   stream-buffers  a stream buffer swapped, rdbuf(x) helia IO.h, .cpp (relays,
//                                                     StreamRedirect)
//   saved-files     a file opened to be written       helia SaveFile.h, .cpp
//   openmp          an OpenMP pragma                  helia ParallelLoop.h, .cpp
//   test-includes   an include with "../" in tests    tests/support and the
//                                                     libraries' include paths
//   quotient-checks a hand-rolled difference quotient tests/support/
//                   in a test's assertion             DifferenceQuotients.h
//
// Each rule looks at the C++ files (.h, .hpp, .cpp, .cc) below the folders
// of its scope, with comments left out; rules about code leave the texts of
// string literals out too (a script written by the program may well say
// "fopen"), the error-line rule looks at those texts only. Every match in a
// file that is neither the rule's home nor one of its listed exceptions is
// a fault. The exceptions are few, each with its reason; an exception that
// no longer matches anything is itself reported (staleExceptions), so that
// the table stays as short as the tree allows.
//
// What each rule counts, and why its scope is what it is:
//
// - error-lines: a string literal whose text begins a line with the marker
//   (at its start, or after "\n"), in the program's code (src, models,
//   subprojects, bench, fuzz). The marker is spelled once, in ErrorLines.h:
//   a text shown elsewhere (a dialog's message line) is composed from
//   ErrorLines::ERROR_MARKER. The expectations of tests are outside the
//   scope: they must spell what they expect.
// - debug-channels: a call of Debug::debugging, args, add, remove,
//   printAddLine or printRemoveLine whose channel argument (the second one
//   of the print functions) is a string literal, or a constant that the
//   file itself defines by a literal (const ... NAME = "..."), in the
//   program's code. A constant set from a *Channels.h constant is fine.
//   The tests of the Debug class itself name channels of their own and are
//   outside the scope.
// - stream-buffers: rdbuf with an argument, in the program's code and in the
//   tests (their captures go through tests/support/StreamCapture.h, which is
//   built on IO::StreamRedirect).
// - saved-files: an std::ofstream or std::fstream (also wide or basic_),
//   fopen or freopen with a mode that writes ("w", "a" or "+"), POSIX open
//   with O_CREAT or O_TRUNC, creat, in src, models and subprojects. The logs,
//   scratch files and planted trees of tests and benchmarks are no file a
//   user saves and are outside the scope.
// - openmp: "#pragma omp" or _Pragma("omp ...") in the program's code. Tests
//   are outside the scope: the tests of thread safety start a team of their
//   own on purpose, where the helper would run the loop on the calling
//   thread on a busy machine and the race the test provokes would not occur.
// - test-includes: an #include whose name contains "../", in tests.
// - quotient-checks: in tests, a central quotient "/ (2 * h)" (or
//   "/ (h * 2)", "/ 2 / h", also with 2.0) inside a gtest assertion
//   (EXPECT_... or ASSERT_... up to the end of its statement), where h is a
//   step: the name h is added to and subtracted from a coordinate ("+ h",
//   "+= h" and "- h", "-= h") in that statement or in the lines just before
//   it. The step condition tells the quotient from the quadratic formula
//   (-b + r) / (2 * a); a quotient used to compute something (a Newton
//   step, a tangent) rather than to check a derivative is no check.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace onehome {

// A source file in three views of the same length (offsets and line numbers
// agree): its text, its code (comments blanked) and its bare code (comments
// and the texts of string and character literals blanked, the quotes kept),
// with the string literals it holds.
struct Source {
  struct Literal {
    std::size_t offset;  // of its opening quote
    std::string text;    // as written, escapes included
  };
  std::string file;  // relative to the tree, with "/"
  std::string text, code, bare;
  std::vector<Literal> literals;
  std::vector<std::size_t> starts;  // the offset of each line

  // The line (from 1) of an offset.
  int lineOf(std::size_t offset) const {
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
  }
};

inline Source read(std::string file, std::string const& text) {
  Source s{std::move(file), text, text, text, {}, {0}};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') s.starts.push_back(i + 1);
  auto blank = [](std::string& t, std::size_t i) {
    if (t[i] != '\n') t[i] = ' ';
  };
  std::size_t const n = text.size();
  std::size_t i = 0;
  while (i < n) {
    char const c = text[i];
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {  // a line comment
      for (; i < n && text[i] != '\n'; ++i) blank(s.code, i), blank(s.bare, i);
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {  // a block comment
      std::size_t const close = text.find("*/", i + 2);
      std::size_t const end = close == std::string::npos ? n : close + 2;
      for (; i < end; ++i) blank(s.code, i), blank(s.bare, i);
    } else if (c == '"' && i > 0 && text[i - 1] == 'R') {  // a raw string R"d( ... )d"
      std::size_t const open = text.find('(', i);
      if (open == std::string::npos) break;
      std::string const close = ")" + text.substr(i + 1, open - i - 1) + "\"";
      std::size_t const end = text.find(close, open);
      std::size_t const stop = end == std::string::npos ? n : end + close.size();
      s.literals.push_back({i, text.substr(open + 1, (end == std::string::npos ? n : end) - open - 1)});
      for (std::size_t k = i + 1; k + 1 < stop; ++k) blank(s.bare, k);
      i = stop;
    } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
      // A string or character literal (a quote after a digit separates
      // digits: 1'000).
      std::size_t k = i + 1;
      for (; k < n && text[k] != c && text[k] != '\n'; ++k)
        if (text[k] == '\\') ++k;
      if (c == '"') s.literals.push_back({i, text.substr(i + 1, std::min(k, n) - i - 1)});
      for (std::size_t j = i + 1; j < k && j < n; ++j) blank(s.bare, j);
      i = k + 1;
    } else {
      ++i;
    }
  }
  return s;
}

// A match of a rule: the line and what was found there.
struct Match {
  int line;
  std::string what;
};

struct Exception {
  std::string file;    // relative to the tree
  std::string reason;  // why it may
};

struct Rule {
  std::string name;
  std::string thing;                         // what the rule forbids, for the fault line
  std::vector<std::string> scope;            // top folders of the tree
  std::vector<std::string> homes;            // the files of the home ("*name": those named so)
  std::vector<Exception> exceptions;         // the few others that may
  std::function<std::vector<Match>(Source const&)> find;
};

// Calls f(begin, line, match) for every match of the regular expression in
// the lines of the view that hold `key` (a plain text every match contains:
// the expression runs on few lines); `begin` is the offset of the line. "^"
// is the start of a line.
template <class F>
void eachMatch(std::string const& view, char const* key, std::regex const& re, F&& f) {
  std::size_t done = 0;  // the end of the lines searched
  for (std::size_t at = view.find(key); at != std::string::npos; at = view.find(key, std::max(at + 1, done))) {
    std::size_t const begin = view.rfind('\n', at) == std::string::npos ? 0 : view.rfind('\n', at) + 1;
    std::size_t const end = std::min(view.find('\n', at), view.size());
    if (begin < done) continue;
    done = end;
    std::string const line = view.substr(begin, end - begin);
    for (std::sregex_iterator it(line.begin(), line.end(), re), stop; it != stop; ++it) f(begin, line, *it);
  }
}

// The matches, each named by its line without the indentation.
inline std::vector<Match> matches(Source const& s, std::string const& view, char const* key, std::regex const& re) {
  std::vector<Match> out;
  eachMatch(view, key, re, [&](std::size_t begin, std::string const& line, std::smatch const&) {
    out.push_back({s.lineOf(begin), line.substr(std::min(line.find_first_not_of(" \t"), line.size()))});
  });
  return out;
}

// The offsets where the matches end.
inline std::vector<std::size_t> offsets(std::string const& view, char const* key, std::regex const& re) {
  std::vector<std::size_t> out;
  eachMatch(view, key, re, [&](std::size_t begin, std::string const&, std::smatch const& m) {
    out.push_back(begin + static_cast<std::size_t>(m.position() + m.length()));
  });
  return out;
}

// The end of the statement that starts at an offset: the first of `stops`
// outside brackets, or the bracket that closes around it (or the end of the
// text). With "," it ends an argument.
inline std::size_t statementEnd(std::string const& bare, std::size_t from, char const* stops = ";") {
  int depth = 0;
  for (std::size_t i = from; i < bare.size(); ++i) {
    char const c = bare[i];
    if (depth == 0 && std::strchr(stops, c)) return i;
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && --depth < 0) return i;
  }
  return bare.size();
}

// --- the matches of each rule ---------------------------------------------

inline std::vector<Match> markerLines(Source const& s) {
  std::vector<Match> out;
  auto const startsLine = [](std::string const& text, char const* marker) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1))
      if (at == 0 || (at >= 2 && text.compare(at - 2, 2, "\\n") == 0)) return true;
    return false;
  };
  for (Source::Literal const& l : s.literals)
    if (startsLine(l.text, "ERROR:") || startsLine(l.text, "WARNING:"))
      out.push_back({s.lineOf(l.offset), "\"" + l.text + "\""});
  return out;
}

// The literal that opens at an offset (none: end()).
inline std::vector<Source::Literal>::const_iterator literalAt(Source const& s, std::size_t offset) {
  return std::find_if(s.literals.begin(), s.literals.end(), [&](Source::Literal const& l) { return l.offset == offset; });
}

// The first offset from `from` that is no blank.
inline std::size_t nextWord(std::string const& view, std::size_t from) {
  return std::min(view.find_first_not_of(" \t\r\n", from), view.size());
}

inline std::vector<Match> literalChannels(Source const& s) {
  // The call's name on its line, its argument possibly on the next one; the
  // channel is the first argument, the second of the two print functions.
  static std::regex const call(R"(\bDebug\s*::\s*(debugging|args|add|remove|printAddLine|printRemoveLine)\s*\()");
  static std::regex const wrapped(R"(^std\s*::\s*string\s*[({])");
  static std::regex const name(R"(^[A-Za-z_]\w*\s*[,)])");
  std::vector<Match> out;
  std::set<std::string> defined;  // names reported already
  std::vector<std::pair<std::size_t, bool>> calls;  // after "(", whether a print function
  eachMatch(s.bare, "Debug", call, [&](std::size_t begin, std::string const&, std::smatch const& c) {
    calls.emplace_back(begin + static_cast<std::size_t>(c.position() + c.length()), c[1].str().rfind("print", 0) == 0);
  });
  for (auto const& [open, print] : calls) {
    std::size_t at = nextWord(s.bare, open);
    if (print) {
      std::size_t const comma = statementEnd(s.bare, open, ",;");
      if (comma >= s.bare.size() || s.bare[comma] != ',') continue;
      at = nextWord(s.bare, comma + 1);
    }
    std::smatch m;
    std::string const next = s.bare.substr(at, 80);
    if (std::regex_search(next, m, wrapped)) at = nextWord(s.bare, at + static_cast<std::size_t>(m.length()));
    if (auto const l = literalAt(s, at); l != s.literals.end()) {
      out.push_back({s.lineOf(at), "Debug::...(\"" + l->text + "\")"});
      continue;
    }
    // A constant of the file's own that a literal defines.
    std::string const rest = s.bare.substr(at, 80);
    if (!std::regex_search(rest, m, name)) continue;
    std::string const word = rest.substr(0, rest.find_first_of(" \t\n,)"));
    std::regex const definition("\\bconst(expr)?\\b[^;\\n]*\\b" + word + "\\s*(=|\\{)\\s*\"");
    std::smatch d;
    if (defined.count(word) || !std::regex_search(s.bare, d, definition)) continue;
    defined.insert(word);
    std::size_t const quote = static_cast<std::size_t>(d.position() + d.length() - 1);
    auto const l = literalAt(s, quote);
    out.push_back({s.lineOf(quote), word + " = \"" + (l == s.literals.end() ? "" : l->text) + "\""});
  }
  std::sort(out.begin(), out.end(), [](Match const& x, Match const& y) { return x.line < y.line; });
  return out;
}

inline std::vector<Match> bufferSwaps(Source const& s) {
  static std::regex const swap(R"(\brdbuf\s*\(\s*[^)\s])");
  return matches(s, s.bare, "rdbuf", swap);
}

// The bare view without the lines of the preprocessor (#include <fstream>
// names no stream).
inline std::string withoutDirectives(std::string bare) {
  for (std::size_t begin = 0; begin < bare.size();) {
    std::size_t const end = std::min(bare.find('\n', begin), bare.size());
    std::size_t const first = bare.find_first_not_of(" \t", begin);
    if (first < end && bare[first] == '#') std::fill(bare.begin() + static_cast<long>(first), bare.begin() + static_cast<long>(end), ' ');
    begin = end + 1;
  }
  return bare;
}

inline std::vector<Match> fileWrites(Source const& s) {
  std::string const bare = withoutDirectives(s.bare);
  static std::regex const stream(R"(\b(std\s*::\s*)?(basic_ofstream|basic_fstream|w?ofstream|w?fstream)\b)");
  std::vector<Match> out = matches(s, bare, "fstream", stream);
  // fopen / freopen: the mode is the second argument; a mode that is no
  // literal may write.
  static std::regex const fopen(R"(\b(fopen|freopen)\s*\()");
  for (std::size_t const from : offsets(bare, "open", fopen)) {
    std::size_t const comma = statementEnd(bare, from, ",;");
    auto const l = comma < bare.size() && bare[comma] == ',' ? literalAt(s, nextWord(bare, comma + 1)) : s.literals.end();
    if (l == s.literals.end() || l->text.find_first_of("wa+") != std::string::npos)
      out.push_back({s.lineOf(from), "fopen(..., " + (l == s.literals.end() ? std::string("a mode") : "\"" + l->text + "\"") + ")"});
  }
  // POSIX open that makes or empties a file; creat.
  static std::regex const open(R"((^|[^\w.>])(::)?\s*open\s*\()");
  for (std::size_t const from : offsets(bare, "open", open)) {
    std::string const args = bare.substr(from, statementEnd(bare, from) - from);
    if (args.find("O_CREAT") != std::string::npos || args.find("O_TRUNC") != std::string::npos)
      out.push_back({s.lineOf(from), "open(..., O_CREAT or O_TRUNC)"});
  }
  static std::regex const creat(R"(\bcreat\s*\()");
  for (Match const& m : matches(s, bare, "creat", creat)) out.push_back(m);
  std::stable_sort(out.begin(), out.end(), [](Match const& a, Match const& b) { return a.line < b.line; });
  return out;
}

inline std::vector<Match> ompPragmas(Source const& s) {
  static std::regex const pragma(R"(^[ \t]*#[ \t]*pragma[ \t]+omp\b)");
  static std::regex const operatorForm(R"(_Pragma\s*\(\s*"\s*omp\b)");
  std::vector<Match> out = matches(s, s.bare, "pragma", pragma);
  for (Match const& m : matches(s, s.code, "_Pragma", operatorForm)) out.push_back(m);
  return out;
}

// An include line is found in the bare view (an include written in a
// literal is none) and read in the code view.
inline std::vector<Match> upwardIncludes(Source const& s) {
  static std::regex const include(R"(^[ \t]*#[ \t]*include\b)");
  static std::regex const climbs(R"(^[ \t]*["<][^">]*\.\./)");
  std::vector<Match> out;
  for (std::size_t const at : offsets(s.bare, "include", include)) {
    std::size_t const end = std::min(s.code.find('\n', at), s.code.size());
    std::string const name = s.code.substr(at, end - at);
    if (std::regex_search(name, climbs)) out.push_back({s.lineOf(at), "#include" + name});
  }
  return out;
}

inline std::vector<Match> quotientChecks(Source const& s) {
  // How many lines before an assertion its quotient's step may be set.
  constexpr int stepLines = 10;
  static std::regex const assertion(R"(\b(EXPECT|ASSERT)_[A-Z0-9_]+\s*\()");
  static std::regex const quotient(
      R"(/\s*\(\s*2(\.0*)?\s*\*\s*([A-Za-z_]\w*)\s*\)|/\s*\(\s*([A-Za-z_]\w*)\s*\*\s*2(\.0*)?\s*\)|/\s*2(\.0*)?\s*/\s*([A-Za-z_]\w*)\b)");
  std::vector<Match> out;
  std::set<int> lines;
  for (char const* key : {"EXPECT_", "ASSERT_"})
    for (std::size_t const open : offsets(s.bare, key, assertion)) {
      std::size_t const to = statementEnd(s.bare, open);
      std::string const statement = s.bare.substr(open, to - open);
      if (statement.find('2') == std::string::npos) continue;
      // The statement with the lines before it.
      std::size_t begin = s.starts[static_cast<std::size_t>(std::max(0, s.lineOf(open) - 1 - stepLines))];
      std::string const context = s.bare.substr(begin, to - begin);
      for (std::sregex_iterator q(statement.begin(), statement.end(), quotient), end; q != end; ++q) {
        std::string const h = (*q)[2].matched ? (*q)[2].str() : (*q)[3].matched ? (*q)[3].str() : (*q)[6].str();
        std::regex const plus("\\+=?\\s*" + h + "\\b"), minus("-=?\\s*" + h + "\\b");
        if (!std::regex_search(context, plus) || !std::regex_search(context, minus)) continue;
        int const line = s.lineOf(open + static_cast<std::size_t>(q->position()));
        if (lines.insert(line).second) out.push_back({line, q->str()});
      }
    }
  std::sort(out.begin(), out.end(), [](Match const& a, Match const& b) { return a.line < b.line; });
  return out;
}

// --- the rules ------------------------------------------------------------

inline std::vector<Rule> const& rules() {
  std::vector<std::string> const program = {"src", "models", "subprojects", "bench", "fuzz"};
  static std::vector<Rule> const table = {
      {"error-lines",
       "an error or warning line written by hand (ErrorLines)",
       program,
       {"subprojects/helia/src/ErrorLines.h", "subprojects/helia/src/ErrorLines.cpp"},
       {},
       markerLines},
      {"debug-channels",
       "a debug channel named by a literal (a constant of the folder's *Channels.h)",
       program,
       {"subprojects/helia/src/Debug.h", "subprojects/helia/src/Debug.cpp", "*Channels.h"},
       {},
       literalChannels},
      {"stream-buffers",
       "a stream buffer swapped by hand (IO::StreamRedirect, IO::RelayGuard)",
       {"src", "models", "subprojects", "bench", "fuzz", "tests"},
       {"subprojects/helia/src/IO.h", "subprojects/helia/src/IO.cpp"},
       {{"tests/helia/StreamTest.cpp", "tests the relay layer itself: a buffer put by hand checks that a guard "
                                       "leaves a stream alone that no longer writes through it"}},
       bufferSwaps},
      {"saved-files",
       "a file written outside SaveFile",
       {"src", "models", "subprojects"},
       {"subprojects/helia/src/SaveFile.h", "subprojects/helia/src/SaveFile.cpp"},
       {{"src/app/IOFileHandler.h", "the \"output\" and \"error capture\" files: standard output and error "
                                    "redirected into a file that the run writes as it goes, not a file saved whole"},
        {"src/app/IOFileHandler.cpp", "the same"}},
       fileWrites},
      {"openmp",
       "an OpenMP region outside ParallelLoop",
       program,
       {"subprojects/helia/src/ParallelLoop.h", "subprojects/helia/src/ParallelLoop.cpp"},
       {{"bench/parallel/SpeedRatiosBench.cpp", "measures what a bare team costs, the figure that "
                                                "ParallelLoop::serialBelowNs rests on"}},
       ompPragmas},
      {"test-includes",
       "an include of a test that climbs with \"../\"",
       {"tests"},
       {},
       {},
       upwardIncludes},
      {"quotient-checks",
       "a difference quotient of a test's own (quotients::agree, jacobianAgrees)",
       {"tests"},
       {"tests/support/DifferenceQuotients.h"},
       {{"tests/transitionalmap/TransitionalMapUnitTest.cpp",
         "the fan speed's quotient vanishes at its peak to 1e-6 of the peak: the shared bound, with the third "
         "derivatives there (up to 3e3 times the peak for r = 29), would be wider"}},
       quotientChecks},
  };
  return table;
}

// The C++ files below the scope's folders of the tree, relative to it, in
// order.
inline std::vector<std::string> sources(std::filesystem::path const& root, std::vector<std::string> const& scope) {
  static std::set<std::string> const extensions = {".h", ".hpp", ".cpp", ".cc"};
  std::vector<std::string> out;
  for (std::string const& top : scope) {
    if (!std::filesystem::is_directory(root / top)) continue;
    for (auto const& e : std::filesystem::recursive_directory_iterator(root / top))
      if (e.is_regular_file() && extensions.count(e.path().extension().string()))
        out.push_back(std::filesystem::relative(e.path(), root).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline std::string readText(std::filesystem::path const& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What each rule of the table finds in the files of the tree: per rule, the
// files with their matches. Each file is read once.
using Findings = std::vector<std::vector<std::pair<std::string, std::vector<Match>>>>;

inline Findings findings(std::filesystem::path const& root, std::vector<Rule> const& table) {
  std::set<std::string> tops;
  for (Rule const& rule : table) tops.insert(rule.scope.begin(), rule.scope.end());
  Findings out(table.size());
  for (std::string const& file : sources(root, {tops.begin(), tops.end()})) {
    std::string const top = file.substr(0, file.find('/'));
    Source const source = read(file, readText(root / file));
    for (std::size_t r = 0; r < table.size(); ++r) {
      if (!std::count(table[r].scope.begin(), table[r].scope.end(), top)) continue;
      std::vector<Match> m = table[r].find(source);
      if (!m.empty()) out[r].emplace_back(file, std::move(m));
    }
  }
  return out;
}

// A home "*name" is every file whose name ends so.
inline bool isHome(std::string const& home, std::string const& file) {
  if (home.rfind('*', 0) != 0) return home == file;
  return file.size() >= home.size() - 1 && file.compare(file.size() - (home.size() - 1), std::string::npos, home, 1) == 0;
}

inline bool allowed(Rule const& rule, std::string const& file) {
  return std::any_of(rule.homes.begin(), rule.homes.end(), [&](std::string const& h) { return isHome(h, file); }) ||
         std::any_of(rule.exceptions.begin(), rule.exceptions.end(),
                     [&](Exception const& e) { return e.file == file; });
}

// Every fault of the tree against the rules, one line each: "file:line:
// rule: thing: what was found" (none: every mechanism is used from its home).
inline std::vector<std::string> check(Findings const& all, std::vector<Rule> const& table = rules()) {
  std::vector<std::string> faults;
  for (std::size_t r = 0; r < table.size(); ++r)
    for (auto const& [file, ms] : all[r]) {
      if (allowed(table[r], file)) continue;
      for (Match const& m : ms)
        faults.push_back(file + ":" + std::to_string(m.line) + ": " + table[r].name + ": " + table[r].thing + ": " +
                         m.what);
    }
  return faults;
}

// The exceptions of the table that the tree no longer needs (their file is
// gone, or the rule finds nothing in it), one line each.
inline std::vector<std::string> staleExceptions(Findings const& all, std::vector<Rule> const& table = rules()) {
  std::vector<std::string> stale;
  for (std::size_t r = 0; r < table.size(); ++r)
    for (Exception const& e : table[r].exceptions)
      if (std::none_of(all[r].begin(), all[r].end(), [&](auto const& h) { return h.first == e.file; }))
        stale.push_back(table[r].name + ": " + e.file + " needs no exception");
  return stale;
}

// The same, for a tree read now.
inline std::vector<std::string> check(std::filesystem::path const& root, std::vector<Rule> const& table = rules()) {
  return check(findings(root, table), table);
}
inline std::vector<std::string> staleExceptions(std::filesystem::path const& root,
                                                std::vector<Rule> const& table = rules()) {
  return staleExceptions(findings(root, table), table);
}

}  // namespace onehome
