/*
 * Provides the storing, drawing and JSON output shared by loci whose points carry a speed. The
 * curves are filled by contour in the header, and the methods here only read them.
 */
#include "loci/SpeedLocus.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "results/JSONTable.h"
#include "results/Table.h"

// grid_ is bound to the grid of the same gridValues, so the two cannot drift apart; the objects
// passed in must outlive the locus.
SpeedLocus::SpeedLocus(ConsLaw<2> const& law, Scales<2> const& scales, ConsLawGridValues<2>& gridValues,
                       Sense const& sense, CurveAttributes const& attributes, Projection const& projection,
                       Interval const& interval, ParallelMode const& parallelMode)
    : PLCurvePlotter<2, ClassPoint<2>>(law),
      law_(law),
      scales_(scales),
      gridValues_(gridValues),
      sense_(sense),
      attributes_(attributes),
      projection_(projection),
      grid_(gridValues.grid()),
      interval_(interval),
      parallelMode_(parallelMode) {}

void SpeedLocus::storeUnderName(std::shared_ptr<GeomRepresentable> copy, nlohmann::json const& json) const {
  // Both tables use the same key, so the stored copy and its JSON can be looked up by one name.
  Table<GeomRepresentable>::store(name(), std::move(copy));
  JSONTable::store(name(), json);
}

void SpeedLocus::addCurvesPicture(plenar::Scene& scene, plenar::Space const& space, plenar::Color const& color) const {
  addSpeedLocusPicture(scene, space, plCurve_, color, attributes_, interval_);
}

nlohmann::json speedLocusPointsJSON(std::list<ClassPoint<2>> const& points) {
  // Starting from an explicit array makes an empty list come out as [] rather than null.
  nlohmann::json array = nlohmann::json::array();
  for (auto const& p : points) {
    nlohmann::json q;
    to_json(q, p);
    array.push_back(q);
  }
  return array;
}

nlohmann::json speedLocusCurvesJSON(SpeedLocusCurve const& curves) {
  nlohmann::json lines = nlohmann::json::array();
  for (auto const& line : curves) lines.push_back(speedLocusPointsJSON(line));
  return lines;
}
