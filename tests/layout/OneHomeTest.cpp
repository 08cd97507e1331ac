// The one-home rules hold for the source tree: error lines, debug channels,
// stream redirections, saved files, OpenMP regions, the includes of tests
// and the derivative checks of tests each go through their one home, with
// the few listed exceptions, none of them stale. The check itself finds a
// violation of each rule planted in a small tree of its own, and leaves
// alone what each rule does not count (comments, literals in the code of a
// rule about code, the home, the folders outside the scope).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OneHomeRules.h"
#include "TestFiles.h"

namespace {

std::string faultLines(std::vector<std::string> const& lines) {
  std::string text;
  for (std::string const& l : lines) text += l + "\n";
  return text;
}

TEST(OneHome, TheTreeUsesEachMechanismFromItsHome) {
  std::filesystem::path const root = ZUL_SOURCE_DIR;
  ASSERT_TRUE(std::filesystem::is_regular_file(root / "subprojects/helia/src/ErrorLines.h"));
  onehome::Findings const found = onehome::findings(root, onehome::rules());
  std::vector<std::string> const faults = onehome::check(found);
  EXPECT_TRUE(faults.empty()) << faultLines(faults);
  std::vector<std::string> const stale = onehome::staleExceptions(found);
  EXPECT_TRUE(stale.empty()) << faultLines(stale);
  // Every home exists: a rule whose home moved would pass by finding nothing.
  for (onehome::Rule const& rule : onehome::rules())
    for (std::string const& home : rule.homes)
      if (home.front() != '*') {
        EXPECT_TRUE(std::filesystem::is_regular_file(root / home)) << rule.name << ": " << home;
      }
}

// A planted file, and the faults the check reports for it: "line: rule" each.
struct Plant {
  char const* file;
  char const* text;
  std::vector<std::string> faults;
};

class OneHomeCheck : public runfiles::TestFolder {
protected:
  // The faults of a tree holding the one file, as "file:line: rule".
  std::vector<std::string> faultsOf(Plant const& p) {
    std::filesystem::create_directories((dir_ / p.file).parent_path());
    runfiles::writeFile(dir_ / p.file, p.text);
    std::vector<std::string> out;
    for (std::string const& f : onehome::check(dir_)) {
      std::size_t const rule = f.find(": ");
      out.push_back(f.substr(0, f.find(':', rule + 2)));
    }
    std::filesystem::remove(dir_ / p.file);
    return out;
  }
};

TEST_F(OneHomeCheck, FindsAPlantedViolationOfEachRule) {
  std::vector<Plant> const plants = {
      // error-lines: a marker at the start of a literal or of one of its
      // lines; also in the middle of an expression.
      {"src/a/Solver.cpp",
       "void f() {\n  std::cerr << \"ERROR: singular pivot\\n\";\n"
       "  std::cerr << \"done\\nWARNING:late\";\n  show(std::string(\"ERROR: \") + e.what());\n}\n",
       {"src/a/Solver.cpp:2: error-lines", "src/a/Solver.cpp:3: error-lines", "src/a/Solver.cpp:4: error-lines"}},
      {"bench/x/XBench.cpp", "int main() { std::cerr << R\"(WARNING: raw)\"; }\n",
       {"bench/x/XBench.cpp:1: error-lines"}},
      // debug-channels: each function of the channel API, also through a
      // std::string and across a line break.
      {"subprojects/p/src/Trace.h",
       "if (Debug::debugging(\"Misspelt\")) {}\nauto a = Debug::args(std::string(\"DetectPoint\"));\n"
       "Debug::add(\n    \"x\");\nDebug::remove(\"x\");\nDebug::printAddLine(os, \"x\", \"0.1\");\n",
       {"subprojects/p/src/Trace.h:1: debug-channels", "subprojects/p/src/Trace.h:2: debug-channels",
        "subprojects/p/src/Trace.h:4: debug-channels", "subprojects/p/src/Trace.h:5: debug-channels",
        "subprojects/p/src/Trace.h:6: debug-channels"}},
      // ... also through a constant of the file's own.
      {"models/M/MUnit.cpp",
       "constexpr char const* CHANNEL = \"MUnit\";\nbool on() { return Debug::debugging(CHANNEL); }\n"
       "bool again() { return Debug::debugging(CHANNEL); }\n",
       {"models/M/MUnit.cpp:1: debug-channels"}},
      // stream-buffers: in the program and in tests.
      {"bench/b/QuietBench.cpp", "Quiet() : saved_(std::cout.rdbuf(&null_)) {}\n~Quiet() { std::cout.rdbuf(saved_); }\n",
       {"bench/b/QuietBench.cpp:1: stream-buffers", "bench/b/QuietBench.cpp:2: stream-buffers"}},
      {"tests/t/CaptureTest.cpp", "auto* old = std::cerr.rdbuf( text.rdbuf());\n",
       {"tests/t/CaptureTest.cpp:1: stream-buffers"}},
      // saved-files: streams, fopen with a writing mode, open that makes a
      // file, creat.
      {"src/s/Export.cpp",
       "#include <fstream>\nvoid f() {\n  std::ofstream out(name);\n  FILE* f = fopen(name.c_str(), \"a+\");\n"
       "  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);\n  std::fstream both(name);\n"
       "  creat(name.c_str(), 0644);\n}\n",
       {"src/s/Export.cpp:3: saved-files", "src/s/Export.cpp:4: saved-files", "src/s/Export.cpp:5: saved-files",
        "src/s/Export.cpp:6: saved-files", "src/s/Export.cpp:7: saved-files"}},
      {"models/M/MTable.cpp", "std::wofstream table;\n", {"models/M/MTable.cpp:1: saved-files"}},
      // openmp: both forms of the pragma.
      {"src/o/Loop.cpp", "void f() {\n#pragma omp parallel for\n  for (;;) {}\n  _Pragma(\"omp barrier\")\n}\n",
       {"src/o/Loop.cpp:2: openmp", "src/o/Loop.cpp:4: openmp"}},
      {"subprojects/q/src/Team.h", "  #  pragma   omp atomic\n", {"subprojects/q/src/Team.h:1: openmp"}},
      // test-includes.
      {"tests/u/UTest.cpp", "#include \"../support/StreamCapture.h\"\n#include <../x.h>\n",
       {"tests/u/UTest.cpp:1: test-includes", "tests/u/UTest.cpp:2: test-includes"}},
      // quotient-checks: the step added and subtracted before the
      // assertion, or inside it; each written form of the quotient.
      {"tests/q/JetTest.cpp",
       "  up[j] += h;\n  um[j] -= h;\n  EXPECT_NEAR(D(r, j), (yp[r] - ym[r]) / (2 * h), 1e-8);\n"
       "  EXPECT_NEAR(d, (f(x + e) - f(x - e)) / (e * 2.0), 1e-6);\n"
       "  ASSERT_LT(std::fabs(d - (f(x + e) - f(x - e)) / 2 / e), 1e-6);\n",
       {"tests/q/JetTest.cpp:3: quotient-checks", "tests/q/JetTest.cpp:4: quotient-checks",
        "tests/q/JetTest.cpp:5: quotient-checks"}},
  };
  for (Plant const& p : plants) EXPECT_EQ(faultsOf(p), p.faults) << p.file;
}

TEST_F(OneHomeCheck, LeavesAloneWhatTheRulesDoNotCount) {
  std::vector<Plant> const plants = {
      // Comments, the helper's own markers, a marker not at a line's start.
      {"src/a/Notes.cpp",
       "// std::cerr << \"ERROR: old\";\n/* \"WARNING: x\" */\n"
       "ErrorLines::report(\"Solver::make(): ERROR: no point\\n\");\nthrow std::logic_error(\"ERROR in CVODE\");\n",
       {}},
      {"subprojects/helia/src/ErrorLines.h", "inline constexpr char const* ERROR_MARKER = \"ERROR: \";\n", {}},
      // A test spells what it expects.
      {"tests/e/ETest.cpp", "EXPECT_EQ(err, \"ERROR: singular pivot\\n\");\nDebug::add(\"Mine\");\n", {}},
      // Channels through their constants; the channel functions' own file.
      {"src/c/Uses.cpp",
       "constexpr char const* CHANNEL = WaveCurveChannels::waveCurve;\nstd::string name = \"x\";\n"
       "if (Debug::debugging(WaveCurveChannels::secBif)) {}\nDebug::add(name, \"0.1 0.2\");\n"
       "if (Debug::debugging(CHANNEL)) Debug::printAddLine(std::cout, name, Debug::args(name));\n",
       {}},
      {"subprojects/helia/src/Debug.cpp", "bool b = Debug::debugging(\"x\");\n", {}},
      // Reading a buffer; the relay layer; literals that name the calls.
      {"src/r/Read.cpp",
       "text << in.rdbuf();\nif (is.rdbuf() == std::cin.rdbuf()) {}\n"
       "char const* s = \"cout.rdbuf(&x); #pragma omp\";\n",
       {}},
      {"subprojects/helia/src/IO.cpp", "os.rdbuf(buf);\n", {}},
      // Files read; an existing file opened without truncation; a script's
      // text; names that merely contain a stream's name.
      {"src/s/Read.cpp",
       "#include <fstream>\nstd::ifstream in(name);\nFILE* f = std::fopen(\"/proc/stat\", \"r\");\n"
       "int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);\nfile.open(name, std::ios::out);\n"
       "w(\"fid = fopen(cfg_out, 'w');\");\nclose_ofstream(out);\nstd::ostringstream os;\n",
       {}},
      // The home of saved files; tests and benchmarks write scratch files.
      {"subprojects/helia/src/SaveFile.cpp", "std::ofstream file_;\n", {}},
      {"tests/s/STest.cpp", "std::ofstream(dir / \"one.zul\") << \"# one line\\n\";\n", {}},
      {"bench/s/SBench.cpp", "std::ofstream many(dir + \"/many.zul\");\n", {}},
      // OpenMP in its home and in tests.
      {"subprojects/helia/src/ParallelLoop.h", "#pragma omp parallel num_threads(team)\n", {}},
      {"tests/o/RaceTest.cpp", "#pragma omp parallel for num_threads(4)\n", {}},
      // Includes through the include paths; "../" outside tests.
      {"tests/u/GoodTest.cpp", "#include \"StreamCapture.h\"\n#include \"loci/HugoniotJet.h\"\n", {}},
      {"src/u/Up.cpp", "#include \"../other/Other.h\"\n", {}},
      // The quadratic formula, a quotient that computes a Newton step, the
      // shared check.
      {"tests/q/RootTest.cpp",
       "double const x = (-b + std::sqrt(d)) / (2 * a);\nEXPECT_NEAR(r, (-b - std::sqrt(d)) / (2 * a), 1e-12);\n"
       "double const slope = (f(x + h) - f(x - h)) / (2 * h);\nEXPECT_TRUE(quotients::agree(d, f, x));\n",
       {}},
  };
  for (Plant const& p : plants) EXPECT_EQ(faultsOf(p), p.faults) << p.file;
}

// An exception is granted by file, and reported once the file needs it no
// more.
TEST_F(OneHomeCheck, AnExceptionAllowsItsFileAndIsReportedWhenStale) {
  std::vector<onehome::Rule> table = {onehome::rules().at(4)};  // openmp
  ASSERT_EQ(table[0].name, "openmp");
  table[0].exceptions = {{"bench/p/TeamBench.cpp", "measures a bare team"}};
  std::filesystem::create_directories(dir_ / "bench/p");
  runfiles::writeFile(dir_ / "bench/p/TeamBench.cpp", "#pragma omp parallel\n");
  runfiles::writeFile(dir_ / "bench/p/OtherBench.cpp", "#pragma omp parallel\n");
  EXPECT_EQ(onehome::check(dir_, table),
            std::vector<std::string>{
                "bench/p/OtherBench.cpp:1: openmp: an OpenMP region outside ParallelLoop: #pragma omp parallel"});
  EXPECT_EQ(onehome::staleExceptions(dir_, table), std::vector<std::string>{});
  runfiles::writeFile(dir_ / "bench/p/TeamBench.cpp", "// #pragma omp parallel\n");
  EXPECT_EQ(onehome::staleExceptions(dir_, table),
            std::vector<std::string>{"openmp: bench/p/TeamBench.cpp needs no exception"});
}

}  // namespace
