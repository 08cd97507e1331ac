// The named settings of a run against the data file settings.txt, written
// by hand from the table of the run's settings: in this process, each
// setting's name, kind (owning its value or watching another's), value type,
// default, bounds, choices and element names on the application object with
// the three-phase model; then, in batch runs of the program, each setting
// that has a command, set to its default by a line, writes the data file's
// settings line, and an unsigned count past its bounds is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "BatchRun.h"
#include "SettingsFixture.h"
#include "InProcessRun.h"
#include "StreamCapture.h"

namespace {

using namespace settingsfixture;

// Puts ";" before every name but the first, so {"Slow", "Fast"} gives "Slow;Fast", a single name
// stands alone and an empty list gives "". This is the form in which choices and element names are
// compared with the data file.
std::string joined(std::vector<std::string> const& names) {
  std::string s;
  for (std::size_t i = 0; i < names.size(); ++i) s += (i ? ";" : "") + names[i];
  return s;
}

// The branch is chosen at compile time, so the result depends only on the setting's value type and
// a type not listed falls through to "bits". linesPastBounds selects its settings by the words
// "u32" and "u64" of the data file, so these spellings must stay the same in both places.
template <class T>
std::string typeName() {
  if constexpr (std::is_enum_v<T>) return "enum";
  else if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_same_v<T, unsigned int>) return "u32";
  else if constexpr (std::is_same_v<T, unsigned long>) return "u64";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, ZUL::DVec2>) return "vec2";
  else return "bits";
}

// Builds from a live notifier the same record that allEntries builds from a line of the data file,
// so the two can be compared field by field. The address is that of the notifier itself, not of
// its values, which may belong to another object.
template <class T>
Entry described(Notifier<T> const& n, std::string const& kind) {
  Entry e;
  e.name = n.name_;
  e.kind = kind;
  e.address = reinterpret_cast<std::uintptr_t>(&n);
  e.type = typeName<T>();
  std::ostringstream line;
  n.insert(line);
  std::string const head = n.name_ + ": ";
  std::string text = line.str();
  // Takes the name in front and one closing character off the written line: for "Family: Slow" and
  // its line end, 13 characters less a head of 8 less 1 leaves "Slow". Text that does not start
  // with the name is kept whole behind a "?", so that the mismatch shows in the failure message
  // instead of passing as a value.
  e.value = text.rfind(head, 0) == 0 ? text.substr(head.size(), text.size() - head.size() - 1) : "?" + text;
  if constexpr (std::is_integral_v<T>) {
    // An upper bound equal to the largest value of the type is written as "max", as in "1..max". A
    // bool is integral too, and its largest value is 1, so it is excepted to read "0..1" and not
    // "0..max".
    e.bounds = std::to_string(static_cast<unsigned long long>(n.lower_)) + "..";
    e.bounds += n.upper_ == std::numeric_limits<T>::max() && !std::is_same_v<T, bool>
                    ? std::string("max")
                    : std::to_string(static_cast<unsigned long long>(n.upper_));
  } else {
    e.bounds = "-";
  }
  if constexpr (std::is_enum_v<T>) e.choices = joined(EnumIO<T>::enum_names());
  else e.choices = "-";
  // "-" stands for no element names and "=" for a single element that carries the setting's own
  // name; other lists are written out.
  if (n.elementNames_.empty()) e.elements = "-";
  else if (n.elementNames_.size() == 1 && n.elementNames_[0] == n.name_) e.elements = "=";
  else e.elements = joined(n.elementNames_);
  return e;
}

// The two overloads take the kind from the member's declared type, so the list in programSettings
// need not state it, and a member changed from Primal to Monitor shows up as a changed kind.
template <class T>
Entry describe(Primal<T> const& p) {
  return described<T>(p.notifier_, "owned");
}
template <class T>
Entry describe(Monitor<T> const& m) {
  return described<T>(m.notifier_, "watching");
}

// Every named setting the application object holds itself, by name.
std::map<std::string, Entry> programSettings(ZUL const& z) {
  // The list is kept by hand: a setting missing both here and in the data file goes unnoticed,
  // while one missing only here is reported as unknown to the program. The work areas are not in
  // it, since their notifiers have two corners and are checked by tests of their own. The order of
  // the lines does not matter, as the result is keyed by name.
  std::vector<Entry> const all{
      describe(z.refState),
      describe(z.sense),
      describe(z.rarefactionODEIntegrator),
      describe(z.rarefactionRelativeTolerance),
      describe(z.rarefactionAbsoluteTolerance),
      describe(z.rarefactionSteppingMode),
      describe(z.rarefactionStepSize),
      describe(z.rarefactionTargetDistance),
      describe(z.rarefactionMinNormIncrement),
      describe(z.rarefactionSingularityDistance),
      describe(z.rarefactionMinNormRHS),
      describe(z.rarefactionMaxIntegrationSteps),
      describe(z.rarefactionArrowSize),
      describe(z.rarefactionArrowSpacing),
      describe(z.rarefactionFlowResolution),
      describe(z.weakShockRelativeTolerance),
      describe(z.weakShockAbsoluteTolerance),
      describe(z.zeroSpeedRelativeTolerance),
      describe(z.zeroSpeedAbsoluteTolerance),
      describe(z.zeroFluxRelativeTolerance),
      describe(z.zeroFluxAbsoluteTolerance),
      describe(z.viscosityMatrixType),
      describe(z.commandButtonState),
      describe(z.labelText),
      describe(z.hugoniotAttributes),
      describe(z.shockCurveAttributes),
      describe(z.rarefactionCurveAttributes),
      describe(z.compositeCurveAttributes),
      describe(z.coincidenceAttributes),
      describe(z.inflectionAttributes),
      describe(z.doubleSonicAttributes),
      describe(z.secondaryBifurcationAttributes),
      describe(z.extensionCurveAttributes),
      describe(z.profileOrbitAttributes),
      describe(z.transitionalAttributes),
      describe(z.speedDisplayChoices),
      describe(z.admissibilityCriteria),
      describe(z.boundarySide),
      describe(z.family),
      describe(z.leftFamily),
      describe(z.rightFamily),
      describe(z.leftWaveCurveFamily),
      describe(z.rightWaveCurveFamily),
      describe(z.swapStates),
      describe(z.contourAlgorithm),
      describe(z.convTestStepSize),
      describe(z.correspondenceMode),
      describe(z.signsChoice),
      describe(z.fieldMode),
      describe(z.matrixEntry),
      describe(z.tensorEntry),
      describe(z.eigenvectorsInfo),
      describe(z.calcMode),
      describe(z.characteristicSide),
      describe(z.curve2DProjection),
      describe(z.hugoniotProjection),
      describe(z.waveCurveProjection),
      describe(z.extensionProjection),
      describe(z.secondaryBifurcationProjection),
      describe(z.doubleSonicProjection),
      describe(z.transitionalMapProjection),
      describe(z.parallelMode),
      describe(z.derivativeOrder),
      describe(z.waveCurveBranchType),
      describe(z.waveCurveDisplayChoice),
      describe(z.exclusionFactor3D),
      describe(z.exclusionFactor4D),
      describe(z.noPrecalculation),
      describe(z.stepwiseVerifyConnection),
      describe(z.discardInadmissibleComponents),
      describe(z.curtainSurfaceCurve),
      describe(z.pointFrequency),
      describe(z.saveCurtain),
      describe(z.lowerLeftAreaPlot),
      describe(z.upperLeftAreaPlot),
      describe(z.rightAreaPlot),
      describe(z.axesLabelsToggleGroup),
      describe(z.axesLabelsSize),
      describe(z.numberOfAxesLabels),
      describe(z.lineWidth),
      describe(z.stippleFactor),
      describe(z.riemannSimLeftState),
      describe(z.riemannSimRightState),
      describe(z.riemannSimTolerances),
      describe(z.upwindFlux),
      describe(z.diffusionTerm),
      describe(z.constantDiffusion),
      describe(z.fluxTermImplicity),
      describe(z.diffusionTermImplicity),
      describe(z.spaceMeshPoints),
      describe(z.adaptiveCFL),
      describe(z.adaptiveCFLFrequency),
      describe(z.finalSimulationTime),
      describe(z.cflCondPercentage),
      describe(z.speedDomainPercentage),
      describe(z.simulationParallel),
      describe(z.riemannSimPlot),
      describe(z.speedIntervalSetting),
      describe(z.timeIntervalSetting),
      describe(z.arclengthIntervalSetting),
      describe(z.setSystemViaShockSpeed),
      describe(z.adjugateChoice),
      describe(z.transCorrespViewMode),
      describe(z.isPoincareSegmentEnabled),
      describe(z.maxWaveCurveSegments),
      describe(z.ssConnCalcMode),
      describe(z.showSSBisectionSteps),
      describe(z.showSSNBisectionSteps),
      describe(z.transitionalGridCalculation),
      describe(z.transWaveCurveConnCalcMode),
      describe(z.transitionalGridResolution),
      describe(z.workAreaResolution),
      describe(z.leftWorkAreaResolution),
      describe(z.rightWorkAreaResolution),
      describe(z.extensionWorkAreaResolution),
      describe(z.parameterResolution1D),
      describe(z.extensionParameterResolution1D),
      describe(z.outputStyle),
      describe(z.incrementMode),
      describe(z.flowConnCalcMode),
      describe(z.profileODEIntegrator),
      describe(z.profileRelativeTolerance),
      describe(z.profileAbsoluteTolerance),
      describe(z.profileSteppingMode),
      describe(z.profileStepSize),
      describe(z.profileTargetDistance),
      describe(z.profileMinNormIncrement),
      describe(z.profileSingularityDistance),
      describe(z.profileMinNormRHS),
      describe(z.profileMaxIntegrationSteps),
      describe(z.profileArrowSize),
      describe(z.profileArrowSpacing),
      describe(z.profileEquilibriumPerturbation),
      describe(z.profileZeroTolerance),
      describe(z.profileMaxSSIterations),
      describe(z.profileSSGapTolerance),
      describe(z.profileTransBdryStepSize),
      describe(z.profileFlowResolution),
      describe(z.listenerAutomaticSaving),
  };
  std::map<std::string, Entry> byName;
  // On a repeated name emplace keeps the first entry and the failure is not fatal, so the tests go
  // on with that one. The values are read anew at each call, which lets a test compare a setting
  // before and after a line.
  for (auto const& e : all) EXPECT_TRUE(byName.emplace(e.name, e).second) << "two settings named " << e.name;
  return byName;
}

// The application object of this process, built once (the model keeps what
// it built for the first one), with its commands enrolled.
class Settings : public ::testing::Test {
protected:
  // The tests of this suite share one application object, so a setting changed by one test stays
  // changed for those that run after it. A test that checks defaults relies on no earlier one
  // having left a different value.
  static void SetUpTestSuite() { run_ = &inprocess::sharedRun(); }
  static inline inprocess::RunObjects* run_ = nullptr;
};

// Lines that set each unsigned count one past either of its bounds, from the
// data file: the setting's name and the line.
std::vector<std::pair<std::string, std::string>> linesPastBounds() {
  // A helper that returns a value cannot use the ASSERT macros, so a malformed bound is reported
  // with EXPECT and then skipped by hand.
  std::vector<std::pair<std::string, std::string>> lines;
  for (auto const& e : fixture()) {
    if (e.type != "u32" && e.type != "u64") continue;
    std::size_t const dots = e.bounds.find("..");
    EXPECT_NE(dots, std::string::npos) << e.name;
    if (dots == std::string::npos) continue;
    unsigned long long const lower = std::stoull(e.bounds.substr(0, dots));
    std::string const upperText = e.bounds.substr(dots + 2);
    std::vector<std::string> values;
    // Bounds "1..64" give the two values 65 and 0. An upper bound "max" gives none, because the
    // next number would not fit the type, and a lower bound 0 gives none, because an unsigned
    // count has nothing below it.
    if (upperText != "max") values.push_back(std::to_string(std::stoull(upperText) + 1));
    if (lower > 0) values.push_back(std::to_string(lower - 1));
    // A value with a space in it starts with its count, and stoul stops at that space: "2 127 127"
    // gives 2. A value without a space is the single value itself, not a count.
    std::size_t const count = e.value.find(' ') == std::string::npos ? 1 : std::stoul(e.value);
    for (auto const& v : values) {
      std::string line = e.name + ":";
      if (count > 1) line += " " + std::to_string(count);
      // The last value alone past the bound: the whole line goes.
      for (std::size_t i = 0; i + 1 < count; ++i) line += " " + e.value.substr(e.value.rfind(' ') + 1);
      // With the default "2 127 127" and the bad value 1 the line ends in "2 127 1": the leading
      // places repeat the last default value, which is within bounds, so only the final one can
      // cause the refusal.
      line += " " + v;
      lines.emplace_back(e.name, line);
    }
  }
  return lines;
}

// Compares the two sets of names in both directions, and catches a name given twice in the data
// file, which the lookup by name alone would hide.
TEST_F(Settings, EachSettingOfTheDataFileIsTheProgramsAndNoOther) {
  std::map<std::string, Entry> const program = programSettings(run_->zul);
  std::vector<Entry> const expected = fixture();
  // A data file that cannot be opened reads as an empty list; stopping here gives one clear
  // failure instead of one for each setting of the program.
  ASSERT_FALSE(expected.empty());
  std::set<std::string> named;
  for (auto const& e : expected) {
    EXPECT_TRUE(named.insert(e.name).second) << "the data file names twice " << e.name;
    EXPECT_TRUE(program.count(e.name)) << "the program has no setting " << e.name;
  }
  for (auto const& [name, e] : program) EXPECT_TRUE(named.count(name)) << "not in the data file: " << name;
}

TEST_F(Settings, EachSettingHasTheKindTypeDefaultBoundsChoicesAndElementsOfTheDataFile) {
  std::map<std::string, Entry> const program = programSettings(run_->zul);
  for (auto const& want : fixture()) {
    auto const it = program.find(want.name);
    if (it == program.end()) continue;  // reported by the test above
    Entry const& have = it->second;
    SCOPED_TRACE(want.name);
    EXPECT_EQ(have.kind, want.kind);
    EXPECT_EQ(have.type, want.type);
    // "~" in the data file marks a value or a list of choices that is not compared. Kind, type and
    // element names have no such mark and must match for each setting.
    if (want.value != "~") {
      EXPECT_EQ(have.value, want.value);
    }
    // Settings whose type has no bounds carry "-" on both sides. An unsigned count with "-" in the
    // data file would pass here, but linesPastBounds reports it for lacking "..".
    if (want.bounds != "-") {
      EXPECT_EQ(have.bounds, want.bounds);
    }
    if (want.choices != "~") {
      EXPECT_EQ(have.choices, want.choices);
    }
    EXPECT_EQ(have.elements, want.elements);
  }
}

// The settings whose defaults the model or the toolkit gives watch those
// very values: the law's viscosity-matrix type, the model's three intervals
// (lower end, then upper end) and the toolkit's default line width and
// stipple factor; changing the setting changes them in place.
TEST_F(Settings, TheModelAndToolkitGivenSettingsWatchTheirOwnersValues) {
  ZUL& z = run_->zul;
  // Addresses are compared, not numbers: a setting holding its own copy of the default would show
  // equal numbers and yet leave the owner's value unchanged when it is set.
  EXPECT_EQ(z.viscosityMatrixType.notifier_.values_.data(), &z.consLaw.viscosityMatrixType());
  EXPECT_EQ(z.lineWidth.notifier_.values_.data(), &plenar::Graphics::default_linewidth());
  EXPECT_EQ(z.stippleFactor.notifier_.values_.data(), &plenar::Graphics::default_stipple_factor());
  struct Case {
    // References, because the check below is about addresses, and a copied interval could hold its
    // ends elsewhere.
    Notifier<double> const& setting;
    Interval const& interval;
  };
  for (Case const& c : {Case{z.speedIntervalSetting.notifier_, z.speedInterval},
                        Case{z.timeIntervalSetting.notifier_, z.timeInterval},
                        Case{z.arclengthIntervalSetting.notifier_, z.arclengthInterval}}) {
    SCOPED_TRACE(c.setting.name_);
    // Must be fatal, since the lines below read both elements.
    ASSERT_EQ(c.setting.size_, 2U);
    EXPECT_EQ(c.setting.values_.data(), c.interval.data());
    EXPECT_LT(c.setting.values_[0], c.setting.values_[1]);
  }
}

// A line with an unsigned count past its bounds changes nothing and says so
// on standard error, naming the setting.
TEST_F(Settings, AnUnsignedCountPastItsBoundsChangesNothing) {
  auto const lines = linesPastBounds();
  // Keeps the loop from passing with little or nothing to try, as it would if the data file were
  // missing or its types were renamed.
  ASSERT_GT(lines.size(), 10U);
  for (auto const& [name, line] : lines) {
    SCOPED_TRACE(line);
    // The value is taken from the program just before the line and not from the data file, so the
    // check holds whatever value the setting has by then.
    std::string const before = programSettings(run_->zul).at(name).value;
    std::string const err = inprocess::run(line);
    EXPECT_NE(err.find("WARNING: "), std::string::npos) << err;
    // The quotes are part of the search: without them "WorkArea Resol." would also be found in a
    // warning about "Left WorkArea Resol.".
    EXPECT_NE(err.find("\"" + name + "\""), std::string::npos) << err;
    EXPECT_EQ(programSettings(run_->zul).at(name).value, before);
  }
}

// Each work area's setting has the data file's name, and its two corner
// settings, "<name> LowerLeft Corner" and "<name> UpperRight Corner", its
// element names.
TEST_F(Settings, EachWorkAreaSettingHasItsNameAndTheElementNamesOfItsCorners) {
  ZUL& z = run_->zul;
  std::map<std::string, std::array<Notifier<double> const*, 2>> areas;
  // Generic in the controller's type, so that work areas of different types can go into one map.
  // The stored pointers lead into the shared application object, which outlives the test body.
  auto add = [&](auto& controller) {
    auto const& n = controller.notifier_;
    EXPECT_TRUE(areas.emplace(n.name_, std::array<Notifier<double> const*, 2>{&n.lowerLeft_, &n.upperRight_}).second)
        << n.name_;
  };
  add(z.domainSetting);
  add(z.viewSetting);
  add(z.workAreaSetting);
  add(z.leftWorkAreaSetting);
  add(z.rightWorkAreaSetting);
  add(z.extensionWorkAreaSetting);
  add(z.paramWorkAreaSetting);
  add(z.stateSpeedWorkAreaSetting);
  add(z.leftWaveManifoldWorkAreaSetting);
  add(z.rightWaveManifoldWorkAreaSetting);
  add(z.transitionalGridSetting);
  std::vector<Entry> const expected = fixture(true);
  // With the lookup of each name below, equal counts show that the program has no work area beyond
  // those of the data file, provided that file names none twice.
  EXPECT_EQ(expected.size(), areas.size());
  for (auto const& e : expected) {
    SCOPED_TRACE(e.name);
    auto const it = areas.find(e.name);
    // Fatal, because the iterator is dereferenced right after.
    ASSERT_NE(it, areas.end());
    EXPECT_EQ(it->second[0]->name_, e.name + " LowerLeft Corner");
    EXPECT_EQ(it->second[1]->name_, e.name + " UpperRight Corner");
    for (auto const* corner : it->second) EXPECT_EQ(joined(corner->elementNames_), e.elements);
  }
}

// The members of one object are laid out in the order of their declaration,
// which is the order in which they are built: the settings' notifiers lie in
// the application object in the data file's order, the work areas' among them.
TEST_F(Settings, TheSettingsAreCreatedInTheDataFilesOrder) {
  ZUL const& z = run_->zul;
  std::map<std::string, std::uintptr_t> address;
  for (auto const& [name, e] : programSettings(z)) address[name] = e.address;
  // Adds the work areas to the same map as the other settings, since the data file interleaves the
  // two groups and their order can only be checked together.
  auto area = [&address](auto const& controller) {
    address[controller.notifier_.name_] = reinterpret_cast<std::uintptr_t>(&controller.notifier_);
  };
  area(z.domainSetting);
  area(z.viewSetting);
  area(z.workAreaSetting);
  area(z.leftWorkAreaSetting);
  area(z.rightWorkAreaSetting);
  area(z.extensionWorkAreaSetting);
  area(z.paramWorkAreaSetting);
  area(z.stateSpeedWorkAreaSetting);
  area(z.leftWaveManifoldWorkAreaSetting);
  area(z.rightWaveManifoldWorkAreaSetting);
  area(z.transitionalGridSetting);
  auto const begin = reinterpret_cast<std::uintptr_t>(&z);
  // Each setting is compared with the last one found before it, starting from the object's own
  // address. If the offsets were 100, 300, 200, the third would fail against the second, and the
  // message names both.
  std::uintptr_t previous = begin;
  std::string previousName = "(the object's start)";
  for (Entry const& e : allEntries()) {
    auto const it = address.find(e.name);
    // A skipped entry leaves the previous address as it was, so its neighbours are still checked
    // against each other.
    if (it == address.end()) continue;  // reported by the tests above
    EXPECT_GT(it->second, previous) << "'" << e.name << "' is created before '" << previousName << "'";
    // A notifier allocated outside the object could have a higher address by chance; the upper
    // limit rules that out, so that the addresses do reflect the order of declaration.
    EXPECT_LT(it->second, begin + sizeof(ZUL)) << e.name;
    previous = it->second;
    previousName = e.name;
  }
}

class SettingsProgram : public runfiles::BatchRun {};

TEST_F(SettingsProgram, EachSettingSetToItsDefaultByALineWritesTheDataFilesLine) {
  std::set<std::string> const commands = commandNames();
  ASSERT_FALSE(commands.empty());
  std::vector<std::string> script;
  for (auto const& e : fixture()) {
    // A setting without a command cannot be set by a line, and one marked "~" has no default to
    // write in it.
    if (e.value == "~" || !commands.count(e.name)) continue;
    script.push_back(settingsLine(e));
  }
  // Guards against the two data files drifting apart in their names, which would silently shrink
  // the script.
  ASSERT_GT(script.size(), 100U);
  runfiles::Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(runfiles::withoutHeaderWarning(r.err), "");
  // The whole journal must equal the script: same lines, same order and nothing added. A value
  // that the program writes differently from the data file, even in its number format, fails here.
  EXPECT_EQ(journal("run.out"), script);
}

// In batch, the refused lines are echoed as the lines that were run, each
// has its warning naming the setting, and the run goes on to its end, which
// they fail.
TEST_F(SettingsProgram, AnUnsignedCountPastItsBoundsIsRefusedAndTheRunGoesOn) {
  std::set<std::string> const commands = commandNames();
  std::vector<std::string> script;
  std::vector<std::string> names;
  for (auto const& [name, line] : linesPastBounds())
    if (commands.count(name)) {
      // The two lists grow together, so that the warning at an index can be matched with the name
      // at the same index.
      script.push_back(line);
      names.push_back(name);
    }
  ASSERT_GT(script.size(), 10U);
  // A valid line at the end, whose echo in the journal shows that the run got past the refused
  // ones. It is not added to the names because no warning is expected for it.
  script.push_back("Family: Fast");
  runfiles::Outcome const r = batch(script, "run.out");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(journal("run.out"), script);
  std::vector<std::string> const warnings = runfiles::lines(runfiles::withoutHeaderWarning(r.err));
  // One warning line for each refused line; fatal, because the loop reads both lists by the same
  // index.
  ASSERT_EQ(warnings.size(), names.size()) << r.err;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Searching backwards from position 0 can match only at the start, so this tests that the line
    // begins with the word.
    EXPECT_EQ(warnings[i].rfind("WARNING: ", 0), 0U) << warnings[i];
    EXPECT_NE(warnings[i].find("\"" + names[i] + "\""), std::string::npos) << warnings[i];
    EXPECT_NE(warnings[i].find("the line is ignored"), std::string::npos) << warnings[i];
  }
}

}  // namespace
