// Grid flows, isoclines and error flows made by the program in batch runs:
// no error, status 0, and a run file that replays to the same lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "TestFiles.h"

namespace {

using runfiles::lines;
using runfiles::readFile;
using runfiles::writeFile;

// Runs the program on small scripts in a test folder and judges it by its exit status, its stderr
// text and the commands listed in its output file. A replay test writes a script, runs it, then
// feeds the output file to a second run and expects the same commands again. The range test makes
// one run and looks only at the messages. Runs in one test share the folder and overwrite
// stderr.txt, so each outcome carries its own copy of that text.
struct FlowOutcome {
  int status;
  std::string err;
};

class FlowProgram : public runfiles::TestFolder {
protected:
  // The shell first changes to the test folder, so both names are relative to it. They go in
  // unquoted and must hold no spaces or shell characters.
  FlowOutcome run(std::string const& in, std::string const& out) {
    std::string const command = "cd '" + dir_.string() + "' && env -u DISPLAY '" + std::string(ZUL_BINARY_DIR) +
                                "/bin/zul' -p batch -i " + in + " -o " + out +
                                " < /dev/null > stdout.txt 2> stderr.txt";
    int const raw = std::system(command.c_str());
    // std::system gives a wait status, not the exit code: on Linux, exit code 3 arrives as 768 and
    // is unpacked to 3 here. Anything but a normal exit becomes -1, which also fails the tests'
    // check for 0.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir_ / "stderr.txt")};
  }
  std::vector<std::string> journal(std::string const& file) {
    std::vector<std::string> all = lines(readFile(dir_ / file));
    // The first two lines are not compared. This guard keeps begin() + 2 within the vector; a file
    // of exactly two lines also gives an empty journal.
    if (all.size() < 2) return {};
    return {all.begin() + 2, all.end()};
  }
};

TEST_F(FlowProgram, FlowsAndIsoclinesRunAndReplay) {
  std::vector<std::string> const script{"RefState: 0.2 0.3",          "Speed: 0.9",
                                        "Isocline",                   "Rarefaction Flow Resol.: 6 6",
                                        "Rarefaction Flow",           "Redraw Rarefaction Flow",
                                        "Family: Fast",               "Rarefaction Flow",
                                        "Conv. Test Step Size: 2 0.001 0.001", "ConsLaw Error Flow",
                                        "Flow Conn. Calc. Mode: Calculation"};
  std::string text;
  for (auto const& l : script) text += l + "\n";
  writeFile(dir_ / "script", text);
  FlowOutcome const first = run("script", "run1.out");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err.find("ERROR: "), std::string::npos) << first.err;
  std::vector<std::string> const j1 = journal("run1.out");
  // The match is exact in text and order, so script lines must be spelled as the program echoes
  // them, down to the number format.
  EXPECT_EQ(j1, script);
  // The whole output file is the input here, including the two leading lines that journal() drops.
  FlowOutcome const second = run("run1.out", "run2.out");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(journal("run2.out"), j1);
}

// The derivative checks of the profile field: every command of the group
// runs without error and replays.
TEST_F(FlowProgram, ProfileJetChecksRunAndReplay) {
  std::vector<std::string> const script{"RefState: 0.2 0.3",
                                        "Speed: 0.9",
                                        "Isocline",
                                        "Profile ODE Jet Convergence at point: 0.3 0.3",
                                        "Profile ODE Jet Convergence at provided point",
                                        "Redraw Profile ODE Jet Convergence",
                                        "Profile ODE Jet Convergence on Grid",
                                        "Profile ODE Jet Error Flow",
                                        "Profile ODE Jet Jet Error at point: 0.3 0.3",
                                        "Redraw Profile ODE Jet Jet Error"};
  std::string text;
  for (auto const& l : script) text += l + "\n";
  writeFile(dir_ / "script", text);
  FlowOutcome const first = run("script", "run1.out");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err.find("ERROR: "), std::string::npos) << first.err;
  // Searched for separately, because this text does not contain the "ERROR: " prefix tested above.
  EXPECT_EQ(first.err.find("unrecognized product"), std::string::npos) << first.err;
  EXPECT_EQ(journal("run1.out"), script);
  FlowOutcome const second = run("run1.out", "run2.out");
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(journal("run2.out"), script);
}

TEST_F(FlowProgram, ProfileFlowResolutionOutsideItsRangeIsRefused) {
  // Positions in the expected warning count from zero: of 2, 0 and 25, the 0 is at position 1. The
  // leading 2 is the inclusive lower bound, so it passes.
  writeFile(dir_ / "script", "Profile Flow Resol.: 2 0 25\n");
  FlowOutcome const r = run("script", "run.out");
  EXPECT_NE(r.err.find("WARNING: Notifier::extract(): setting \"Profile Flow Resol.\": value 0 at position 1 lies "
                       "outside [2, 256]; the line is ignored"),
            std::string::npos)
      << r.err;
  // A refused value must stay a warning and not be reported as an error as well.
  EXPECT_EQ(r.err.find("ERROR: "), std::string::npos) << r.err;
}

}  // namespace
