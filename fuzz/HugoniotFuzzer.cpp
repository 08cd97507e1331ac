// Fuzz target: the readers of a saved Hugoniot locus. The input is read as
// the locus text (extract: "Hugoniot", the unclassified locus, the
// classification, the label) and, when it is JSON, as the locus JSON
// (from_json). What a read accepts is then used as a read locus is: written
// again as text and as JSON, and drawn in a state space. A text or JSON of the wrong shape is refused (a failed stream or
// an exception); nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "plenar/Space.h"
#include "TestLaw.h"
#include "loci/Hugoniot.h"
#include "loci/UnclassifiedHugoniot.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "results/SpaceType.h"

namespace {

using V2 = VecMat::FixedVector<double, 2>;

// Everything a locus refers to, made once.
struct Setting {
  Setting()
      : grid(Domain<2>(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Rectangular),
             VecMat::makeVector(17ul, 17ul), VecMat::makeVector(0ul, 0ul)),
        scales(grid), spaceType(sense, swapStates) {}
  TestLaw law{0.2};
  Grid<2> grid;
  Scales<2> scales;
  Sense sense = Sense::Forward;
  SwapStates swapStates{};
  SpaceType spaceType;
  Projection projection = Projection::Left;
  CurveAttributes attributes;  // every picture: markers, texts
  Interval interval{};
  plenar::Space const state{"State", 2};
};

// Uses a locus that a read accepted.
void use(Setting const& s, Hugoniot<2> const& h) {
  std::ostringstream text;
  h.insert(text);
  // As the result table keeps it, and as a send writes it (which refuses
  // text that is not UTF-8 with an exception, reported as a failed line).
  (void)compactJSONText(h);
  nlohmann::json j;
  to_json(j, h);
  try {
    (void)j.dump();
  } catch (nlohmann::json::exception const&) {
  }
  (void)h.generalGeomObj(s.state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  static Setting const s;
  std::string const input(reinterpret_cast<char const*>(data), size);
  {
    V2 refState = VecMat::makeVector(0.2, 0.3);
    UnclassifiedHugoniot<2> unclassified(refState);
    Hugoniot<2> h(unclassified, s.sense, s.law, s.scales, s.grid, s.attributes, s.projection, s.interval);
    std::istringstream is(input);
    h.extract(is);
    if (is) use(s, h);
  }
  nlohmann::json received = nlohmann::json::parse(input, nullptr, false);
  if (received.is_discarded()) return 0;
  V2 refState = VecMat::makeVector(0.2, 0.3);
  UnclassifiedHugoniot<2> unclassified(refState);
  Hugoniot<2> h(unclassified, s.sense, s.law, s.scales, s.grid, s.attributes, s.projection, s.interval);
  try {
    from_json(received, h);
  } catch (std::exception const&) {
    return 0;
  }
  use(s, h);
  return 0;
}
