// The JSON forms that wave curves and their segments record, read from the
// JSON table that the debug channel "JSONTable" prints in a batch run, and
// the JSON text forms of the criteria bit set and the viscous sign type.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchRun.h"
#include "TestFiles.h"
#include "settings/EnumIO.h"
#include "settings/FlagSets.h"
#include "settings/LociEnums.h"

namespace {

using nlohmann::json;
using runfiles::readFile;

// The value of the last entry of the label in the printed table.
json entry(std::string const& err, std::string const& label) {
  std::size_t const at = err.rfind("'" + label + "'\t");
  if (at == std::string::npos) return json();
  std::size_t const begin = err.find('\t', at) + 1;
  std::size_t const end = err.find("\n-----", begin);
  return json::parse(err.substr(begin, end - begin));
}

// The segment types of the table of a saved wave curve, in order.
std::vector<std::string> segmentTypes(std::string const& text) {
  std::vector<std::string> types;
  std::regex const line("Segment #\\d+: (\\w+)\t");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    types.push_back((*it)[1]);
  return types;
}

void expectComponent(json const& c, std::string const& type) {
  EXPECT_EQ(c["waveCurveType_"], type);
  EXPECT_EQ(c["family_"], "Fast");
  EXPECT_EQ(c["sense_"], "Backward");
  for (char const* key : {"startPoint_", "endPoint_"}) EXPECT_EQ(c[key]["data_"].size(), 2u) << key;
  for (char const* key : {"startType_", "endType_", "waveCurveComponentAdmissibility_"})
    EXPECT_TRUE(c[key].is_string()) << key;
}

// A component with its interpolated curve: as many speeds as points, the
// first point its start.
void expectCurveComponent(json const& c, std::string const& type, char const* curveKey) {
  expectComponent(c["base"], type);
  json const& curve = c[curveKey];
  ASSERT_TRUE(curve["base"].is_array());
  ASSERT_FALSE(curve["base"].empty());
  EXPECT_EQ(curve["base"].size(), curve["speeds_"].size());
  EXPECT_EQ(curve["base"][0], c["base"]["startPoint_"]);
}

class WaveCurveJson : public runfiles::BatchRun {};

}  // namespace

TEST_F(WaveCurveJson, WaveCurveRecordsItsSegmentsInTheGenericForm) {
  auto const r = batch({"Family: Fast", "Sense: Backward", "% JSONTable", "Wave Curve at point: 0.1 1e-6",
                        "Save Wave Curve to file: a"},
                       "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  json const j = entry(r.err, "Wave Curve at point: 0.1 1e-06");
  ASSERT_TRUE(j.is_object()) << r.err;
  EXPECT_EQ(j["actual_family_"], "Fast");
  EXPECT_EQ(j["actual_sense_"], "Backward");
  EXPECT_EQ(j["actual_refState_"], json::parse(R"({"data_":[0.1,1e-06]})"));
  std::vector<std::string> const types = segmentTypes(readFile(dir_ / "a.zul"));
  ASSERT_GE(types.size(), 3u);
  json const& segments = j["waveCurveSegmentPtrList_"];
  ASSERT_EQ(segments.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(segments[i].size(), 2u) << i;
    EXPECT_EQ(segments[i]["segmentType_"], types[i]) << i;
    EXPECT_TRUE(segments[i]["rhCurve()"].is_array()) << i;
  }
  // The rarefaction from the reference state is drawn from it (a drawn
  // point holds the state on both sides).
  ASSERT_FALSE(segments[1]["rhCurve()"].empty());
  EXPECT_EQ(segments[1]["rhCurve()"][0][0]["coords"], json::parse(R"({"data_":[0.1,1e-06,0.1,1e-06]})"));
}

TEST_F(WaveCurveJson, EmptyWaveCurveHasNoSegments) {
  auto const r = batch({"% JSONTable", "Wave Curve at point: 3 3"}, "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(entry(r.err, "Wave Curve at point: 3 3")["waveCurveSegmentPtrList_"], json::array()) << r.err;
}

TEST_F(WaveCurveJson, SegmentsRecordTheirKindsForms) {
  auto const r = batch({"Family: Fast", "Sense: Backward", "% JSONTable", "Rarefaction Segment at point: 0.1 1e-6",
                        "Shock Segment at point: 0.1 1e-6", "RefState Segment at point: 0.1 1e-6"},
                       "run.out");
  ASSERT_EQ(r.status, 0) << r.err;
  json const ref = entry(r.err, "RefState Segment at point: 0.1 1e-06");
  EXPECT_EQ(ref, json::parse(R"({"actual_family_":"Fast","actual_refState_":{"data_":[0.1,1e-06]},
                                 "actual_sense_":"Backward"})"));
  json const rarefaction = entry(r.err, "Rarefaction Segment at point: 0.1 1e-06");
  ASSERT_EQ(rarefaction["componentPtrList_"].size(), 1u) << r.err;
  expectCurveComponent(rarefaction["componentPtrList_"][0], "Rarefaction", "rarefInterpCurvePtr_");
  json const shock = entry(r.err, "Shock Segment at point: 0.1 1e-06");
  ASSERT_FALSE(shock["componentPtrList_"].empty()) << r.err;
  for (json const& c : shock["componentPtrList_"]) expectCurveComponent(c, "Shock", "shockInterpCurvePtr_");
}

TEST(WaveCurveJsonText, CriteriaBitSetAndViscousSignType) {
  AdmissCriteriaEnabled bits;
  bits.set(0, true);
  bits.set(1, false);
  EXPECT_EQ(json(bits).dump(), "\"01\"");
  AdmissCriteriaEnabled read;
  read.set(0, true);
  read.set(1, false);
  json("10").get_to(read);
  EXPECT_FALSE(read.test(0));
  EXPECT_TRUE(read.test(1));
  for (char const* name : {"Transitional_-+-+", "transitional_-+-+", "TRANSITIONAL_-+-+"}) {
    ViscSignsType v = ViscSignsType::Unrecognized;
    json(name).get_to(v);
    EXPECT_EQ(v, ViscSignsType::Transitional) << name;
  }
}
