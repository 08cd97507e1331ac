// The program zul itself, run as a user runs it, without a display: its
// options, its batch runs, its run files and its exit status.
#include <gtest/gtest.h>

#include "BatchRun.h"
#include "TestFiles.h"
#include "TamsinConsLaw.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using runfiles::lines;
using runfiles::readFile;
using runfiles::writeFile;

std::string quoted(std::string const& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

std::string const HEADER_PATTERN = R"(# ZUL 5\.1\.7 rev 1 \([0-9a-f]{7} on release\))";
std::string const LABEL = "# Tamsin Model";

// Each test runs the program in a folder of its own.
class Program : public runfiles::TestFolder {
protected:
  // Runs zul with the arguments (and, when given, standard input from a
  // file), with no display.
  Outcome run(std::vector<std::string> const& args, std::string const& stdinFile = "/dev/null") {
    return runWith("", args, stdinFile);
  }
  // The same with a variable of the environment set ("NAME=value") and the
  // program started through a wrapper command.
  Outcome runWith(std::string const& variable, std::vector<std::string> const& args,
                  std::string const& stdinFile = "/dev/null", std::string const& wrapper = "") {
    std::string command = "cd " + quoted(dir_.string()) + " && env -u DISPLAY " +
                          (variable.empty() ? std::string() : quoted(variable) + " ") + wrapper +
                          quoted(std::string(ZUL_BINARY_DIR) + "/bin/zul");
    for (auto const& a : args) command += " " + quoted(a);
    command += " < " + quoted(stdinFile) + " > stdout.txt 2> stderr.txt";
    int const raw = std::system(command.c_str());
    Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir_ / "stdout.txt"), readFile(dir_ / "stderr.txt")};
    fs::remove(dir_ / "stdout.txt");
    fs::remove(dir_ / "stderr.txt");
    return r;
  }

  // The lines of a run file after its header and label lines, which it
  // must begin with.
  std::vector<std::string> journal(fs::path const& file) {
    std::vector<std::string> all = lines(readFile(dir_ / file));
    EXPECT_GE(all.size(), 2U) << file;
    if (all.size() < 2) return {};
    EXPECT_TRUE(std::regex_match(all[0], std::regex(HEADER_PATTERN))) << all[0];
    EXPECT_EQ(all[1], LABEL);
    return {all.begin() + 2, all.end()};
  }
};

}  // namespace

TEST_F(Program, VersionHelpAndConfigurationPrintEndWithoutARun) {
  Outcome const version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(zul ZUL 5\.1\.7 rev 1 \([0-9a-f]{7} on release\)\n)")))
      << version.out;

  Outcome const help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("ZUL: ", 0), 0U) << help.out;
  for (char const* option : {"--config", "--print-config", "-n,--name", "-i,--in", "-o,--out", "-p,--protocol",
                             "-r,--read-all", "-c,--catch", "--n_threads", "--line-width", "--windows",
                             "-v,--version", "-h,--help"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  Outcome const config = run({"--print-config"});
  EXPECT_EQ(config.status, 0);
  EXPECT_NE(config.out.find("in=\"\""), std::string::npos) << config.out;
  EXPECT_NE(config.out.find("# Use TEXT as output filename."), std::string::npos);
  EXPECT_NE(config.out.find("stipple="), std::string::npos);
  EXPECT_EQ(config.out.find("print-config"), std::string::npos);
  // Nothing was built: no run file, no journal line.
  EXPECT_EQ(config.out.find("Input Filename"), std::string::npos);
  // What it prints reads back as a configuration file.
  writeFile(dir_ / "printed.ini", config.out);
  Outcome const again = run({"--config", "printed.ini", "-p", "batch"});
  EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(Program, OptionErrorsEndWithTheOptionParsersCode) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (Case const& c : {Case{{"-p", "Graphics"}, "--protocol"},
                        Case{{"--protocol", "http"}, "--protocol"},
                        Case{{"--n_threads", "0"}, "--n_threads"},
                        Case{{"--no-such-option"}, "--no-such-option"},
                        Case{{"--scale", "nan"}, "--scale: Value nan is not a finite number"},
                        Case{{"--scale", "inf"}, "--scale: Value inf is not a finite number"},
                        Case{{"--stipple", "-inf"}, "--stipple: Value -inf is not a finite number"},
                        Case{{"--config", "missing.ini"}, "missing.ini"}}) {
    Outcome const r = run(c.args);
    EXPECT_NE(r.status, 0) << c.args[0];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // The thread count also without its underscore.
  EXPECT_EQ(run({"--nthreads", "2", "--version"}).status, 0);
  // A configuration file's values take the same checks (a NaN scale used to
  // crash the start of the windows, at every later start).
  for (std::string const value : {"nan", "inf"}) {
    writeFile(dir_ / "zul.ini", "scale=" + value + "\n");
    Outcome const r = run({"--config", "zul.ini", "-p", "batch"});
    EXPECT_NE(r.status, 0) << value;
    EXPECT_NE(r.err.find("--scale: Value " + value + " is not a finite number"), std::string::npos) << r.err;
  }
}

TEST_F(Program, BatchRunWritesHeaderLabelAndTheEchoedLines) {
  writeFile(dir_ / "script", "Family: Fast\nSense: Backward\nHugoniot Attributes: 10101\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(journal("run.out"),
            (std::vector<std::string>{"Family: Fast", "Sense: Backward", "Hugoniot Attributes: 10101"}));
  // A script without the label line is read from its beginning, with a warning.
  EXPECT_NE(r.err.find("WARNING: '# Tamsin Model' line is missing from the input file"), std::string::npos);
}

// A reference state whose Hugoniot locus misses the work area, and one
// outside the triangle (an edge state counts as outside), give results that
// the run stores as made (an empty locus, a wave curve without segments) but
// not without a word: each line says so on a warning line, no failure.
TEST_F(Program, ResultsThatFindNothingSaySo) {
  writeFile(dir_ / "script",
            "Hugoniot at point: 2 2\nWave Curve at point: 2 2\nWave Curve at point: 0.5 0\nDisplay Table\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(runfiles::withoutHeaderWarning(r.err),
            "WARNING: Hugoniot<N>::store(): the locus of 2 2 has no states in the work area\n"
            "WARNING: WaveCurve<N>::make(): refState 2 2 lies outside the domain\nNo wave curve starts there\n"
            "WARNING: WaveCurve<N>::make(): refState 0.5 0 lies outside the domain\nNo wave curve starts there\n");
  std::string const table = readFile(dir_ / "run.out");
  EXPECT_NE(table.find("'Hugoniot at point: 2 2'"), std::string::npos) << table;
}

TEST_F(Program, NameOptionReadsInNameAndWritesOutName) {
  fs::create_directories(dir_ / "in");
  fs::create_directories(dir_ / "out");
  writeFile(dir_ / "in" / "demo", "Family: Fast\n");
  Outcome const r = run({"-p", "batch", "-n", "demo"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(journal("out/demo"), std::vector<std::string>{"Family: Fast"});
  // An explicit output name wins, whatever the order.
  Outcome const other = run({"-o", "other", "-p", "batch", "-n", "demo"});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(journal("other"), std::vector<std::string>{"Family: Fast"});
}

TEST_F(Program, AMissingInputFileEndsWithStatusOne) {
  Outcome const r = run({"-p", "batch", "-i", "nowhere.txt", "-o", "run.out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ERROR: cannot open 'nowhere.txt' for input; cwd = '" + dir_.string() + "'"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "run.out"));
}

TEST_F(Program, BatchWithoutInputFileWarnsAndRuns) {
  Outcome const r = run({"-p", "batch"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("To run in batch mode, please specify an input file.\n\n"), std::string::npos);
}

TEST_F(Program, SendAndReceiveTheReferenceStateAndTheSense) {
  writeFile(dir_ / "state.json", R"({"data_":[0.25,0.35]})");
  writeFile(dir_ / "sense.json", "\"backward\"\n");
  writeFile(dir_ / "script", "RefState: 0.2 0.3\nSend RefState: -\nReceive RefState: state.json\n"
                             "Send RefState: -\nReceive Sense: sense.json\nSend Sense: -\nSend RefState: sent.json\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> const err = lines(r.err);
  std::vector<std::string> json;
  for (auto const& l : err)
    if (!l.empty() && (l[0] == '{' || l[0] == '"')) json.push_back(l);
  EXPECT_EQ(json, (std::vector<std::string>{R"({"data_":[0.2,0.3]})", R"({"data_":[0.25,0.35]})", R"("Backward")"}));
  EXPECT_EQ(readFile(dir_ / "sent.json").substr(0, 21), R"({"data_":[0.25,0.35]})");
  // The lines are echoed; the journal is paused while the script is read.
  EXPECT_EQ(journal("run.out"),
            (std::vector<std::string>{"RefState: 0.2 0.3", "Send RefState: -", "Receive RefState: state.json",
                                      "Send RefState: -", "Receive Sense: sense.json", "Send Sense: -",
                                      "Send RefState: sent.json"}));
}

// A file name is the rest of its line, blanks and all, in a script and on
// the command line: never a silent other file cut at the first blank.
TEST_F(Program, FileNamesKeepTheirBlanks) {
  writeFile(dir_ / "my", "an earlier file\n");
  writeFile(dir_ / "in put", "Family: Fast\nOutput Filename: my out.txt\nSense: Backward\n"
                             "Error Filename: my err.txt\nSend RefState: /nonexistent/x.json\n");
  Outcome const r = run({"-p", "batch", "-i", "in put", "-o", "first out"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(readFile(dir_ / "my"), "an earlier file\n");
  EXPECT_FALSE(fs::exists(dir_ / "first"));
  EXPECT_EQ(journal("first out"), (std::vector<std::string>{"Family: Fast", "Output Filename: my out.txt"}));
  EXPECT_EQ(journal("my out.txt"), (std::vector<std::string>{"Sense: Backward", "Error Filename: my err.txt",
                                                             "Send RefState: /nonexistent/x.json"}));
  EXPECT_NE(readFile(dir_ / "my err.txt").find("ERROR: cannot open '/nonexistent/x.json'"), std::string::npos);
}

// A value received from the input follows its line in the journal, so that
// the output file replays to itself.
TEST_F(Program, AValueReceivedFromTheInputIsJournaledAndReplays) {
  writeFile(dir_ / "script", "Receive RefState: -\n{\"data_\": [0.25, 0.35]}\nSend RefState: -\n");
  std::vector<std::string> const expected{"Receive RefState: -", R"({"data_":[0.25,0.35]})", "Send RefState: -"};
  Outcome const first = run({"-p", "batch", "-i", "script", "-o", "first.out"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.err.find("{\"data_\":[0.25,0.35]}\n"), std::string::npos) << first.err;
  EXPECT_EQ(journal("first.out"), expected);
  Outcome const second = run({"-p", "batch", "-i", "first.out", "-o", "second.out"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err, "{\"data_\":[0.25,0.35]}\n");
  EXPECT_EQ(journal("second.out"), expected);
}

TEST_F(Program, AnOutputFileReplaysToTheSameEchoedLines) {
  writeFile(dir_ / "script",
            "Family: Fast\nFlux Params: 2 0.5 0.4\nWorkArea Resol.: 2 64 64\nSpeed Interval: 2 -1 2\n"
            "Erase Table\nSelect First in Table\nReplay Table\nDeselect Table\nErase\nRefState: 0.1 0.2\n");
  Outcome const first = run({"-p", "batch", "-i", "script", "-o", "first.out"});
  EXPECT_EQ(first.status, 0) << first.err;
  fs::copy_file(dir_ / "first.out", dir_ / "replay.in");
  Outcome const second = run({"-p", "batch", "-i", "replay.in", "-o", "second.out"});
  EXPECT_EQ(second.status, 0) << second.err;
  // The output file is read from the line after its label, without warning.
  EXPECT_EQ(second.err.find("WARNING"), std::string::npos) << second.err;
  std::vector<std::string> const a = journal("first.out");
  EXPECT_EQ(a.size(), 10U);
  EXPECT_EQ(journal("second.out"), a);
}

// A batch run builds the plot windows without a display and shows none of
// them; the area settings still act (a "Model" choice that the model cannot
// serve is corrected in the run, and the same again when its journal is
// replayed: the journal is paused while a batch script is read, so only the
// echoed lines are written).
TEST_F(Program, AreaSettingsInABatchRunNeedNoDisplayAndReplay) {
  std::vector<std::string> const script{"LowerLeft Area Plot: ParamSpace", "Right Area Plot: LeftProjection",
                                        "UpperLeft Area Plot: Model", "Right Area Plot: Model"};
  std::string text;
  for (auto const& line : script) text += line + "\n";
  writeFile(dir_ / "script", text);
  Outcome const first = run({"-p", "batch", "-i", "script", "-o", "first.out"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err.find("ERROR"), std::string::npos) << first.err;
  EXPECT_EQ(journal("first.out"), script);
  fs::copy_file(dir_ / "first.out", dir_ / "replay.in");
  Outcome const second = run({"-p", "batch", "-i", "replay.in", "-o", "second.out"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(journal("second.out"), script);
}

// The classified locus of a state, made from the program and sent as JSON
// to the standard error stream: every point U of its lines is joined to the
// reference state U0 by a shock, G(U) - G(U0) parallel to F(U) - F(U0) for
// the three-phase law with its default parameters.
TEST_F(Program, TheHugoniotLocusOfAPointIsMadeStoredAndSent) {
  std::vector<std::string> const script{"Hugoniot at point: 0.2 0.3", "Send Hugoniot: -"};
  writeFile(dir_ / "script", script[0] + "\n" + script[1] + "\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(journal("run.out"), script);
  std::vector<std::string> sent;
  for (auto const& l : lines(r.err))
    if (!l.empty() && l[0] == '{') sent.push_back(l);
  ASSERT_EQ(sent.size(), 1U) << r.err;
  nlohmann::json const j = nlohmann::json::parse(sent[0]);
  std::vector<std::string> keys;
  for (auto const& item : j.items()) keys.push_back(item.key());
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"classification_", "refStateLabel_", "refState_", "sense_"}));
  using V = VecMat::FixedVector<double, 2>;
  auto const state = [](nlohmann::json const& p) {
    return VecMat::makeVector(p.at("data_").at(0).get<double>(), p.at("data_").at(1).get<double>());
  };
  V const u0 = VecMat::makeVector(0.2, 0.3);
  V const ref = state(j.at("refState_"));
  EXPECT_EQ(ref[0], u0[0]);
  EXPECT_EQ(ref[1], u0[1]);
  EXPECT_EQ(j.at("refStateLabel_"), "U-");

  TamsinConsLaw law;
  ConsLaw<2>::DVec G0, F0, G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G0, DG, D2G, F0, DF, D2F, u0, 0);
  std::size_t count = 0;
  double worst = 0.0;
  for (auto const& line : j.at("classification_").at("classif_").at("plCurve_"))
    for (auto const& p : line) {
      law.evaluate(G, DG, D2G, F, DF, D2F, state(p.at("coords")), 0);
      double const dG0 = G[0] - G0[0], dG1 = G[1] - G0[1], dF0 = F[0] - F0[0], dF1 = F[1] - F0[1];
      worst = std::max(worst, std::abs(dG0 * dF1 - dG1 * dF0));
      ++count;
    }
  EXPECT_GT(count, 10U);
  // The contour points interpolate linearly between nodes 1/126 apart: the
  // residual is of the order of the squared spacing, while a point one
  // spacing off the locus would give about 4e-3.
  EXPECT_LT(worst, 5e-5);

  // A run that only receives the sent locus sends it back unchanged.
  writeFile(dir_ / "sent.json", sent[0] + "\n");
  writeFile(dir_ / "receive", "Receive Hugoniot: sent.json\nSend Hugoniot: -\n");
  Outcome const back = run({"-p", "batch", "-i", "receive", "-o", "back.out"});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_NE(back.err.find(sent[0] + "\n"), std::string::npos);

  // The output file runs again to the same echoed lines.
  fs::copy_file(dir_ / "run.out", dir_ / "replay.in");
  Outcome const again = run({"-p", "batch", "-i", "replay.in", "-o", "again.out"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(journal("again.out"), script);
}

// The model's closed-form Hugoniot locus in a batch run ("Calculation Mode"
// starts at "Model"): every point satisfies the Rankine-Hugoniot condition,
// the contoured locus of "General" lies within about a grid cell of it, a
// reference state outside the triangle gives an empty locus (also after a
// non-empty one), and the loci are stored under their keys.
TEST_F(Program, TheModelsClosedFormHugoniotLocusInABatchRun) {
  std::vector<std::string> const script{
      "Unclassified Hugoniot at point: 0.2 0.3", "Send Unclassified Hugoniot: -", "Calculation Mode: General",
      "Unclassified Hugoniot at point: 0.2 0.3", "Send Unclassified Hugoniot: -", "Calculation Mode: Model",
      "Unclassified Hugoniot at point: 0.8 0.7", "Send Unclassified Hugoniot: -", "Hugoniot at point: 0.2 0.3",
      "Coincidence",                             "Display Table"};
  std::string text;
  for (auto const& line : script) text += line + "\n";
  writeFile(dir_ / "script", text);
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> sent;
  for (auto const& l : lines(r.err))
    if (!l.empty() && l[0] == '{') sent.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(sent.size(), 3U) << r.err;
  using V = VecMat::FixedVector<double, 2>;
  auto const state = [](nlohmann::json const& p) {
    return VecMat::makeVector(p.at("data_").at(0).get<double>(), p.at("data_").at(1).get<double>());
  };
  auto const points = [&state](nlohmann::json const& locus) {
    std::vector<std::vector<V>> all;
    for (auto const& line : locus.at("cCurve_")) {
      auto& l = all.emplace_back();
      for (auto const& p : line) l.push_back(state(p.at("coords_")));
    }
    return all;
  };
  auto const distance = [](V const& x, std::vector<std::vector<V>> const& polylines) {
    double best = INFINITY;
    for (auto const& l : polylines)
      for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        V const d = l[i + 1] - l[i];
        double const t = std::clamp(((x - l[i]) * d) / (d * d), 0.0, 1.0);
        best = std::min(best, norm(l[i] + t * d - x));
      }
    return best;
  };
  V const u0 = VecMat::makeVector(0.2, 0.3);
  EXPECT_EQ(state(sent[0].at("actual_refState_")), u0);
  EXPECT_EQ(state(sent[1].at("actual_refState_")), u0);
  std::vector<std::vector<V>> const model = points(sent[0]), general = points(sent[1]);

  TamsinConsLaw law;
  ConsLaw<2>::DVec G0, F0, G, F;
  ConsLaw<2>::DMat DG, DF;
  ConsLaw<2>::Hessians D2G, D2F;
  law.evaluate(G0, DG, D2G, F0, DF, D2F, u0, 0);
  std::size_t count = 0;
  for (auto const& l : model)
    for (V const& x : l) {
      law.evaluate(G, DG, D2G, F, DF, D2F, x, 0);
      V const dG = G - G0, dF = F - F0;
      EXPECT_LT(std::abs(dG[0] * dF[1] - dG[1] * dF[0]), 1e-12) << x;
      ++count;
    }
  EXPECT_GT(count, 100U);
  // One cell of the default 127-point grid is 1/126.
  double const cell = 1.0 / 126;
  for (auto const& l : general)
    for (V const& x : l) EXPECT_LT(distance(x, model), cell) << x;
  // The contour leaves out the cells about the reference state, where the
  // branches of the locus cross.
  for (auto const& l : model)
    for (V const& x : l)
      if (norm(x - u0) > 2 * cell) {
        EXPECT_LT(distance(x, general), cell) << x;
      }

  EXPECT_EQ(state(sent[2].at("actual_refState_")), VecMat::makeVector(0.8, 0.7));
  EXPECT_TRUE(sent[2].at("cCurve_").empty());

  std::string const table = readFile(dir_ / "run.out");
  for (std::string const key : {"'Unclassified Hugoniot at point: 0.2 0.3'", "'Unclassified Hugoniot at point: 0.8 0.7'",
                                "'Hugoniot at point: 0.2 0.3'", "'Coincidence'"})
    EXPECT_NE(table.find(key), std::string::npos) << key;
}

// The model's secondary-bifurcation loci in a batch run are stored under
// their names; "Sense" does not touch "Sec. Bif. Sense".
TEST_F(Program, TheModelsSecondaryBifurcationLociInABatchRun) {
  std::vector<std::string> const script{"Unclassified Secondary Bifurcation", "Secondary Bifurcation",
                                        "Sense: Backward", "Secondary Bifurcation"};
  std::string text;
  for (auto const& line : script) text += line + "\n";
  writeFile(dir_ / "script", text + "Display Table\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  std::vector<std::string> const lines = journal("run.out");
  ASSERT_GE(lines.size(), script.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + script.size()), script);
  std::string const table = readFile(dir_ / "run.out");
  EXPECT_EQ(table.find("Sec. Bif. Sense"), std::string::npos);
  for (std::string const key : {"'Unclassified Secondary Bifurcation'", "'Secondary Bifurcation'"})
    EXPECT_NE(table.find(key), std::string::npos) << key;
}

TEST_F(Program, AFailedCommandLineIsReportedTheRunGoesOnAndTheStatusIsOne) {
  writeFile(dir_ / "bad.json", "[1, 2");
  writeFile(dir_ / "script", "Receive RefState: bad.json\nFamily: Fast\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("ERROR: "), std::string::npos);
  EXPECT_NE(r.err.find("parse_error"), std::string::npos) << r.err;
  EXPECT_EQ(journal("run.out"), (std::vector<std::string>{"Receive RefState: bad.json", "Family: Fast"}));
}

TEST_F(Program, AnExceptionOutsideACommandLineIsReportedByTheEntry) {
  // The interactive protocols need a display, and there is none.
  for (std::vector<std::string> args : {std::vector<std::string>{}, std::vector<std::string>{"-p", "rpc"}}) {
    Outcome const r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ERROR: zul: St13runtime_error: cannot open the X display: no graphical user interface "
                     "without one\n");
  }
}

TEST_F(Program, AnOutputFileThatIsTheInputFileIsRefused) {
  std::string const script = "Family: Fast\n";
  writeFile(dir_ / "script", script);
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "./script"});
  EXPECT_NE(r.err.find("ERROR: output file './script' is the input file"), std::string::npos) << r.err;
  EXPECT_EQ(readFile(dir_ / "script"), script);
  // The run goes on, writing to standard output.
  EXPECT_NE(r.out.find("Family: Fast\n"), std::string::npos) << r.out;
}

TEST_F(Program, AConfigurationFileGivesTheOptions) {
  writeFile(dir_ / "script", "Family: Fast\n");
  writeFile(dir_ / "zul.ini", "protocol=\"batch\"\nin=\"script\"\nout=\"config.out\"\n");
  Outcome const r = run({"--config", "zul.ini"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(journal("config.out"), std::vector<std::string>{"Family: Fast"});
  // The command line wins over the file.
  Outcome const other = run({"--config", "zul.ini", "-o", "cli.out"});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_TRUE(fs::exists(dir_ / "cli.out"));
}

// The window that a line of a batch run builds (the diagnostics text window,
// shown and hidden in turn) is built without the display, which the run
// never opens (see ABatchRunNeverConnectsToTheDisplay): the lines succeed.
TEST_F(Program, WindowsThatBatchLinesBuildNeedNoDisplay) {
  writeFile(dir_ / "script", "Diagnostics...\nFamily: Fast\nDiagnostics...\nDiagnostics...\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  EXPECT_EQ(journal("run.out"),
            (std::vector<std::string>{"Diagnostics...", "Family: Fast", "Diagnostics...", "Diagnostics..."}));
}

TEST_F(Program, DebugChannelsListTheCommandNamesAndTheDebugLines) {
  writeFile(dir_ / "script", "% Notifier\nFamily: Fast\n");
  Outcome const r = runWith("ZUL_DEBUG=SetupCommands", {"-p", "batch", "-r", "-i", "script"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> const err = lines(r.err);
  for (char const* name : {"Quit", "Diagnostics...", "Read Ignoring Pauses", "Send RefState", "Flux Params"})
    EXPECT_EQ(std::count(err.begin(), err.end(), name), 1) << name;
  // With -r the debug lines of the input are listed before the run starts.
  std::vector<std::string> const out = lines(r.out);
  auto const listed = std::find(out.begin(), out.end(), "% Notifier");
  auto const echoed = std::find(out.begin(), out.end(), "Family: Fast");
  EXPECT_NE(listed, out.end()) << r.out;
  EXPECT_LT(listed, echoed) << r.out;
}

TEST_F(Program, ABatchRunNeverConnectsToTheDisplay) {
  // A stand-in X server: a socket that only counts who connects.
  int const number = 600 + getpid() % 300;
  fs::create_directories("/tmp/.X11-unix");
  std::string const path = "/tmp/.X11-unix/X" + std::to_string(number);
  ::unlink(path.c_str());
  int const server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(server, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(server, 8), 0);
  auto connected = [server] {
    int const client = ::accept(server, nullptr, nullptr);
    if (client < 0) return false;
    ::close(client);
    return true;
  };
  std::string const display = "DISPLAY=:" + std::to_string(number);
  writeFile(dir_ / "script", "Diagnostics...\nFamily: Fast\n");
  Outcome const batch = runWith(display, {"-p", "batch", "-i", "script", "-o", "run.out"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_FALSE(connected());
  EXPECT_EQ(journal("run.out"), (std::vector<std::string>{"Diagnostics...", "Family: Fast"}));
  // The stand-in is seen by a run that needs the display: a watcher takes
  // its connection and closes it at once, so the run, refused, ends (a
  // sanitizer build may take long to get there; a timeout bounds the wait).
  runWith(display, {"--version"});
  EXPECT_FALSE(connected());
  std::atomic<bool> seen{false};
  std::thread watcher([&] {
    auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!seen && std::chrono::steady_clock::now() < until) {
      if (connected()) seen = true;
      else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  runWith(display, {}, "/dev/null", "timeout 120 ");
  watcher.join();
  EXPECT_TRUE(seen);
  ::close(server);
  ::unlink(path.c_str());
}

// The closest points and consults of a fresh run find no locus and say so;
// once the locus is made, the closest point lies on it and the lines of a
// run replay without a warning.
TEST_F(Program, HugoniotClosestPointsAndConsultsInABatchRun) {
  std::vector<std::string> const fresh{"Hugoniot Closest Point at point: 0.3 0.3",
                                       "Hugoniot Classification at points: 0.3 0.3 0.4 0.4",
                                       "Hugoniot Speeds at points: 0.3 0.3 0.4 0.4",
                                       "Hugoniot Curtain at point: 0.3 0.3"};
  std::string text;
  for (auto const& line : fresh) text += line + "\n";
  writeFile(dir_ / "fresh", text);
  Outcome const r = run({"-p", "batch", "-i", "fresh", "-o", "fresh.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(journal("fresh.out"), fresh);
  std::string const empty = R"(WARNING: ClosestPoint<\w*ClassPoint\w*, 2>: curve is empty\n)";
  EXPECT_TRUE(std::regex_search(
      r.err, std::regex(empty + "WARNING: no closest point was found; target curve is empty\n" + empty +
                        "WARNING: no closest point was found; target curve is empty\n"
                        "WARNING: no closest point was found; hugoniot locus is empty\n"
                        R"(WARNING: ClosestPoint<\w*ConsPoint\w*, 2>: curve is empty\n)"
                        "WARNING: Speeds::make\\(\\): closest point not found\n" +
                        empty + "WARNING: no closest point was found; target curve is empty\n"
                        "WARNING: Curtain<P, N>::make\\(\\): closest point not found\n")))
      << r.err;

  std::vector<std::string> const made{"Hugoniot at point: 0.2 0.3", "Hugoniot Closest Point at point: 0.3 0.3",
                                      "Closest Hugoniot Point to provided point",
                                      "Hugoniot Speeds at points: 0.3 0.3 0.4 0.4",
                                      "Curtain Surface Curve: Unclassified Hugoniot", "Point Frequency: 25",
                                      "Hugoniot Curtain at point: 0.3 0.3"};
  text.clear();
  for (auto const& line : made) text += line + "\n";
  writeFile(dir_ / "made", text);
  Outcome const m = run({"-p", "batch", "-i", "made", "-o", "made.out"});
  EXPECT_EQ(m.status, 0) << m.err;
  EXPECT_EQ(m.err.find("WARNING: ClosestPoint"), std::string::npos) << m.err;
  EXPECT_EQ(m.err.find("ERROR"), std::string::npos) << m.err;
  EXPECT_EQ(journal("made.out"), made);
  fs::copy_file(dir_ / "made.out", dir_ / "replay.in");
  Outcome const again = run({"-p", "batch", "-i", "replay.in", "-o", "again.out"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err.find("WARNING"), std::string::npos) << again.err;
  EXPECT_EQ(journal("again.out"), made);
}

// Bad lines and bad files in a batch script: each is reported with its
// message, counts as a failed line (status 1), and the lines after it still
// run; none of them ends or stalls the run.
TEST_F(Program, BadLinesAndFilesAreReportedCountedAndTheScriptGoesOn) {
  std::string const cwd = dir_.string();
  writeFile(dir_ / "deep.json", std::string(1000000, '[') + std::string(1000000, ']'));
  writeFile(dir_ / "big.json", "\"" + std::string(1 << 20, 'x') + "\"");
  std::string const longLine(100000, 'a');
  struct Case {
    std::string name;
    std::vector<std::string> lines;  // the script, before a last "Family: Fast"
    int status;
    std::vector<std::string> messages;  // lines of the standard error stream
    std::vector<std::string> ran;       // the journal, before "Family: Fast"
    std::vector<std::string> args = {};
  };
  std::string const tooLong = "PostErase Remove Matches: " + std::string(200000, '1');
  std::vector<Case> const cases{
      {"a pattern longer than the bound",
       {tooLong},
       1,
       {"WARNING: PostEraseCommandList::removeMatches(): the pattern has 200000 characters, more than 1024; the "
        "list is unchanged"},
       {tooLong}},
      {"a pattern that matches a long line",
       {"PostErase Add: " + longLine, "PostErase Remove Matches: ^(a|b)*$", "PostErase Show"},
       0,
       {"PostErase Command List:"},
       {"PostErase Add: " + longLine, "PostErase Remove Matches: ^(a|b)*$", "PostErase Show"}},
      {"a read line in the input",
       {"Sense: Backward", "Read: x"},
       1,
       {"WARNING: CommandLoop::start_loop(): the line 'Read: x' has already run in this read; it is skipped"},
       {"Sense: Backward", "Read: x", "Family: Fast", "Sense: Backward"}},
      {"sending to a folder that does not exist",
       {"Send RefState: /nonexistent/x.json"},
       1,
       {"ERROR: cannot open '/nonexistent/x.json'"},
       {"Send RefState: /nonexistent/x.json"}},
      {"receiving from a missing file",
       {"Receive RefState: missing.json"},
       1,
       {"ERROR: cannot open 'missing.json'"},
       {"Receive RefState: missing.json"}},
      {"sending a locus to a folder that does not exist",
       {"Send Hugoniot: /nonexistent/h.json"},
       1,
       {"ERROR: cannot open '/nonexistent/h.json'"},
       {"Send Hugoniot: /nonexistent/h.json"}},
      {"an output file that cannot be opened",
       {"Output Filename: /nonexistent/o", "Sense: Backward"},
       1,
       {"ERROR: cannot open '/nonexistent/o' for output; cwd = '" + cwd + "'"},
       {"Output Filename: /nonexistent/o", "Sense: Backward"}},
      {"an error file that cannot be opened",
       {"Error Filename: /nonexistent/e"},
       1,
       {"ERROR: cannot open '/nonexistent/e' for error capture; cwd = '" + cwd + "'"},
       {"Error Filename: /nonexistent/e"}},
      {"an input file that does not exist",
       {"Input Filename: nothere.txt", "Sense: Backward"},
       1,
       {"ERROR: cannot open 'nothere.txt' for input; cwd = '" + cwd + "'"},
       {"Input Filename: nothere.txt", "Sense: Backward"}},
      {"an input file that is the output file",
       {"Input Filename: run.out", "Sense: Backward"},
       1,
       {"ERROR: input file 'run.out' is the output file"},
       {"Input Filename: run.out", "Sense: Backward"}},
      {"JSON nested a million deep",
       {"Receive RefState: deep.json"},
       1,
       {"ERROR: N8nlohmann16json_abi_v3_11_26detail10type_errorE: [json.exception.type_error.304] cannot use at() "
        "with array (line 'Receive RefState: deep.json')"},
       {"Receive RefState: deep.json"}},
      {"a string of a megabyte",
       {"Receive RefState: big.json"},
       1,
       {"ERROR: N8nlohmann16json_abi_v3_11_26detail10type_errorE: [json.exception.type_error.304] cannot use at() "
        "with string (line 'Receive RefState: big.json')"},
       {"Receive RefState: big.json"}},
      {"an integration step that fails in the numerics",
       {"RefState: 0.3 0.2", "Profile ODE Integrator: LSODE", "Profile Relative Tolerance: -1",
        "Increment Mode: Increase", "Profile Orbit at point: 0.25 0.35"},
       1,
       {"ERROR: Orbit<N>::makeOrbit(): odeSolver_.integrate_step() returned ODESOLVER_ERROR"},
       {"RefState: 0.3 0.2", "Profile ODE Integrator: LSODE", "Profile Relative Tolerance: -1",
        "Increment Mode: Increase", "Profile Orbit at point: 0.25 0.35"}},
      {"a value of a megabyte",
       {"Family: " + std::string(1 << 20, 'y')},
       1,
       {"WARNING: Notifier::extract(): setting \"Family\": cannot read a value from \"" + std::string(1 << 20, 'y') +
        "\""},
       {"Family: " + std::string(1 << 20, 'y')}},
      // A line refused as bad input fails the run as an ERROR line does.
      {"a misspelled command",
       {"Hugoniot at pointt: 0.3 0.3"},
       1,
       {"WARNING: Factory<7Command>: unrecognized product 'Hugoniot at pointt'"},
       {"Hugoniot at pointt: 0.3 0.3"}},
      {"a count outside its bounds",
       {"WorkArea Resol.: 2 5000 5000"},
       1,
       {"WARNING: Notifier::extract(): setting \"WorkArea Resol.\": value 5000 at position 1 lies outside [2, "
        "400]; the line is ignored"},
       {"WorkArea Resol.: 2 5000 5000"}},
      {"a value that cannot be read",
       {"Family: Bogus"},
       1,
       {"WARNING: Notifier::extract(): setting \"Family\": cannot read a value from \"Bogus\""},
       {"Family: Bogus"}},
      // A refused line changes nothing: the reference state stays.
      {"a state that cannot be read",
       {"RefState: 0.3 0.3", "Hugoniot at point: nan nan", "Send RefState: -"},
       1,
       {"WARNING: ChoiceCommand<N6VecMat11FixedVectorIdLm2EEE>: a value could not be read from the line "
        "'Hugoniot at point: nan nan'",
        "{\"data_\":[0.3,0.3]}"},
       {"RefState: 0.3 0.3", "Hugoniot at point: nan nan", "Send RefState: -"}},
  };
  for (Case const& c : cases) {
    std::string script;
    for (auto const& l : c.lines) script += l + "\n";
    writeFile(dir_ / "script", "# Tamsin Model\n" + script + "Family: Fast\n");
    fs::remove(dir_ / "run.out");
    Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
    EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err.substr(0, 2000);
    std::vector<std::string> const err = lines(r.err);
    for (auto const& m : c.messages)
      EXPECT_EQ(std::count(err.begin(), err.end(), m), 1) << c.name << "\n" << r.err.substr(0, 2000);
    std::vector<std::string> ran = c.ran;
    ran.push_back("Family: Fast");
    EXPECT_EQ(journal("run.out"), ran) << c.name;
  }
}

// Input files that name each other in a cycle: the line that would start
// the cycle again is refused as a failed line, and the run ends.
TEST_F(Program, InputFilesThatNameEachOtherInACycleAreRefused) {
  writeFile(dir_ / "a.in", LABEL + "\nSense: Backward\nInput Filename: b.in\nFamily: Fast\n");
  writeFile(dir_ / "b.in", LABEL + "\nSense: Forward\nInput Filename: ./a.in\nFamily: Slow\n");
  Outcome const r = runWith("", {"-p", "batch", "-i", "a.in", "-o", "run.out"}, "/dev/null", "timeout 60 ");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "ERROR: input file './a.in' has been read already in this read: input files that name each "
                   "other in a cycle are refused\n");
  EXPECT_EQ(journal("run.out"), (std::vector<std::string>{"Sense: Backward", "Input Filename: b.in",
                                                          "Sense: Forward", "Input Filename: ./a.in",
                                                          "Family: Slow"}));
}

// A journal that cannot be written is reported once and fails the run.
TEST_F(Program, AJournalThatCannotBeWrittenFailsTheRun) {
  writeFile(dir_ / "script", "Family: Fast\nSense: Backward\n");
  Outcome const r = run({"-p", "batch", "-i", "script", "-o", "/dev/full"});
  EXPECT_EQ(r.status, 1);
  std::vector<std::string> const err = lines(r.err);
  EXPECT_EQ(std::count(err.begin(), err.end(),
                       "ERROR: the journal could not be written to standard output (or the output file)"),
            1)
      << r.err;
}

// The output file of a run that uses every table command, a read line, a
// change of input file, sending and receiving, and loci, run again as an
// input file, writes the same journal, table listings included (up to the
// addresses of the stored copies); and so does the output of that run.
TEST_F(Program, AnOutputFileWithTablesReplaysToItselfAndSoDoesItsOutput) {
  writeFile(dir_ / "main", "# Tamsin Model\nHugoniot at point: 0.2 0.3\nHugoniot at point: 0.3 0.2\n"
                           "Display Table\nSelect First in Table\nSelect Next in Table\nSelect Previous in Table\n"
                           "Select Last in Table\nDeselect Table\nSelect First in Table\nReplay Table\n"
                           "Display Table\nVary RefState in Table at point: 0.25 0.25\n"
                           "Select Closest in Table at point: 0.2 0.3\nSend RefState: state.json\n"
                           "Receive RefState: state.json\nSend Hugoniot: h.json\nReceive Hugoniot: h.json\n"
                           "Read\nDisplay Table\nInput Filename: second\n");
  writeFile(dir_ / "second", "# Tamsin Model\nReplay Table\nDisplay Table\nErase Table\nDisplay Table\n");
  auto const normalised = [this](fs::path const& file) {
    std::vector<std::string> result;
    for (auto const& l : journal(file)) result.push_back(std::regex_replace(l, std::regex("0x[0-9a-f]+"), "0x"));
    return result;
  };
  Outcome const first = run({"-p", "batch", "-i", "main", "-o", "first.out"});
  EXPECT_EQ(first.status, 0) << first.err;
  std::vector<std::string> const a = normalised("first.out");
  // Both loci are listed after the variation and after the last replay, the
  // varied one selected, and the table is empty at the end.
  EXPECT_EQ(std::count(a.begin(), a.end(), "'Hugoniot at point: 0.25 0.25' 0x selected"), 2) << first.err;
  EXPECT_EQ(a.back(), "Table<17GeomRepresentable>:  empty");
  EXPECT_EQ(std::count(a.begin(), a.end(), "# Replayed table entries:"), 3);
  fs::copy_file(dir_ / "first.out", dir_ / "replay.in");
  Outcome const second = run({"-p", "batch", "-i", "replay.in", "-o", "second.out"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err.find("unrecognized"), std::string::npos) << second.err;
  EXPECT_EQ(normalised("second.out"), a);
  fs::copy_file(dir_ / "second.out", dir_ / "replay2.in");
  Outcome const third = run({"-p", "batch", "-i", "replay2.in", "-o", "third.out"});
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(normalised("third.out"), a);
}

namespace {

TEST_F(Program, LociOfTheWholeStateSpaceAreMadeStoredSavedAndReadBack) {
  std::vector<std::string> const made{"Calculation Mode: General",
                                      "Coincidence",
                                      "BogdanovTakens",
                                      "Unclassified Inflection",
                                      "Inflection",
                                      "ConstEigenDir Level Curves",
                                      "Save Coincidence to file: c",
                                      "Save Inflection to file: f",
                                      "Inflection Closest Point at point: 0.3 0.3",
                                      "Display Table"};
  std::string text;
  for (auto const& line : made) text += line + "\n";
  writeFile(dir_ / "made", text);
  Outcome const r = run({"-p", "batch", "-i", "made", "-o", "made.out"});
  // The coincidence locus has no text form: its save says so, fails its
  // line and writes no file.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("WARNING: Saving objects of type Coincidence is not implemented\n"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "c.zul"));
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  // The four stored loci under their names; the level curves store nothing.
  std::string const table = readFile(dir_ / "made.out");
  for (std::string const key : {"'Coincidence'", "'BogdanovTakens'", "'Unclassified Inflection'", "'Inflection'"})
    EXPECT_NE(table.find(key), std::string::npos) << key;
  EXPECT_EQ(table.find("'ConstEigenDir Level Curves'"), std::string::npos);
  // The inflection text ends with the family; read back and saved again it
  // is the same text.
  std::string const saved = readFile(dir_ / "f.zul");
  ASSERT_GT(saved.size(), 15U);
  EXPECT_EQ(saved.rfind("Inflection\nUnclassified Inflection\n", 0), 0U);
  EXPECT_EQ(saved.substr(saved.size() - 15), "# family: Slow\n");
  EXPECT_EQ(saved.find("nan"), std::string::npos);
  writeFile(dir_ / "again", "Read Inflection from file: f.zul\nSave Inflection to file: g\n");
  Outcome const a = run({"-p", "batch", "-i", "again", "-o", "again.out"});
  EXPECT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(readFile(dir_ / "g.zul"), saved);
}

// Every save command, given a name that the file system rejects (too long
// once the extension and the companion's ".in" are added, a loop of symbolic
// links on the way, a folder that the user may not enter), ends at once with
// one counted error line; the run goes on and ends with status 1, and no
// file is written. A superuser enters every folder, so the run then goes
// as an ordinary user (setpriv).
TEST_F(Program, EverySaveRefusesANameTheFileSystemRejects) {
  writeFile(dir_ / "list", "% SetupCommands\n");
  Outcome const listing = runWith("", {"-p", "batch", "-r", "-i", "list"});
  std::vector<std::string> saves;
  for (auto const& l : lines(listing.err))
    if (std::regex_match(l, std::regex("Save .* to file"))) saves.push_back(l);
  EXPECT_EQ(saves.size(), 38U);

  fs::create_symlink("loop", dir_ / "loop");
  fs::create_directory(dir_ / "closed");
  std::string wrapper = "timeout 120 ";
  fs::permissions(dir_ / "closed", fs::perms::owner_read | fs::perms::owner_write);
  if (::geteuid() == 0) {
    fs::permissions(dir_, fs::perms::all);
    wrapper += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  std::vector<std::string> const names{std::string(249, 'n'), "loop/curve", "closed/curve"};
  std::string script;
  for (auto const& save : saves)
    for (auto const& name : names) script += save + ": " + name + "\n";
  writeFile(dir_ / "script", script);
  auto const begin = std::chrono::steady_clock::now();
  Outcome const r = runWith("", {"-p", "batch", "-i", "script", "-o", "run.out"}, "/dev/null", wrapper);
  double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_EQ(r.status, 1) << r.err;
  // A guard against the name search that never ended (the run itself takes
  // about half a second); not a measure of speed.
  EXPECT_LT(seconds, 60);
  std::vector<std::string> errors;
  for (auto const& l : lines(r.err))
    if (l.rfind("ERROR: ", 0) == 0) errors.push_back(l);
  ASSERT_EQ(errors.size(), 3 * saves.size()) << r.err;
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_EQ(errors[i].rfind("ERROR: cannot open '" + names[i % 3], 0), 0U) << errors[i];
  std::vector<std::string> written;
  for (auto const& e : fs::directory_iterator(dir_)) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"closed", "list", "loop", "run.out", "script"}));
}

// A saddle to saddle-node connection that a command asks for and that the
// SSN method cannot start (the left state's orbits do not both cross) is a
// failed line: its error line counts, and the run ends with status 1.
TEST_F(Program, ASaddleToSaddleNodeConnectionThatCannotStartFailsTheRun) {
  for (std::string const line : {"Saddle to Saddle-Node Connection at points: 0.2 0.3 0.3 0.3", "SSN Bisection Start"}) {
    writeFile(dir_ / "script", line + "\n");
    Outcome const r = run({"-p", "batch", "-i", "script", "-o", "run.out"});
    EXPECT_EQ(r.status, 1) << line << "\n" << r.err;
    std::vector<std::string> errors;
    for (auto const& l : lines(r.err))
      if (l.rfind("ERROR: ", 0) == 0) errors.push_back(l);
    EXPECT_EQ(errors, std::vector<std::string>{"ERROR: SSNConnection<N>::bisectionUsingSSNMethod(): this->status() = "
                                               "InvalidLeftEquilibrium"})
        << line;
  }
}

// Extensions in a batch run: the Hugoniot extension through the closest
// point, its save and read-back, the consult of its signs, the boundary
// extension of each side, the names that are not enrolled, and the replay
// of the run file.
TEST_F(Program, ExtensionsAreMadeStoredSavedReadBackAndReplayed) {
  // In a fresh run every search finds nothing, says so on one line each,
  // and stores nothing.
  writeFile(dir_ / "fresh", "Hugoniot Extension at point: 0.3 0.3\nHugoniot WorkArea Extension Curtain\n"
                            "Inflection WorkArea Extension Closest Point at provided point\n"
                            "Shock Curve Extension Flow Correspondence at provided point\n"
                            "BogdanovTakens Extension Flow Correspondence at point: 0.3 0.3\nDisplay Table\n");
  Outcome const f = run({"-p", "batch", "-i", "fresh", "-o", "fresh.out"});
  EXPECT_NE(f.err.find("WARNING: ClosestCurveExtension::make(): no closest point was found\n"), std::string::npos)
      << f.err;
  EXPECT_NE(f.err.find("unrecognized product 'Hugoniot WorkArea Extension Curtain'"), std::string::npos) << f.err;
  EXPECT_NE(f.err.find("WARNING: no closest point was found; the extensions have no classified line\n"),
            std::string::npos)
      << f.err;
  std::string const noCorrespondence =
      "WARNING: CorrespondenceResult::make(): there is no correspondence to search (its curve is not made)\n";
  std::vector<std::string> const errLines = lines(f.err);
  EXPECT_EQ(std::count(errLines.begin(), errLines.end(), noCorrespondence.substr(0, noCorrespondence.size() - 1)), 2)
      << f.err;
  EXPECT_NE(readFile(dir_ / "fresh.out").find("Table<17GeomRepresentable>:  empty\n"), std::string::npos);

  std::vector<std::string> const made{"Hugoniot at point: 0.2 0.3",
                                      "Hugoniot Extension at point: 0.3 0.3",
                                      "Save Hugoniot Extension to file: ext",
                                      "Hugoniot Extension Classification at points: 0.3 0.3 0.4 0.4",
                                      "Hugoniot Extension Closest Point at point: 0.5 0.3",
                                      "Hugoniot WorkArea Extension at point: 0.3 0.3",
                                      "Save Hugoniot WorkArea Extension to file: wa",
                                      "Boundary Side: GW",
                                      "Boundary Extension at provided point",
                                      "Save Boundary Extension to file: gw",
                                      "Boundary Side: WO",
                                      "Boundary Extension at provided point",
                                      "Boundary Side: OG",
                                      "Boundary Extension at provided point",
                                      "Boundary Side: All",
                                      "Boundary Extension at provided point",
                                      "Save Boundary Extension to file: all",
                                      "Display Table"};
  std::string text;
  for (auto const& line : made) text += line + "\n";
  writeFile(dir_ / "made", text);
  Outcome const r = run({"-p", "batch", "-i", "made", "-o", "made.out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
  // Stored under the point found on the Hugoniot locus of (0.2, 0.3).
  std::string const out = readFile(dir_ / "made.out");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"('Hugoniot Extension at point: (\S+) (\S+)')"))) << out;
  double const x = std::stod(m[1]), y = std::stod(m[2]);
  EXPECT_FALSE(x == 0.3 && y == 0.3);
  TamsinConsLaw law;
  VecMat::FixedVector<double, 2> const U0 = VecMat::makeVector(0.2, 0.3), U = VecMat::makeVector(x, y);
  VecMat::FixedVector<double, 2> G0, F0, G, F;
  accumulationAndFlux(law, U0, G0, F0);
  accumulationAndFlux(law, U, G, F);
  double const s = ((F - F0) * (G - G0)) / ((G - G0) * (G - G0));
  EXPECT_LT(norm((F - F0) - s * (G - G0)), 1e-3 * norm(F - F0));
  // The saved extension: its classification, read back and saved again the same.
  std::string const saved = readFile(dir_ / "ext.zul");
  EXPECT_EQ(saved.rfind("Extension\nClassification\n# n_comps: ", 0), 0U) << saved.substr(0, 80);
  EXPECT_EQ(saved.find("# n_comps: 0\n"), std::string::npos);
  for (char const* side : {"gw.zul", "all.zul"})
    EXPECT_EQ(readFile(dir_ / side).rfind("Extension\nClassification\n# n_comps: ", 0), 0U) << side;
  // Every entry is stored under the line that made it.
  std::vector<std::string> const keys = runfiles::tableKeys(out);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Boundary Extension at provided point"), 4) << out;
  for (auto const& key : keys) EXPECT_NE(key.find(" at p"), std::string::npos) << key;
  // The work-area set: one extension per run of the locus inside the work area.
  std::string const set = readFile(dir_ / "wa.zul");
  ASSERT_EQ(set.rfind("Extension Curves Size: ", 0), 0U) << set.substr(0, 80);
  EXPECT_GT(std::stoi(set.substr(23)), 0);
  writeFile(dir_ / "again", "Read Hugoniot Extension from file: ext.zul\nSave Hugoniot Extension to file: back\n"
                            "Read Hugoniot WorkArea Extension from file: wa.zul\n"
                            "Save Hugoniot WorkArea Extension to file: wa-back\n");
  Outcome const a = run({"-p", "batch", "-i", "again", "-o", "again.out"});
  EXPECT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(readFile(dir_ / "back.zul"), saved);
  EXPECT_EQ(readFile(dir_ / "wa-back.zul"), set);
  // The run file replays to the same lines.
  fs::copy_file(dir_ / "made.out", dir_ / "replay.in");
  Outcome const again = run({"-p", "batch", "-i", "replay.in", "-o", "replay.out"});
  EXPECT_EQ(again.status, 0) << again.err;
  // (The table listing shows addresses, which differ from run to run.)
  auto lines = [&](fs::path const& file) {
    std::vector<std::string> j = journal(file);
    std::erase_if(j, [](std::string const& l) { return l.find(" 0x") != std::string::npos; });
    return j;
  };
  EXPECT_EQ(lines("replay.out"), lines("made.out"));
}


TEST(ProgramWaitPolicy, IdleThreadsSleepUnlessTheUserChoseOtherwise) {
  // The OpenMP runtime prints the settings it runs with (OMP_DISPLAY_ENV):
  // without a policy of the user it waits passively, spinning not at all
  // (its own default spins 300000 times), and a policy of the user stays.
  struct Case {
    std::string environment, policy, spin;
  } const cases[] = {
      {"-u OMP_WAIT_POLICY", "PASSIVE", "0"},
      {"OMP_WAIT_POLICY=active", "ACTIVE", "30000000000"},
      {"OMP_WAIT_POLICY=passive", "PASSIVE", "0"},
  };
  std::string const err = testing::TempDir() + "/wait_policy_err_" + std::to_string(::getpid());
  for (Case const& c : cases) {
    std::string const command = "env -u DISPLAY -u GOMP_SPINCOUNT " + c.environment + " OMP_DISPLAY_ENV=verbose '" +
                                ZUL_BINARY_DIR + "/bin/zul' --version > /dev/null 2> '" + err + "'";
    int const raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << c.environment;
    std::string const printed = readFile(err);
    EXPECT_NE(printed.find("  OMP_WAIT_POLICY = '" + c.policy + "'\n"), std::string::npos) << c.environment << printed;
    EXPECT_NE(printed.find("  GOMP_SPINCOUNT = '" + c.spin + "'\n"), std::string::npos) << c.environment << printed;
  }
  std::remove(err.c_str());
}

}  // namespace
