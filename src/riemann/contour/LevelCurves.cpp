/*
 * Computes one set of contour polylines per level and can write, read back and draw them. make
 * fills curves_ from the levels and the grid values, extract fills it from text instead, and
 * insert and geomObj work on whatever the last of these left. Colours are matched to entries by
 * position, so the order of curves_ matters.
 */
#include "riemann/contour/LevelCurves.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "helia/expect.h"
#include "riemann/contour/ContourBasic.h"
#include "riemann/contour/Exclusion.h"
#include "riemann/contour/GVShiftedMapping.h"
#include "riemann/contour/ShiftedJet.h"

LevelCurves::LevelCurves(std::string name, LevelCurvesJet const& jet, GVLevelCurvesMapping const& mapping,
                         std::list<double> const& levels, ConsLawGridValues<2>& gridValues)
    : jet_(jet), mapping_(mapping), levels_(levels), gridValues_(gridValues), name_(std::move(name)),
      defaultColor_(plenar::Color::LIGHTCORAL) {}

void LevelCurves::make() {
  curves_.clear();
  for (double const c : levels_) {
    // Jet and mapping must be shifted by the same c, so that the cells selected with the one are
    // solved for the same level with the other.
    ShiftedJet const jet(jet_, c);
    GVShiftedMapping const mapping(mapping_, c);
    NullExclusion<2> const exclusion;
    std::list<GridValuesGroup> const groups = mapping_.gridValuesGroups();
    ContourBasic<2> contour(jet, gridValues_, mapping, groups, exclusion, CurveType::Isocline,
                            ParallelMode::Parallel);
    curves_.push_back(std::move(contour.polylines()));
  }
}

void LevelCurves::insert(std::ostream& os) const {
  os << name_ << ": " << curves_.size() << '\n';
  for (Polylines const& entry : curves_) os << entry;
}

void LevelCurves::extract(std::istream& is) {
  // Starts at 0 because a stream that has already failed leaves it untouched, and the loop then
  // reads nothing.
  std::size_t count = 0;
  is >> expect(name_ + ": ") >> count >> expect("\n");
  curves_.clear();
  for (std::size_t k = 0; k < count && is; ++k) {
    Polylines entry;
    is >> entry;
    curves_.push_back(std::move(entry));
  }
}

plenar::GeomObj LevelCurves::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  auto color = colorList_.begin();
  for (Polylines const& entry : curves_) {
    plenar::Color const& c = colorList_.empty() ? defaultColor_ : *color;
    plenar::MultiPolyline lines(space);
    for (Polyline const& l : entry) {
      plenar::Polyline line(space, l.size());
      std::size_t i = 0;
      for (ConsPoint<2> const& p : l) {
        line[i][0] = p.coords_[0];
        line[i][1] = p.coords_[1];
        ++i;
      }
      line.color() = c;
      lines.add(line);
    }
    scene.add(lines);
    // The last colour is kept once the list runs out: two colours over four entries give first,
    // second, second, second.
    if (!colorList_.empty() && std::next(color) != colorList_.end()) ++color;
  }
  return scene;
}
