// Every enrolled command (the names of vocabulary.txt) run by a line in a
// batch run of its own: once in a fresh run, with no line before it, and
// once after the lines it depends on (the curve that a closest point
// searches, the wave curves of a Riemann problem, the file that a read
// reads). Each run
// - ends, within a bound per line, without a signal or a sanitizer finding,
//   and the application object is destroyed afterwards;
// - fails (status 1) exactly when it wrote an error line or refused a line:
//   every "ERROR: " line is counted;
// - says so when a line that makes a result stores nothing: the line writes
//   a line of its own (a warning where finding nothing is an ordinary
//   outcome), unless its result is never stored by design (listed below
//   with the reason; a search among them still has nothing to search in a
//   fresh run and must say so there);
// - stores its results under command lines: each key that the line adds to
//   the stored-result table or the JSON table begins with an enrolled
//   command's name.
// No command is left out: the panel commands run without a display, as in
// any batch run.
//
// The runs are children forked from this process, which builds the
// application object once as the program does (ForkedBatch.h): a child
// starts from the object as it was built, as a fresh run of the program
// does, and runs its lines through the program's batch read; the lines that
// several runs depend on run once, and the runs after them are forked from
// the run that ran them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ForkedBatch.h"
#include "ProcessRun.h"
#include "TestFiles.h"
#include "commands/AtTypeCommand.h"
#include "commands/ResultCommand.h"

namespace {

using DVec2 = VecMat::FixedVector<double, 2>;
using DVec3 = VecMat::FixedVector<double, 3>;

// A bound on the time of one line. The slowest line of the vocabulary, the
// double-sonic locus on the default pair grids, takes some 7 s of one
// processor in an optimised build; a sanitizer build runs several times
// slower. A line that has not ended after this long waits for ever.
constexpr unsigned secondsPerLine = 120;

// The states of the lines: a reference state inside the saturation
// triangle, a second state near it (the guess of a search on a curve made
// at the first), two corners of a box, a speed; the states of a Riemann
// problem whose wave curves cross.
std::string const refState = "0.2 0.3";
std::string const guess = "0.3 0.25";
std::string const twoStates = "0.1 0.1 0.4 0.4";
std::string const speed = "0.5";
std::string const leftState = "0.57 0.2";
std::string const rightState = "0.36 0.35";
std::string const middleGuess = "0.57 0.22";

// The grids of the runs after their dependencies: the extensions over the
// work area and their curtains take up to 50 s on the default 127 x 127
// extension grid and 127 parameter points, the pair loci 7 s on the default
// pair grids, and a curtain, which runs its command at every 50th point of
// its curve, up to 20 s on the default 127 x 127 work area; the fresh runs
// keep the defaults.
std::string const coarseGrids =
    "WorkArea Resol.: 2 65 65; Extension WorkArea Resol.: 2 33 33; Extension 1D Parameter Resol.: 33; "
    "Left WorkArea Resol.: 2 17 17; Right WorkArea Resol.: 2 17 17; Point Frequency: 500";

// A curtain runs its surface curve at its points once for every scene that
// it is drawn into: with the default surface curve, the wave curve, six
// wave curves of some 0.25 s each for every curtain line, most of the cost
// of the runs after their dependencies. Their curtains run the Hugoniot
// locus instead, which costs a tenth of that on the coarse work area, but
// for the line that keeps the default (the wave curves from the points of a
// Hugoniot locus); the wave curves run in lines of their own.
std::string const hugoniotCurtains = "; Curtain Surface Curve: Hugoniot";
std::string const defaultCurtain = "Hugoniot Curtain at point";

std::vector<std::string> vocabulary() {
  return runfiles::dataLines(std::string(ZUL_TEST_DATA_DIR) + "/vocabulary.txt");
}

bool endsWith(std::string const& s, std::string const& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string settingLine(Notifier<double> const& n) {
  std::ostringstream os;
  n.insert(os);
  std::string s = os.str();
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

// The argument text of each setting's line: the data file's default, and
// for the settings whose default the model or the toolkit gives, the value
// the application object holds.
std::map<std::string, std::string> settingArguments(ZUL& z) {
  std::map<std::string, std::string> args;
  for (std::string const& line :
       runfiles::dataLines(std::string(ZUL_TEST_DATA_DIR) + "/../../app_settings/data/settings.txt", "#")) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find(" | ", start)) != std::string::npos; start = bar + 3)
      f.push_back(line.substr(start, bar - start));
    f.push_back(line.substr(start));
    if (f.size() == 7 && f[1] != "area" && f[3] != "~") args[f[0]] = f[3];
  }
  auto held = [&](Notifier<double> const& n) {
    std::string const l = settingLine(n);
    args[n.name_] = l.substr(l.find(": ") + 2);
  };
  for (auto const* area : {&z.domainSetting, &z.viewSetting, &z.workAreaSetting, &z.leftWorkAreaSetting,
                           &z.rightWorkAreaSetting, &z.extensionWorkAreaSetting, &z.paramWorkAreaSetting,
                           &z.transitionalGridSetting}) {
    held(area->notifier_.lowerLeft_);
    held(area->notifier_.upperRight_);
  }
  for (auto const* area :
       {&z.stateSpeedWorkAreaSetting, &z.leftWaveManifoldWorkAreaSetting, &z.rightWaveManifoldWorkAreaSetting}) {
    held(area->notifier_.lowerLeft_);
    held(area->notifier_.upperRight_);
  }
  held(z.speedIntervalSetting.notifier_);
  held(z.timeIntervalSetting.notifier_);
  held(z.arclengthIntervalSetting.notifier_);
  held(z.stippleFactor.notifier_);
  held(z.consLaw.fluxParamsNotifier());
  held(z.consLaw.viscParamsNotifier());
  // Values of the settings outside the data file, and of the settings whose
  // names the data file gives without a value of its own.
  std::map<std::string, std::string> const more{
      {"Input Filename", "/dev/null"},  // an input without lines
      {"Output Filename", "other.out"},
      {"Error Filename", "other.err"},
      {"File Type", "Input"},
      {"Input Mode", "Mouse"},
      {"Ignore Input Panels", "0"},
      {"Omit Output Panels", "0"},
      {"Text Input Mode", "Point"},
      {"Label Text", "label"},
      {"Viscosity Matrix Type", "Identity"},
      {"LineWidth", "Thin"},
      {"Sec. Bif. Line Label", "B0"},
      {"Sec. Bif. Sense", "Forward"},
      {"Capillarity Form", "Fraction"},
      {"State", "2 " + refState},
      {"Speed", speed},
      {"RefState", refState},
      {"Start", refState},
      {"Guess", guess},
      {"OppState", guess}};
  for (auto const& [name, value] : more) args[name] = value;
  return args;
}

// What a command line does with the result it names.
enum class Kind { Makes, Other };

class Vocabulary {
public:
  explicit Vocabulary(ZUL& z) : z_(z), names_(vocabulary()), settings_(settingArguments(z)) {
    for (auto const& n : names_) {
      std::unique_ptr<Command> const c = z.commandFactory.create(n);
      Command const* p = c.get();
      bool const makes = dynamic_cast<ResultCommand const*>(p) || dynamic_cast<AtTypeCommand<DVec2> const*>(p) ||
                         dynamic_cast<AtTypeCommand<double> const*>(p) ||
                         dynamic_cast<AtTypesCommand<DVec2, DVec2> const*>(p) ||
                         dynamic_cast<AtTypesCommand<DVec3, DVec3> const*>(p);
      kind_[n] = makes ? Kind::Makes : Kind::Other;
    }
  }
  std::vector<std::string> const& names() const { return names_; }
  bool enrolled(std::string const& name) const { return z_.commandFactory.enrolled(name); }
  Kind kind(std::string const& name) const { return kind_.at(name); }

  // The line that runs the command with a sensible argument.
  std::string line(std::string const& name) const {
    std::string base = name;
    if (endsWith(name, " at parameters")) base = name.substr(0, name.size() - 14);
    if (auto const it = settings_.find(base); it != settings_.end())
      return it->second.empty() ? name : name + ": " + it->second;
    static std::regex const save("^Save .* to file$"), read("^Read .* from file$"), qmf("^Read .* from Qmf file$"),
        send("^Send "), receive("^Receive ");
    if (std::regex_search(name, save)) return name + ": saved";
    // The file that the line before it saved, in the folder above.
    if (std::regex_search(name, read)) return name + ": ../saved.zul";
    if (std::regex_search(name, qmf)) return name + ": wave.qmf";
    if (std::regex_search(name, send)) return name + ": -";
    if (std::regex_search(name, receive)) return name + ": ../sent.json";
    if (name == "Riemann Problem at point") return name + ": " + middleGuess;
    if (endsWith(name, " at point")) return name + ": " + (dependsOnACurve(name) ? guess : refState);
    if (endsWith(name, " at points")) return name + ": " + twoStates;
    if (endsWith(name, " at speed")) return name + ": " + speed;
    return name;
  }

  // The lines that the command's line depends on, in the order they run;
  // none for the commands that run in a fresh run only.
  std::vector<std::string> dependencies(std::string const& name) const {
    // The curtain over the boundary that the transitional plane fills takes
    // 30 s; the connection to a saddle-node needs a transitional-map point
    // with a valid left equilibrium, which no line of a few words gives.
    if (name.rfind("Transitional Boundary Curtain", 0) == 0 || name == "Redraw Transitional Boundary Curtain" ||
        name == "Redraw Saddle to Saddle-Node Connection")
      return {};
    static std::regex const redraw("^Redraw (.+)$"), save("^Save (.+) to file$"), read("^Read (.+) from file$"),
        sendReceive("^(Send|Receive) (.+)$");
    std::smatch m;
    if (std::regex_match(name, m, redraw)) return made(m[1]);
    if (std::regex_match(name, m, save)) return made(m[1]);
    if (std::regex_match(name, m, read)) {
      // These results are saved only in the Matlab forms, which no read
      // reads: their read runs in a fresh run only.
      static std::set<std::string> const noTextForm{"Shock Curve", "Coincidence", "BogdanovTakens", "Double Sonic",
                                                   "Secondary Bifurcation"};
      if (noTextForm.count(m[1])) return {};
      std::vector<std::string> d = made(m[1]);
      d.push_back("Save " + m[1].str() + " to file: saved");
      return d;
    }
    if (std::regex_match(name, m, sendReceive)) {
      std::string const what = m[2];
      std::vector<std::string> d;
      if (what == "Hugoniot" || what == "Unclassified Hugoniot") d = made(what);
      if (m[1] == "Receive") d.push_back("Send " + what + ": sent.json");
      return d;
    }
    std::string result = name;
    bool const provided = endsWith(name, " at provided point");
    for (std::string const tail : {" at provided point", " at point", " at points", " at speed"})
      if (endsWith(name, tail)) result = name.substr(0, name.size() - tail.size());
    std::vector<std::string> d = inputs(result);
    if (provided && enrolled(result + " at point")) d.push_back(makeLine(result));
    return d;
  }

private:
  // Whether the result is found on a curve that another line makes.
  bool dependsOnACurve(std::string const& name) const {
    std::string result = name.substr(0, name.size() - 9);
    return !inputs(result).empty();
  }

  // The line that makes the result.
  std::string makeLine(std::string const& result) const {
    if (result == "Left Wave Curve") return "Left Wave Curve at point: " + leftState;
    if (result == "Right Wave Curve") return "Right Wave Curve at point: " + rightState;
    if (enrolled(result + " at point")) return line(result + " at point");
    if (enrolled(result + " at points")) return line(result + " at points");
    return result;
  }

  // The lines that make the result, after what they depend on; none for a
  // name that no command makes.
  std::vector<std::string> made(std::string const& result) const {
    if (!enrolled(result) && !enrolled(result + " at point") && !enrolled(result + " at points")) return {};
    std::vector<std::string> d = inputs(result);
    d.push_back(makeLine(result));
    return d;
  }

  // The lines that make what the result is computed from.
  std::vector<std::string> inputs(std::string const& result) const {
    static std::regex const onCurve(
        "^(.+?) (Closest Point|Curtain|Classification|Correspondence|Flow Correspondence|Invariant Manifolds "
        "Correspondence|InvManCorrespondence|Sec. Bif. Lines Intersection)$");
    static std::regex const extension("^(.+?)( WorkArea)? Extension$");
    std::smatch m;
    if (std::regex_match(result, m, onCurve)) return made(m[1]);
    if (std::regex_match(result, m, extension) && m[1] != "Rarefaction Curve" &&
        m[1] != "Unclassified Rarefaction Curve" && m[1] != "Boundary")
      return made(m[1]);
    if (result == "Riemann Problem") return {makeLine("Left Wave Curve"), makeLine("Right Wave Curve")};
    if (result == "Riemann Simulation")
      return {"Riemann Sim. UL: 2 " + leftState, "Riemann Sim. UR: 2 " + rightState};
    if (result == "Wave Group") return made("Wave Curve");
    // The plane fills the transitional map in closed form.
    if (result == "Transitional Boundary" || result == "Transitional Map" || result == "Transitional Correspondence")
      return {"Transitional Plane"};
    static std::set<std::string> const table{"Display Table", "Erase Table", "Replay Table",
                                             "Vary RefState in Table", "Select Closest in Table",
                                             "Select First in Table", "Select Next in Table",
                                             "Select Previous in Table", "Select Last in Table", "Deselect Table",
                                             "Vary Parameters in Table"};
    if (table.count(result)) return {makeLine("Hugoniot"), "Select Last in Table"};
    return {};
  }

  ZUL& z_;
  std::vector<std::string> names_;
  std::map<std::string, std::string> settings_;
  std::map<std::string, Kind> kind_;
};

// What the runs share: the application object, built once, and the
// commands' lines.
struct Objects {
  forked::BatchApplication app;
  Vocabulary vocabulary{*app.zul};
};

bool has(std::string const& text, std::string const& what) { return text.find(what) != std::string::npos; }

// The lines that make a result and store nothing, by design, with the
// reason; whether they do so also in a fresh run.
struct StoresNothing {
  char const* names;  // an expression over the command name
  char const* reason;
  bool alsoFresh;     // a fresh run has nothing to search either
};
StoresNothing const storesNothing[] = {
    {"^((Display|Erase|Replay|Deselect) Table|Select (First|Next|Previous|Last) in Table)$",
     "the table's commands list, select, erase or replay its entries and store none of their own", true},
    {"^(Select (View|WorkArea|Extension WorkArea|Left WorkArea|Right WorkArea) at points|Transitional Grid at "
     "points|Select State at point|Riemann Sim\\. (Left|Right) State at point|Label at points)$",
     "sets a value (a box, a state, a label) and draws it", true},
    {"^(Riemann Simulation|Isocline|Rarefaction Flow|ConstEigenDir Level Curves|Transitional Plane|Transitional "
     "Riemann Problem|ConsLaw Error Flow|(Equilibria|Profile Flow|All Eigenvectors|All Invariant Manifolds|Connected "
     "Invariant Manifolds) at speed|Second Equilibrium at (provided )?point|Unclassified Rarefaction Curve Extension at "
     "(provided )?point|(ConsLaw Convergence|Show ConsLaw "
     "Error|Profile ODE Jet .*)( at point| at provided point| on Grid)?)$",
     "a computation that is drawn (and saved by its save command) but never stored: the simulation, the orbits and "
     "equilibria at a speed, the level curves, the unclassified rarefaction extension, the law's checks, the "
     "transitional plane and problem",
     true},
    {"^((Integral|Rarefaction|Shock|Composite) Curve|Double Sonic|Secondary Bifurcation|.* Extension) Closest Point "
     "at (provided )?point$",
     "a closest point that makes the state found current and records nothing", false},
    {"(Correspondence at (provided )?point|Correspondence at speed|Classification at points)$",
     "a correspondence or a consult: the state found becomes current, or its text is drawn; nothing is recorded",
     false},
    {"^(.* WorkArea Extension at (provided )?point|Riemann Problem at (provided )?point|.* Sec\\. Bif\\. Lines "
     "Intersection at (provided )?point|Profile Orbit at (provided )?point)$",
     "a result whose store does nothing: the extensions over a work area, the crossings of the wave curves, the "
     "profile orbit",
     false},
};

// Whether the command's line may store nothing without a word.
bool mayStoreNothing(std::string const& name, bool fresh) {
  for (auto const& e : storesNothing)
    if ((e.alsoFresh || !fresh) && std::regex_search(name, std::regex(e.names))) return true;
  return false;
}

// The faults of one run of `line` (its last line), each on a line of its own.
std::string faults(Vocabulary const& v, std::string const& name, std::string const& line, bool fresh,
                   forked::Outcome const& o) {
  std::ostringstream f;
  using End = forked::Outcome::End;
  switch (o.end) {
    case End::Ended: break;
    case End::OutOfTime: f << "did not end within " << secondsPerLine << " s a line\n"; break;
    case End::Signalled: f << "ended by signal " << o.signal << "\n"; break;
    case End::NoReport: f << "ended without its report (a crash)\n"; break;
    case End::NotRun: f << "did not run (the run of the lines it depends on ended early)\n"; break;
  }
  if (!o.commonFailure.empty()) f << "a line it depends on failed: " << o.commonFailure;
  if (o.end == End::Ended && !o.destroyed) f << "the application object was not destroyed (a crash at the end)\n";
  for (char const* finding : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
    if (has(o.err, finding)) f << "sanitizer finding '" << finding << "'\n";
  bool const errorLine = has(o.err, "ERROR: ");
  bool const anyLine = errorLine || has(o.err, "WARNING: ");
  if (o.end == End::Ended && o.commonFailure.empty()) {
    if (errorLine && o.status != 1) f << "an ERROR line is not counted in the status\n";
    if (o.status == 1 && !anyLine) f << "status 1 without a line saying why\n";
    if (v.kind(name) == Kind::Makes && o.tableKeys.empty() && !anyLine && !mayStoreNothing(name, fresh))
      f << "stores nothing and says nothing\n";
    for (auto const* keys : {&o.tableKeys, &o.jsonKeys})
      for (auto const& key : *keys) {
        std::string const keyName = key.substr(0, key.find(':'));
        std::string const trimmed = keyName.substr(0, keyName.find_last_not_of(' ') + 1);
        if (!v.enrolled(trimmed)) f << "stored under '" << key << "', which is no command line\n";
      }
  }
  std::string const text = f.str();
  return text.empty() ? text : "'" + line + "':\n" + text + o.err + "\n";
}

class EveryCommand : public runfiles::TestFolder {
protected:
  static Objects& objects() { return inprocess::processWide<Objects>(); }

  // Runs each script after its common lines; the faults of all of them.
  std::string runAndCheck(std::vector<forked::Script> const& scripts, bool fresh) {
    EXPECT_EQ(forked::threads(), 1) << "a thread runs before the forks";
    double const before = forked::childrenSeconds();
    std::vector<forked::Outcome> const outcomes = forked::run(objects().app, scripts, dir_, secondsPerLine);
    double const seconds = forked::childrenSeconds() - before;
    std::cout << "processor time of the runs: " << seconds << " s\n";
    RecordProperty("processor_seconds", std::to_string(seconds));
    std::vector<std::pair<double, std::string>> costs;
    std::string all;
    for (std::size_t k = 0; k < scripts.size(); ++k) {
      std::string const& line = scripts[k].own.back();
      costs.emplace_back(outcomes[k].seconds, line);
      all += faults(objects().vocabulary, line.substr(0, line.find(':')), line, fresh, outcomes[k]);
    }
    // What the runs cost, for the suite's budget: in all, in the scripts'
    // own lines, and the costliest lines.
    double sum = 0;
    for (auto const& c : costs) sum += c.first;
    std::cout << "of which the scripts' own lines: " << sum << " s\n";
    std::sort(costs.rbegin(), costs.rend());
    for (std::size_t k = 0; k < std::min<std::size_t>(5, costs.size()); ++k)
      std::cout << "  " << costs[k].first << " s: " << costs[k].second << "\n";
    return all;
  }
};

TEST_F(EveryCommand, EachCommandInAFreshRun) {
  Vocabulary const& v = objects().vocabulary;
  std::vector<forked::Script> scripts;
  for (auto const& name : v.names()) scripts.push_back({{}, {v.line(name)}});
  std::string const found = runAndCheck(scripts, true);
  EXPECT_TRUE(found.empty()) << found;
}

TEST_F(EveryCommand, EachCommandAfterTheLinesItDependsOn) {
  Vocabulary const& v = objects().vocabulary;
  std::vector<forked::Script> scripts;
  for (auto const& name : v.names())
    if (std::vector<std::string> d = v.dependencies(name); !d.empty()) {
      d.insert(d.begin(), name == defaultCurtain ? coarseGrids : coarseGrids + hugoniotCurtains);
      scripts.push_back({d, {v.line(name)}});
    }
  ASSERT_GT(scripts.size(), 500U);
  std::string const found = runAndCheck(scripts, false);
  EXPECT_TRUE(found.empty()) << found;
}

}  // namespace
