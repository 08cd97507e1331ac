/*
 * Holds one contour and serves it as a text record, a JSON object and a picture. The curve enters
 * plCurve_ either by computation in make() or by extract(), which reads back what insert() wrote;
 * the output methods then read that member. The law, the grids and the settings are references, so
 * they must outlive this object and also its stored copies, which refer to the same ones.
 */
#include "loci/UnclassifiedInflection.h"

#include <istream>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "doral/Color.h"
#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "results/JSONTable.h"
#include "helia/expect.h"
#include "loci/InflectionScan.h"
#include "results/Table.h"

UnclassifiedInflection::UnclassifiedInflection(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues,
                                               Grid<1> const& angleGrid, Sense const& sense,
                                               Projection const& projection, ParallelMode const& parallelMode)
    : PLCurvePlotter<2, ConsPoint<3>>(law), gridValues_(gridValues), law_(law), grid_(gridValues.grid()),
      angleGrid_(angleGrid), sense_(sense), projection_(projection), parallelMode_(parallelMode) {}

void UnclassifiedInflection::insert(std::ostream& os) const {
  os << name() << '\n' << plCurve_;
}

void UnclassifiedInflection::extract(std::istream& is) {
  is >> expect(name()) >> expect("\n");
  // When the heading does not match, the curve already held is left as it was.
  if (is.fail()) return;
  is >> plCurve_;
}

void UnclassifiedInflection::make() {
  plCurve_ = inflectionContour(law_, grid_, angleGrid_, parallelMode_);
  // Pictures drawn from the previous curve would no longer agree with plCurve_.
  forgetPictures();
}

void UnclassifiedInflection::store(bool keep) {
  if (!keep) return;
  // The copy has its own plCurve_, so a later make() or extract() here does not change the stored
  // curve.
  auto copy = std::make_shared<UnclassifiedInflection>(*this);
  copy->forgetPictures();
  nlohmann::json j;
  to_json(j, *copy);
  Table<GeomRepresentable>::store(name(), copy);
  JSONTable::store(name(), j);
}

std::string const& UnclassifiedInflection::name() const {
  static std::string const n = "Unclassified Inflection";
  return n;
}

plenar::GeomObj UnclassifiedInflection::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // A three-dimensional space gets an empty scene.
  if (space.dim() == 3) return scene;
  plenar::MultiPolyline multi(space);
  for (auto const& line : plCurve_) {
    // The polyline is sized in advance and i advances in step with the list, which offers no
    // indexing.
    plenar::Polyline polyline(space, line.size());
    std::size_t i = 0;
    for (ConsPoint<3> const& p : line) {
      polyline[i][0] = p.coords_[0];
      polyline[i][1] = p.coords_[1];
      ++i;
    }
    polyline.color() = plenar::Color::TURQUOISE;
    multi.add(polyline);
  }
  scene.add(multi);
  return scene;
}

plenar::GeomObj UnclassifiedInflection::waveManifoldGeomObj(plenar::Space const& space) const {
  return plenar::Scene(space);
}

void to_json(nlohmann::json& j, UnclassifiedInflection const& u) {
  // Starting from an explicit array makes an empty curve come out as [] and not as null.
  nlohmann::json lines = nlohmann::json::array();
  for (auto const& line : u.plCurve()) {
    nlohmann::json l = nlohmann::json::array();
    for (auto const& p : line) {
      nlohmann::json q;
      to_json(q, p);
      l.push_back(q);
    }
    lines.push_back(l);
  }
  j = nlohmann::json{{"plCurve_", lines}};
}
