// Names of option values, and their text and JSON forms.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "settings/Enums.h"

namespace {

// Every table: sizes, no empty or blank names, no two names equal without
// regard to case.
template <class... E>
void checkTables() {
  (
      [] {
        // Bound by reference, not copied, because the address is compared further down with that
        // of a second call.
        auto const& names = EnumIO<E>::enum_names();
        // The same lines run once for each type in the pack, so a line number alone would not tell
        // which table failed. The trace adds the table's title to failures inside this lambda.
        SCOPED_TRACE(EnumIO<E>::description());
        EXPECT_FALSE(names.empty());
        std::set<std::string> upper;
        for (auto const& n : names) {
          EXPECT_FALSE(n.empty());
          // Reading with >> stops at a blank, so a name containing one could not be read back as a
          // whole.
          EXPECT_EQ(n.find(' '), std::string::npos) << n;
          // Names that differ only in case fall together in the set: "Both" and "BOTH" would leave
          // one entry for two names, and the size check below would fail. Reading ignores case, so
          // such a pair would be ambiguous.
          upper.insert(toUpper(n));
        }
        EXPECT_EQ(upper.size(), names.size());
        // Equal addresses show that repeated calls hand out the same object instead of building a
        // new table, so a reference obtained earlier still names the current one.
        EXPECT_EQ(&names, &EnumIO<E>::enum_names());
        EXPECT_EQ(&EnumIO<E>::description(), &EnumIO<E>::description());
      }(),
      ...);
}

// The fold runs the checks type by type, in the order listed. An enumeration is covered only if it
// is named here, so a new one has to be added by hand.
TEST(EnumTables, AllTablesAreWellFormed) {
  checkTables<AdjugateChoice, AxesLabelsToggleGroup, CalcMode, ChangeType, CharacteristicSide,
              CommandButtonState, CommandState, CommandStringType, ConnCalcMode, ConsLawType,
              ContourAlgorithm, CorrespondenceMode, CurveType, EigenvectorsInfo, Family, FieldMode,
              FileType, GridValuesGroup, IncrementMode, InputMode, LowerLeftAreaPlot,
              ManifoldDirection, MatrixEntry, NonlinIterator, ODEIntegrator, ODESteppingMode,
              OutputStyle, ParallelMode, Projection, Protocol, RightAreaPlot, Sense, Shape,
              SignsChoice, SotomayorLineMode, SpeedChoices, SwapStates, TensorEntry, TextInputMode,
              TransCorrespViewMode, TransitionalStatus, UpperLeftAreaPlot, ViscSignsType,
              ViscosityMatrixType, WaveCurveAdmissibilityProcessing, WaveCurveBranchType,
              WaveCurveComponentAdmissibility, WaveCurveDisplayChoice, WaveCurveEndType,
              WaveCurveType>();
}

// What a table gives for one value, beside what it should give.
struct TableCase {
  // Actual and expected values alternate, and tableCase fills them by position. Reordering the
  // members would still compile where the types agree, yet would compare the wrong pairs.
  std::string title, expectedTitle;
  std::size_t size, expectedSize;
  std::string name, expectedName;
};

// Uses the enumerator's number as index into the names, so enumerators and names must keep the
// same order, counted from 0. If the value lies past the table, at() throws and the test fails
// instead of reading beyond the end.
template <class E>
TableCase tableCase(E value, std::string title, std::size_t size, std::string name) {
  auto const& names = EnumIO<E>::enum_names();
  return {EnumIO<E>::description(), std::move(title), names.size(), size,
          names.at(static_cast<std::size_t>(value)), std::move(name)};
}

// Title, size and one name are checked per row. The text need not match the identifier:
// TensorEntry::E212 is written "(2,1,2)" and ChangeType::NoChange "None". Adding a value to an
// enumeration changes its size, so the rows for it must follow.
TEST(EnumTables, TitlesSizesAndNames) {
  std::vector<TableCase> const cases{
      tableCase(ViscSignsType::Not_Set, "ViscSignsType", 55, "Not_Set"),
      tableCase(ViscSignsType::Signs_0PPP, "ViscSignsType", 55, "0+++"),
      tableCase(ViscSignsType::Slow_Shock, "ViscSignsType", 55, "Slow_Shock_++-+"),
      tableCase(ViscSignsType::CENTER_TO_CENTER, "ViscSignsType", 55, "CENTER_TO_CENTER_0000"),
      tableCase(ViscSignsType::Unrecognized, "ViscSignsType", 55, "Unrecognized"),
      tableCase(CommandState::ExtensionInvariantManifoldsCorrespondence, "Command State", 22,
                "ExtensionInvariantManifoldsCorrespondence"),
      tableCase(CurveType::Inflection, "Hugoniot", 8, "Inflection"),
      tableCase(ODESteppingMode::ConstDistance, "Stepping Mode", 2, "ConstDistance"),
      tableCase(NonlinIterator::SUNNonlinIterator, "Nonlinear Iterator", 1, "SUNNonlinIterator"),
      tableCase(LowerLeftAreaPlot::ParamSpace, "LowerLeft Area Plot", 2, "ParamSpace"),
      tableCase(UpperLeftAreaPlot::Model, "UpperLeft Area Plot", 2, "Model"),
      tableCase(ConnCalcMode::AnimCalcul, "Conn. Calc. Mode", 3, "AnimCalcul"),
      tableCase(TransCorrespViewMode::Hugoniot, "Trans. Corresp. View Mode", 3, "Hugoniot"),
      tableCase(CalcMode::Model, "Calculation Mode", 2, "Model"),
      tableCase(SignsChoice::MinusPlus, "Signs Choice", 4, "-+"),
      tableCase(TensorEntry::E212, "Tensor Entry", 8, "(2,1,2)"),
      tableCase(ChangeType::NoChange, "Change Type", 4, "None"),
      tableCase(SwapStates::AlwaysSwap, "Swap States", 4, "Always"),
      tableCase(TransitionalStatus::BisectionIsPossible, "Transitional Status", 11,
                "BisectionIsPossible"),
      tableCase(WaveCurveEndType::AdmissibilityBoundary, "Wave Curve End Type", 14,
                "AdmissibilityBoundary"),
      tableCase(ConsLawType::Chem, "ConsLaw Type", 3, "Chem"),
      tableCase(Family::Unrecognized, "Family", 4, "Unrecognized"),
      tableCase(AxesLabelsToggleGroup::Model, "Axes Labels Toggle Group", 6, "Model"),
  };
  for (auto const& c : cases) {
    EXPECT_EQ(c.title, c.expectedTitle);
    EXPECT_EQ(c.size, c.expectedSize) << c.title;
    EXPECT_EQ(c.name, c.expectedName) << c.title;
  }
}

// One read: the value afterwards, whether failbit is set and what is left.
struct ReadResult {
  // Held as int so that results from different enumerations fit one type.
  int value;
  bool failed;
  std::string rest;
};

// Hides the enumeration type behind a common signature, which lets one parameter table mix cases
// for Sense, CalcMode and others.
template <class E>
std::function<ReadResult(std::istream&, int)> readerOf() {
  return [](std::istream& is, int initial) {
    // The starting value shows whether the read stored anything. Rows that expect success start
    // from a different value than they expect; rows that expect failure start from the value that
    // must survive.
    E e = static_cast<E>(initial);
    is >> e;
    // The fail flag has to be recorded before clear() resets it.
    ReadResult r{static_cast<int>(e), is.fail(), {}};
    is.clear();
    // Stream buffer iterators deliver raw characters without skipping blanks, which is why the
    // expected rest can begin with a space, as in " rest".
    r.rest.assign(std::istreambuf_iterator<char>(is), {});
    return r;
  };
}

struct ReadCase {
  std::string label;
  std::function<ReadResult(std::istream&, int)> read;
  std::string input;
  int initial;
  int expected;
  bool fails;
  std::string rest;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in its messages in place
// of a generic dump of the struct.
void PrintTo(ReadCase const& c, std::ostream* os) { *os << c.label; }

// Fixture for the TEST_P cases alone. The plain TESTs below that use the name EnumRead do not
// derive from it.
class EnumRead : public testing::TestWithParam<ReadCase> {};

TEST_P(EnumRead, ReadsNameOrNumber) {
  ReadCase const& c = GetParam();
  std::istringstream is(c.input);
  ReadResult const r = c.read(is, c.initial);
  EXPECT_EQ(r.value, c.expected);
  EXPECT_EQ(r.failed, c.fails);
  EXPECT_EQ(r.rest, c.rest);
}

// Names are tried before numbers: "0+++" gives 25, its place in the table, although it starts with
// a digit. Otherwise a leading decimal integer counts and the remainder of the word is dropped, so
// "2x" gives 2, "0x1" gives 0 and "-0-0" gives 0. The number must lie inside the table: with 55
// names, "54" is accepted and "55" fails. A rejected word is still consumed, so "Fwd rest" leaves
// " rest". Labels become test names and must therefore be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnumRead,
    testing::Values(
        ReadCase{"SenseForward", readerOf<Sense>(), "Forward", 2, 0, false, ""},
        ReadCase{"SenseLower", readerOf<Sense>(), "forward", 2, 0, false, ""},
        ReadCase{"SenseUpper", readerOf<Sense>(), "FORWARD", 2, 0, false, ""},
        ReadCase{"SenseMixed", readerOf<Sense>(), "BACKward", 0, 1, false, ""},
        ReadCase{"SenseNumber", readerOf<Sense>(), "1", 0, 1, false, ""},
        ReadCase{"SensePlaceholder", readerOf<Sense>(), "3", 0, 3, false, ""},
        ReadCase{"SenseTooBig", readerOf<Sense>(), "4", 2, 2, true, ""},
        ReadCase{"SenseNegative", readerOf<Sense>(), "-1", 2, 2, true, ""},
        ReadCase{"SenseLeadingNumber", readerOf<Sense>(), "2x", 0, 2, false, ""},
        ReadCase{"SenseUnknown", readerOf<Sense>(), "Fwd rest", 1, 1, true, " rest"},
        ReadCase{"SenseStopsAtBlank", readerOf<Sense>(), "  Both more", 0, 2, false, " more"},
        ReadCase{"SenseEmpty", readerOf<Sense>(), "   ", 1, 1, true, ""},
        ReadCase{"CalcGeneral", readerOf<CalcMode>(), "GENERAL", 1, 0, false, ""},
        ReadCase{"CalcModel", readerOf<CalcMode>(), "model", 0, 1, false, ""},
        ReadCase{"CalcTwo", readerOf<CalcMode>(), "2", 0, 0, true, ""},
        ReadCase{"CalcX1", readerOf<CalcMode>(), "x1", 0, 0, true, ""},
        ReadCase{"CalcPrefix", readerOf<CalcMode>(), "Mod", 1, 1, true, ""},
        ReadCase{"Calc1abc", readerOf<CalcMode>(), "1abc", 0, 1, false, ""},
        ReadCase{"CalcPlus1", readerOf<CalcMode>(), "+1", 0, 1, false, ""},
        ReadCase{"CalcHex", readerOf<CalcMode>(), "0x1", 1, 0, false, ""},
        ReadCase{"ParallelFirstWord", readerOf<ParallelMode>(), "Parallel Serial", 0, 1, false,
                 " Serial"},
        ReadCase{"ViscPatternName", readerOf<ViscSignsType>(), "0+++", 0, 25, false, ""},
        ReadCase{"ViscPatternNumber", readerOf<ViscSignsType>(), "-0-0", 7, 0, false, ""},
        ReadCase{"ViscLower", readerOf<ViscSignsType>(), "not_set", 7, 0, false, ""},
        ReadCase{"ViscLast", readerOf<ViscSignsType>(), "54", 0, 54, false, ""},
        ReadCase{"ViscPastEnd", readerOf<ViscSignsType>(), "55", 3, 3, true, ""},
        ReadCase{"MatrixPunctuation", readerOf<MatrixEntry>(), "(2,1)", 0, 2, false, ""},
        ReadCase{"TwoWords", readerOf<LowerLeftAreaPlot>(), "Lower Left", 1, 1, true, " Left"}),
    [](testing::TestParamInfo<ReadCase> const& info) { return info.param.label; });

// With failbit already set, the operator must neither touch the value nor extract anything.
// Reading "Both" to its end would have set eofbit, so its absence proves the second point.
TEST(EnumRead, FailedStreamLeavesValue) {
  std::istringstream is("Both");
  is.setstate(std::ios::failbit);
  Sense s = Sense::Backward;
  is >> s;
  EXPECT_EQ(s, Sense::Backward);
  EXPECT_FALSE(is.eof());  // nothing was read
}

// Reaching the end of input while collecting the last word sets eofbit but not failbit. That state
// must count as success, or the final word of any input would be lost.
TEST(EnumRead, WordAtEndOfInputIsAccepted) {
  std::istringstream is("Fast");
  Family f = Family::Slow;
  is >> f;
  EXPECT_EQ(f, Family::Fast);
  EXPECT_TRUE(is.eof());
  EXPECT_FALSE(is.fail());
}

struct WriteCase {
  std::function<void(std::ostream&)> write;
  std::string expected;  // empty: std::out_of_range expected
};

// Takes a plain int so that rows can ask for numbers without a name, such as 4 or -1 for Sense.
template <class E>
std::function<void(std::ostream&)> writerOf(int v) {
  return [v](std::ostream& os) { os << static_cast<E>(v); };
}

// Sense has four names, so 3 is its last valid number and 4 the first past the end. A negative
// number must be refused in the same way as one that is too large.
TEST(EnumWrite, WritesNameOrThrows) {
  std::vector<WriteCase> const cases{
      {writerOf<Sense>(2), "Both"},
      {writerOf<CalcMode>(1), "Model"},
      {writerOf<Family>(3), "Unrecognized"},
      {writerOf<MatrixEntry>(2), "(2,1)"},
      {writerOf<ViscSignsType>(8), "Slow_Shock_++-+"},
      {writerOf<Sense>(4), ""},
      {writerOf<Sense>(-1), ""},
      {writerOf<WaveCurveType>(5), ""},
  };
  for (auto const& c : cases) {
    std::ostringstream os;
    // An empty expectation can serve as the marker for a throw because the tables hold no empty
    // names, which checkTables verifies.
    if (c.expected.empty()) {
      EXPECT_THROW(c.write(os), std::out_of_range);
      // The lookup has to fail before any output, so that no partial text reaches the stream.
      EXPECT_EQ(os.str(), "");
    } else {
      c.write(os);
      EXPECT_EQ(os.str(), c.expected);
    }
  }
}

// "Left" has four characters, so width 8 puts four blanks in front of it. The width applies to the
// name as one piece.
TEST(EnumWrite, FieldWidthApplies) {
  std::ostringstream os;
  os.width(8);
  os << Projection::Left;
  EXPECT_EQ(os.str(), "    Left");
}

TEST(EnumJSON, WritesNames) {
  EXPECT_EQ(nlohmann::json(Sense::Backward), nlohmann::json("Backward"));
  EXPECT_EQ(nlohmann::json(OutputStyle::MatlabData).dump(), "\"MatlabData\"");
  nlohmann::json arr = std::vector<Family>{Family::Slow, Family::Fast};
  EXPECT_EQ(arr.dump(), R"(["Slow","Fast"])");
  nlohmann::json j = 7;
  // The name lookup throws before j is assigned, so the earlier 7 survives the failed conversion.
  EXPECT_THROW(to_json(j, static_cast<WaveCurveType>(5)), std::out_of_range);
  EXPECT_EQ(j, nlohmann::json(7));
}

// JSON reading is not the stream reading in another form. An unknown name is passed over silently,
// where a stream would set failbit, and a JSON number is a type error, where a stream accepts the
// text "1". Case is ignored in both.
TEST(EnumJSON, ReadsSenseAndViscSignsType) {
  Sense s = Sense::Forward;
  from_json(nlohmann::json("backward"), s);
  EXPECT_EQ(s, Sense::Backward);
  from_json(nlohmann::json("Slow"), s);  // no name of Sense: unchanged, no error
  EXPECT_EQ(s, Sense::Backward);
  EXPECT_THROW(from_json(nlohmann::json(1), s), nlohmann::json::type_error);
  EXPECT_EQ(nlohmann::json("Both").get<Sense>(), Sense::Both);

  EXPECT_EQ(nlohmann::json("Fast_Shock_-+--").get<ViscSignsType>(), ViscSignsType::Fast_Shock);
  EXPECT_EQ(nlohmann::json("000+").get<ViscSignsType>(), ViscSignsType::Signs_000P);
}

}  // namespace
