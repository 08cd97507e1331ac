// The names of the three-phase enumerations, written and read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BrentaEnums.h"
#include "TamsinEnums.h"

namespace {

// Parses text through the enumeration's own stream operator. The stream state is not returned, so
// a caller sees a rejected text only as a value that did not change from start.
template <class E>
E read(std::string const& text, E start) {
  std::istringstream is(text);
  // Seeding with start gives the result a known value if the extraction assigns nothing; a start
  // that differs from the expected value therefore proves that the text was really read.
  E e = start;
  is >> e;
  return e;
}

template <class E>
std::string written(E e) {
  std::ostringstream os;
  os << e;
  return os.str();
}

}  // namespace

TEST(ThreePhaseVocabulary, NamesAndTitles) {
  // Comparing whole vectors pins the order and the count as well as the spelling. Order matters
  // because read also takes a position in this list as a number.
  EXPECT_EQ(EnumIO<BoundarySide>::enum_names(), (std::vector<std::string>{"All", "GW", "WO", "OG", ""}));
  EXPECT_EQ(EnumIO<BoundarySide>::description(), "Boundary Side");
  EXPECT_EQ(EnumIO<BrentaCapillarityForm>::enum_names(), (std::vector<std::string>{"Poly", "Sqrt", "Fraction"}));
  EXPECT_EQ(EnumIO<BrentaCapillarityForm>::description(), "Capillarity Form");
  EXPECT_EQ(EnumIO<BrentaTransitionalConnectionType>::enum_names(),
            (std::vector<std::string>{"TransitionalShock", "TransitionalRarefaction",
                                      "TransitionalCharacteristicShock", "Unrecognized"}));
  EXPECT_EQ(EnumIO<BrentaTransitionalConnectionType>::description(), "Transitional Connection Type");
  EXPECT_EQ(EnumIO<TamsinSecBifLineLabel>::enum_names(), (std::vector<std::string>{"B0", "B1", "B2", "All"}));
  EXPECT_EQ(EnumIO<TamsinSecBifLineLabel>::description(), "Sec. Bif. Line Label");
  EXPECT_EQ(EnumIO<TamsinSecBifBaseLine>::enum_names(),
            (std::vector<std::string>{"GasBaseLine_GD", "OilBaseLine_OB", "WaterBaseLine_WE"}));
  EXPECT_EQ(EnumIO<TamsinSecBifBaseLine>::description(), "Secondary Bifurcation Base Line");
  EXPECT_EQ(EnumIO<TamsinTransitionalRegion>::enum_names(), (std::vector<std::string>{"T0", "T1", "T2", "All"}));
  EXPECT_EQ(EnumIO<TamsinTransitionalRegion>::description(), "Transitional Region");
  // One table per process.
  EXPECT_EQ(&EnumIO<BoundarySide>::enum_names(), &EnumIO<BoundarySide>::enum_names());
}

TEST(ThreePhaseVocabulary, WriteAndRead) {
  EXPECT_EQ(written(TamsinSecBifBaseLine::WaterBaseLine_WE), "WaterBaseLine_WE");
  // Names match regardless of case: the lower-case text still finds WaterBaseLine_WE.
  EXPECT_EQ(read("waterbaseline_we", TamsinSecBifBaseLine::GasBaseLine_GD), TamsinSecBifBaseLine::WaterBaseLine_WE);
  EXPECT_EQ(read("b1", TamsinSecBifLineLabel::All), TamsinSecBifLineLabel::B1);
  // Digits count from zero along B0, B1, B2, All, so 1 gives B1.
  EXPECT_EQ(read("1", TamsinSecBifLineLabel::All), TamsinSecBifLineLabel::B1);
  // The four labels occupy positions 0 to 3, so 4 is out of range and the result stays at the
  // start value, All.
  EXPECT_EQ(read("4", TamsinSecBifLineLabel::All), TamsinSecBifLineLabel::All);
  EXPECT_EQ(written(BrentaCapillarityForm::Fraction), "Fraction");
  EXPECT_EQ(read("sqrt", BrentaCapillarityForm::Poly), BrentaCapillarityForm::Sqrt);
  EXPECT_EQ(written(BoundarySide::None), "");
  // BoundarySide lists five names, so here 4 is a valid position, the last, and replaces the start
  // value with None.
  EXPECT_EQ(read("4", BoundarySide::All), BoundarySide::None);
  EXPECT_EQ(read("og", BoundarySide::All), BoundarySide::OG);
  EXPECT_EQ(written(BrentaTransitionalConnectionType::TransitionalRarefaction), "TransitionalRarefaction");
}
