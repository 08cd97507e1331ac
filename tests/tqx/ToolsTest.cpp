// The file reporter's files, the key/value reader and the solution tools
// (smoothed jump, conversion of the discretisation's unknowns, derivative
// check). Each test works in a directory of its own.

#include "ScalarLaws.h"
#include "TestPhysics.h"

#include "tqx/Discretization.h"
#include "tqx/FileReporter.h"
#include "tqx/KeyMatch.h"
#include "tqx/RiemannProblem.h"
#include "tqx/SolutionUtilities.h"

#include "StreamCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A fresh working directory for the lifetime of the guard.
class InTemporaryDirectory {
public:
  // Saves the current directory in the initialiser, before the body changes it. A test must be
  // running when the guard is built, because current_test_info() gives null otherwise.
  InTemporaryDirectory() : old(fs::current_path()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps concurrent runs of the same test apart. Within one process the name
    // repeats, so remove_all clears what an earlier guard or an aborted run may have left.
    dir = fs::temp_directory_path() / (std::string("zul_tqx_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  // Goes back first, so that the process does not stand in the directory being deleted. Tests
  // declare the guard before their reporters and streams. Reverse destruction then closes those
  // files before the directory goes.
  ~InTemporaryDirectory() {
    fs::current_path(old);
    fs::remove_all(dir);
  }

private:
  fs::path old, dir;
};


// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so the code under test can open it at once. An existing file is truncated.
void write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }

// ------------------------------------------------------------ file reporter

TEST(FileReporter, ReportsTheFirstAndEveryPeriodthCall) {
  // The guard lives inside the loop body, so the directory of period 1 is removed before the one
  // for period 3 is made under the same name.
  for (unsigned long period : {1ul, 3ul}) {
    InTemporaryDirectory here;
    FileReporter r("data.out", period);
    r.start();
    std::string pattern;
    // Eight calls, numbered from 0: with period 3 the calls 0, 3 and 6 answer true, hence
    // "T..T..T.".
    for (int k = 0; k < 8; ++k) pattern += r.timetomake() ? 'T' : '.';
    EXPECT_EQ(pattern, period == 1 ? "TTTTTTTT" : "T..T..T.");
  }
}

TEST(FileReporter, FilesOfARunHoldTheReportedSolutions) {
  InTemporaryDirectory here;
  ScalarLaw law = burgers();
  FileReporter reporter("burgers.dat", 4);
  RiemannProblem problem(law, reporter, 1, 0, false, false);
  PDEMemberConfig pde;
  pde.diffusion = pde.reaction = false;
  problem.setPDEMC(pde);
  RiemannProblemConfig c;
  c.leftState = {1.0};
  c.rightState = {0.0};
  c.nPoints = 11;
  c.dxFromPoints = true;
  c.finalTime = 0.5;
  c.cfl = 0.5;
  ASSERT_TRUE(problem.setRPC(c));
  {
    // The inner block limits the capture to the run itself; the checks after it no longer go
    // through it.
    StreamCapture out(std::cout);
    ASSERT_EQ(problem.startCalc("test", 0, 1e-10, 1e-12, false), 1);
    EXPECT_NE(out.str().find("Printing solution to file at (x, t) = (:,0.5)\n"), std::string::npos);
  }
  // Reports: t = 0, every fourth step after it, and the final one.
  EXPECT_EQ(runfiles::readFile("cfgsol.out"), "1\n" + std::to_string(reporter.nReports) + "\n11\n");
  EXPECT_GE(reporter.nReports, 2u);

  std::ifstream data("burgers.dat");
  // The data begins with a blank. It is taken here as a character, since the formatted reads below
  // would skip it unnoticed.
  ASSERT_EQ(data.get(), ' ');
  std::vector<std::vector<double>> solution;
  double t = 0;
  problem.getSolution(solution, t);
  std::vector<double> mesh;
  problem.getSpcMesh(mesh);
  double time = -1;
  // Each report is one time followed by 11 pairs of position and value. Only the last report is
  // compared with the mesh and solution, because those were fetched after the run and hold its
  // final state.
  for (unsigned long r = 0; r < reporter.nReports; ++r) {
    data >> time;
    for (unsigned long l = 0; l < 11; ++l) {
      double x, u;
      data >> x >> u;
      if (r + 1 == reporter.nReports) {
        EXPECT_DOUBLE_EQ(x, mesh[l]);
        EXPECT_DOUBLE_EQ(u, solution[0][l]);
      }
    }
  }
  // A failed extraction leaves the stream in error, so this one check covers the reads of the
  // whole loop. The further read below must then fail, which pins the file to exactly nReports *
  // 23 numbers.
  EXPECT_TRUE(data);
  EXPECT_EQ(time, 0.5);
  double extra;
  EXPECT_FALSE(data >> extra);

  const std::string script = runfiles::readFile("plotsol.m");
  std::istringstream lines(script);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // getline yields no element for the end of the file, so the empty 34th entry checked below is a
  // real blank line closing the script.
  ASSERT_EQ(all.size(), 34u);
  // Script lines are padded with blanks to 58 characters: the text here has 46, plus 12.
  EXPECT_EQ(all[0], "%% name of the file that contains the solution" + std::string(12, ' '));
  // The line with the file name is the exception: 24 characters plus 16 blanks make 40, so the
  // width check below skips index 1.
  EXPECT_EQ(all[1], "arq_out = 'burgers.dat';" + std::string(16, ' '));
  EXPECT_EQ(all[3], std::string(58, ' '));
  EXPECT_EQ(all[32].substr(0, 12), "fclose(fid);");
  EXPECT_EQ(all[33], "");
  for (std::size_t k = 0; k < 33; ++k)
    if (k != 1) {
      EXPECT_EQ(all[k].size(), 58u) << k;
    }
}

// The data file is put in place whole when the run finishes: a run that
// stops on the way leaves the data of the run before as it was.
TEST(FileReporter, TheDataFileIsReplacedOnlyByAFinishedRun) {
  InTemporaryDirectory here;
  write("data.out", "the run before\n");
  StreamCapture out(std::cout);
  {
    FileReporter stopped("data.out", 1);
    stopped.start();
    ASSERT_TRUE(stopped.timetomake());
    // The last argument is false and finish() is not called, so this reporter goes out of scope
    // with its run incomplete, although it has already accepted a report.
    stopped.make({{1.0, 2.0}}, {0.0, 1.0}, 0.0, false);
  }
  EXPECT_EQ(runfiles::readFile("data.out"), "the run before\n");
  FileReporter finished("data.out", 1);
  finished.start();
  ASSERT_TRUE(finished.timetomake());
  finished.make({{1.0, 2.0}}, {0.0, 1.0}, 0.0, true);
  finished.finish();
  EXPECT_EQ(runfiles::readFile("data.out").substr(0, 2), " 0");
  EXPECT_EQ(finished.nReports, 1u);
  // Listing the directory shows that neither reporter leaves a working file behind. The names are
  // sorted because directory_iterator gives them in no specified order.
  std::vector<std::string> left;
  for (auto const& entry : fs::directory_iterator(".")) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"cfgsol.out", "data.out", "plotsol.m"}));
}

TEST(FileReporter, AFileThatCannotBeOpenedIsReportedAndNotWritten) {
  InTemporaryDirectory here;
  FileReporter r("missing/dir/data.out", 1);
  StreamCapture err(std::cerr), out(std::cout);
  // The failure is reported by start(). The calls that follow must be harmless: make() counts no
  // report, prints nothing and does not create the directory, even when given the final solution.
  r.start();
  EXPECT_NE(err.str().find("cannot open the data file \"missing/dir/data.out\""), std::string::npos);
  r.timetomake();
  r.make({{1.0, 2.0}}, {0.0, 1.0}, 0.0, true);
  EXPECT_EQ(r.nReports, 0u);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(fs::exists("missing"));
}

// ---------------------------------------------------------- key/value reader

struct Keys {
  // The initial values serve as markers: a field still holding its own after a run was not touched
  // by the reader.
  double d = -1, pair[2] = {-1, -1};
  int i = -1;
  unsigned int u = 7;
  unsigned long ul = 9;
  std::string s = "unchanged";
  KeyMatch reader{"input.txt", "output.txt"};

  // The reader is given the addresses of this object's own fields and writes through them later in
  // make(). A copied Keys would have a reader still aimed at the original, so each test builds its
  // own.
  Keys() {
    reader.register_entry(&d, 1, "dval");
    reader.register_entry(pair, 2, "pair");
    reader.register_entry(&i, 1, "ival");
    reader.register_entry(&u, 1, "uval");
    reader.register_entry(&ul, 1, "ulval");
    reader.register_entry(&s, 1, "name");
  }
  // Writes the input before make() reads it, and returns only what went to cerr, so an empty
  // result means that no warning was given.
  std::string run(const std::string& text) {
    write("input.txt", text);
    StreamCapture err(std::cerr);
    reader.make();
    return err.str();
  }
};

TEST(KeyMatch, ReadsValuesAndWarnsPerValue) {
  InTemporaryDirectory here;
  struct Case {
    std::string input;
    double d, first, second;
    int i;
    unsigned int u;
    unsigned long ul;
    std::string warnings;
  };
  const std::string verify = "WARNING: Please verify the syntax of key ";
  // Values may continue on the next line, as in "pair 1.5\n2.5". Integers follow their prefix:
  // 0x10 gives 16 and 010 gives 8. An unknown key, or a negative number for an unsigned one,
  // passes silently and changes nothing. A pair cut short keeps the value it got, 1.0, and warns.
  const std::vector<Case> cases{
      {"dval 0.5\n", 0.5, -1, -1, -1, 7, 9, ""},
      {"dval word\n", -1, -1, -1, -1, 7, 9, verify + "dval.\n"},
      {"pair 1.5\n2.5 ival 3\n", -1, 1.5, 2.5, 3, 7, 9, ""},
      {"unknown 4 ival 0x10 uval 010\nulval 123456789012\n", -1, -1, -1, 16, 8, 123456789012ul, ""},
      {"uval -3 ulval -4\n", -1, -1, -1, -1, 7, 9, ""},
      {"ival abc\n", -1, -1, -1, -1, 7, 9, verify + "ival.\n"},
      {"pair 1.0", -1, 1.0, -1, -1, 7, 9, verify + "pair.\n"},
      {"name text\n", -1, -1, -1, -1, 7, 9, "Warning: not able to read from key name\n"},
  };
  for (const Case& k : cases) {
    // A new object for each case, so that values read in one cannot hide a missed read in the
    // next.
    Keys keys;
    EXPECT_EQ(keys.run(k.input), k.warnings) << k.input;
    EXPECT_EQ(keys.d, k.d) << k.input;
    EXPECT_EQ(keys.pair[0], k.first) << k.input;
    EXPECT_EQ(keys.pair[1], k.second) << k.input;
    EXPECT_EQ(keys.i, k.i) << k.input;
    EXPECT_EQ(keys.u, k.u) << k.input;
    EXPECT_EQ(keys.ul, k.ul) << k.input;
    EXPECT_EQ(keys.s, "unchanged");
  }
}

TEST(KeyMatch, AMissingInputFileIsReported) {
  InTemporaryDirectory here;
  Keys keys;
  // Calls make() directly, since run() would first create the input file whose absence is tested.
  StreamCapture err(std::cerr);
  keys.reader.make();
  EXPECT_EQ(err.str(), "Err: Input file has no input.\n");
  EXPECT_EQ(keys.d, -1);
}

// A reader that reads string values itself, into a small buffer.
class StringReader : public KeyMatch {
public:
  StringReader() : KeyMatch("input.txt", "output.txt") {}
  void match(char* token) override {
    std::string key(token);
    // A token that ends its line can arrive with the newline still attached; without this the last
    // two labels of the test would not match.
    if (!key.empty() && key.back() == '\n') key.pop_back();
    if (key != "label") return;
    results.push_back(readString(buffer, sizeof buffer));
    // Recorded whether or not the read succeeded, so after a failure the previous content appears
    // again. That is how the test sees that the buffer was left alone.
    values.push_back(buffer);
  }
  // Starts as a valid string, so that it can be recorded even if the very first read fails.
  char buffer[8] = "-";
  std::vector<int> results;
  std::vector<std::string> values;
};

TEST(KeyMatch, TheStringReaderKeepsToTheBuffer) {
  InTemporaryDirectory here;
  write("input.txt", "label short label muchtoolongforit label\nnext\nlabel\n");
  StringReader r;
  r.make();
  // A value that does not fit is not copied; a key ending its line takes
  // the first token of the next line; at the end of the file 3.
  EXPECT_EQ(r.results, (std::vector<int>{0, 2, 0, 3}));
  EXPECT_EQ(r.values, (std::vector<std::string>{"short", "short", "next", "next"}));
}

TEST(KeyMatch, FileNamesFromTheArguments) {
  struct Case {
    std::vector<const char*> args;
    std::string input, output, message;
  };
  const std::string syntax = "Syntax: -i in_file_name.extension -o out_file_name.extension \n";
  // The order of the two options does not matter, and a stray extra argument is ignored. With
  // neither option recognised, both defaults stay and the syntax line is added. Five arguments
  // after the program name are too many, as the full form has four.
  const std::vector<Case> cases{
      {{"prog", "-i", "a"}, "a", "out", "Warning: The output file was defined by default.\n"},
      {{"prog", "-o", "b"}, "in", "b", "Warning: The input file was defined by default.\n"},
      {{"prog", "-i", "a", "x"}, "a", "out", "Warning: The output file was defined by default.\n"},
      {{"prog", "-i", "a", "-o", "b"}, "a", "b", ""},
      {{"prog", "-o", "b", "-i", "a"}, "a", "b", ""},
      {{"prog"}, "in", "out", "Warning: The input and output files were defined by default.\n" + syntax},
      {{"prog", "-x", "a"}, "in", "out", "Warning: The input and output files were defined by default.\n" + syntax},
      {{"prog", "1", "2", "3", "4", "5"},
       "in",
       "out",
       "Warning: Too many arguments.\nThe input and output files were defined by default.\n" + syntax},
  };
  for (const Case& k : cases) {
    KeyMatch reader("in", "out");
    std::vector<char*> argv;
    // define_in_out takes char*, so the cast removes const from string literals. It must not write
    // through these pointers.
    for (const char* a : k.args) argv.push_back(const_cast<char*>(a));
    StreamCapture out(std::cout);
    reader.define_in_out(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(reader.inputName, k.input);
    EXPECT_EQ(reader.outputName, k.output);
    EXPECT_EQ(out.str(), k.message);
  }
}

// ------------------------------------------------------------- solution tools

TEST(SolutionTools, SmoothJumpAndProfileFile) {
  InTemporaryDirectory here;
  const unsigned long N = 5, nEq = 1, nCst = 1;
  std::vector<double> x{-2, -1, 0, 1, 2}, u(N * 2);
  // No none.txt exists in the fresh directory, so the values come from the formula. They are
  // stored point by point, two per point: u[2 * i] and u[2 * i + 1].
  smoothJumpSolution(u.data(), x.data(), N, 0.0, 0.5, nEq, nCst, {1.0, 3.0}, {0.0, 3.0}, "none.txt");
  for (unsigned long i = 0; i < N; ++i) {
    // The fraction runs from 0 far left to 1 far right, taking the value from 1 to 0. At x = 0 it
    // is 0.5, and at x = -2 tanh(-4) gives about 0.9997.
    EXPECT_NEAR(u[2 * i], 1.0 - (std::tanh(x[i] / 0.5) + 1) / 2, 1e-15);
    EXPECT_EQ(u[2 * i + 1], 3.0);  // equal states: constant
  }
  // Kept for the failed read at the end, which must give these same values.
  const std::vector<double> smoothed = u;

  // Columns are the position and then the two unknowns; the positions equal the mesh points, so
  // the expected values are the file's own.
  write("profile.txt", "-2 1 10\n-1 2 20\n0 3 30\n1 4 40\n2 5 50\n");
  {
    StreamCapture out(std::cout);
    smoothJumpSolution(u.data(), x.data(), N, 0.0, 0.5, nEq, nCst, {1.0, 3.0}, {0.0, 3.0}, "profile.txt");
    EXPECT_EQ(out.str(), "Read file successfully\n");
  }
  EXPECT_EQ(u, (std::vector<double>{1, 10, 2, 20, 3, 30, 4, 40, 5, 50}));

  // The third row is unreadable and two rows are missing. Since u still holds the profile from the
  // previous call, equality with smoothed shows that the jump was computed anew and no row read so
  // far stayed in it.
  write("short.txt", "-2 1 10\n-1 2 20\n0 3 x\n");
  StreamCapture out(std::cout), err(std::cerr);
  smoothJumpSolution(u.data(), x.data(), N, 0.0, 0.5, nEq, nCst, {1.0, 3.0}, {0.0, 3.0}, "short.txt");
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("short.txt"), std::string::npos);
  EXPECT_EQ(u, smoothed);
}

TEST(SolutionTools, ConvertsTheDiscretisationsUnknowns) {
  TestPhysics physics(2, 1, 0.01);
  std::vector<double> a(2, 1.0), b(2, 0.0), c(2, 0.0);
  PDE_RobinBC_FO_L left(2, 1, 0.1, a, b, c, 1.0);
  PDE_RobinBC_FO_R right(2, 1, 0.1, a, b, c, 1.0);
  Velocity_WithoutPressure_L velocity;
  Discretization d(physics, {&left, &right, &velocity, nullptr, nullptr}, 2, 1, 4, 0.1, false, true);
  // Each unknown holds its own index, so the result shows where it came from. With three unknowns
  // per point, the first is found at 0, 3, 6 and 9. The velocities start at 100 to stand out, and
  // come out as a fourth row after the unknowns.
  for (unsigned long i = 0; i < 12; ++i) d.u[i] = i;
  for (unsigned long i = 0; i < 4; ++i) d.x[i] = 0.1 * i, d.v[i] = 100 + i;
  std::vector<std::vector<double>> solution;
  std::vector<double> mesh;
  convertDctSolution(d, solution, mesh);
  ASSERT_EQ(solution.size(), 4u);
  EXPECT_EQ(solution[0], (std::vector<double>{0, 3, 6, 9}));
  EXPECT_EQ(solution[2], (std::vector<double>{2, 5, 8, 11}));
  EXPECT_EQ(solution[3], (std::vector<double>{100, 101, 102, 103}));
  EXPECT_EQ(mesh, d.x);
}

// G = (u0^2, u0 u1), F = (u1^2 + u0, 3 u0), R = (u0 u1, u1^2), H = u0 u2 - u1:
// quadratic, so central quotients are exact.
class QuadraticPhysics : public PhysicsTQX {
public:
  void setPDEAndCstFunctions(PhysicsDataHolder& h, double* u, double&, double&, const double&, const double&,
                             const unsigned long&) override {
    h.G[0] = u[0] * u[0], h.G[1] = u[0] * u[1];
    h.F[0] = u[1] * u[1] + u[0], h.F[1] = 3 * u[0];
    h.R[0] = u[0] * u[1], h.R[1] = u[1] * u[1];
    h.H[0] = u[0] * u[2] - u[1];
  }
  void jet(PhysicsDataHolder& h, double* u, double*, double& p, double& v, const double& x, const double& t,
           const unsigned long& i) override {
    // Values and derivatives are filled from the same u, so one call gives a consistent set.
    setPDEAndCstFunctions(h, u, p, v, x, t, i);
    // Derivatives are stored row by row, one row per equation and one column per unknown,
    // constrained one included. For G[1] = u0 u1 the second row is u1, u0, 0.
    h.DG = {2 * u[0], 0, 0, u[1], u[0], 0};
    h.DF = {1, 2 * u[1], 0, 3, 0, 0};
    h.DR = {u[1], u[0], 0, 0, 2 * u[1], 0};
    h.DH = {u[2], -1, u[0]};
  }
};

TEST(SolutionTools, DerivativeCheckOfAQuadraticPhysics) {
  QuadraticPhysics physics;
  StreamCapture err(std::cerr);
  // The third entries agree: the step is 1 % of the entry.
  const auto plain = derivtest(physics, {0.5, 1.0, 2.0}, {0.7, 1.4, 2.0}, 2, 1, false);
  ASSERT_EQ(plain.size(), 6u);
  for (const auto& level : plain)
    for (const auto* m : {&level.DG, &level.DF, &level.DR, &level.DH})
      for (double e : *m) EXPECT_NEAR(e, 0.0, 1e-9);
  const auto ordered = derivtest(physics, {0.5, 1.0, 2.0}, {0.7, 1.4, 2.0}, 2, 1, true);
  for (const auto& level : ordered)
    for (double e : level.DG) EXPECT_EQ(e, 4.0);  // exact quotients: errors below 1e-12
  // Both calls above wrote to this capture; position 0 requires that nothing precedes the heading.
  const std::string text = err.str();
  EXPECT_EQ(text.find("%Printing the errors of the numerical derivatives evaluations to matlab\nDG_err=["), 0u);
  EXPECT_NE(text.find("];\nDF_err=["), std::string::npos);
  EXPECT_NE(text.find("\tplot((1:size(DH_err, 1))',DH_err(:,i),'bo-');\nend\npause;\n"), std::string::npos);
}

TEST(SolutionTools, DerivativeCheckShowsSecondOrderQuotients) {
  // Buckley-Leverett flux: the error of the central quotient falls by 4 per
  // halving of the step.
  TestPhysics physics(1, 0, 0.01);
  StreamCapture err(std::cerr);
  const auto ratios = derivtest(physics, {0.3}, {0.5}, 1, 0, true);
  // The ratio nears 4 only as the step shrinks, so the later level has the tighter tolerance.
  EXPECT_NEAR(ratios[5].DF[0], 4.0, 0.05);
  EXPECT_NEAR(ratios[3].DF[0], 4.0, 0.2);
  const auto errors = derivtest(physics, {0.3}, {0.5}, 1, 0, false);
  // Five halvings divide the error by about 4^5 = 1024; 500 leaves a margin of about two.
  EXPECT_LT(std::fabs(errors[5].DF[0]), std::fabs(errors[0].DF[0]) / 500);
}

}  // namespace
