/*
 * Keeps a list of classified points and the markers derived from it, and writes, reads and draws
 * them. The points are the data; make turns them into markers, and drawing uses the markers alone,
 * so points changed from outside show after the next make.
 */
#include "plot/MarkerSet.h"

#include <limits>
#include <ostream>
#include <istream>

#include "plenar/Scene.h"
#include "helia/expect.h"

void MarkerSet<2>::insert(std::ostream& os) const {
  os << name() << '\n' << "# size: " << points_.size() << '\n';
  os << "# viscSignsType: ViscSignsType\tvector: DVec<" << "2" << ">\tspeeds: Spectrum<" << "2"
     << ">\tspeed: double\n";
  for (auto const& p : points_) os << p << '\n';
}

void MarkerSet<2>::make() {
  // addMarker appends, so without this a second make would draw the earlier markers again.
  markers_.clear();
  for (auto const& p : points_) addMarker(p);
}

std::string const& MarkerSet<2>::name() const {
  static std::string const n = "Marker Set";
  return n;
}

void MarkerSet<2>::extract(std::istream& is) {
  is >> expect(name() + "\n");
  points_.clear();
  std::size_t count = 0;
  is >> expect("# size: ") >> count >> expect("\n") >> expect("#");
  is.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  if (!is) return;
  for (std::size_t i = 0; i < count; ++i) {
    ClassPoint<2> p;
    is >> p >> expect("\n");
    // One unreadable point discards those already read, so a partial list is never kept.
    if (!is) {
      points_.clear();
      return;
    }
    points_.push_back(p);
  }
  make();
}

void MarkerSet<2>::addMarker(ClassPoint<2> const& point) {
  auto const& x = point.coords_;
  double const s = point.shockSpeed_;
  switch (type_) {
    case UmbilicPointMarker: markers_.push_back(Marker<2>::umbilicPointMarker(scales_, x, s)); break;
    case RefStateMarker: markers_.push_back(Marker<2>::refStateMarker(scales_, x, s)); break;
    case ClosestPointMarker: markers_.push_back(Marker<2>::closestPointMarker(scales_, x, s)); break;
    case WaveGroupMarker: markers_.push_back(Marker<2>::waveGroupMarker(scales_, x, s)); break;
    case IntersectionMarker: markers_.push_back(Marker<2>::intersectionMarker(scales_, x, s)); break;
    // ChangePointMarker has no case of its own and is handled here, as would be a value outside
    // the enumeration.
    default: markers_.push_back(Marker<2>::changePointMarker(scales_, x, s));
  }
}

plenar::GeomObj MarkerSet<2>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // The colour is looked up at drawing time, not stored in the markers by make.
  for (auto const& m : markers_) scene.add(m.shape(space, color_));
  return scene;
}
