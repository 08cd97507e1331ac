/*
 * Turns curves of typed points into polylines for whatever space is asked for. The space's name
 * decides what is shown: plain states, states lifted to their shock speed, or points placed by the
 * space's shock-point map. Classified points are drawn directly, while shock points first go
 * through whichPlots and then through the shared shockCurvesPicture. Each polyline passes through
 * dress once its coordinates are set and before it joins the scene.
 */
#include "plot/PLCurvePlotter.h"

#include <memory>

#include "plenar/Scene.h"
#include "results/SpaceType.h"

template <std::size_t N, class P>
typename PLCurvePlotter<N, P>::DVec const& PLCurvePlotter<N, P>::refState() const {
  static auto const zero = std::make_unique<DVec const>(0.0);
  return *zero;
}

template <std::size_t N, class P>
void PLCurvePlotter<N, P>::whichPlots(std::string spaceName, bool& isWaveManifold, bool& plotLeftState,
                                      bool& plotRightState, bool& plotShockPoint) const {
  // The wave manifold branch decides by the space's name alone; the other branch asks the derived
  // class for sense and projection and leaves plotShockPoint as the caller set it.
  isWaveManifold = SpaceType::isWaveManifold(spaceName);
  if (isWaveManifold)
    SpaceType::findWaveManifoldMapType(spaceName, plotLeftState, plotRightState, plotShockPoint);
  else
    SpaceType::findStateSpaceProjections(sense(), projection(), plotLeftState, plotRightState);
}

template <std::size_t N, class P>
void PLCurvePlotter<N, P>::dress(std::list<P> const&, plenar::Polyline&) const {}

// The states of a locus whose other state is the reference state: in a
// wave manifold lifted to their speeds (above the reference state in the
// vertical one), in a mapped wave manifold placed by the enrolled map.
template <>
plenar::GeomObj PLCurvePlotter<2, ClassPoint<2>>::generalGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  std::string const name = space.name();
  bool const waveManifold = SpaceType::isWaveManifold(name);
  if (waveManifold && SpaceType::isMappedWaveManifold(name)) {
    auto const map = SpaceType::shockPointMap<2>(name);
    for (auto const& line : plCurve()) {
      plenar::Polyline p(space, line.size());
      std::size_t i = 0;
      for (auto const& pt : line) {
        // The map takes a pair of states, so the reference state is joined with the curve's point,
        // and the sense is passed along to build the shock point.
        ClassShockPoint<2> const sp(refState(), pt, sense());
        // The coordinates lie in one run, three per point, and the map writes straight into its
        // slice: for i = 2 that is elements 6 to 8.
        map(sp, p.coords().subspan(3 * i, 3), law_);
        ++i;
      }
      dress(line, p);
      scene.add(p);
    }
    return scene;
  }
  bool const vertical = waveManifold && SpaceType::isVertical(name);
  DVec const& ref = refState();
  for (auto const& line : plCurve()) {
    plenar::Polyline p(space, line.size());
    std::size_t i = 0;
    for (auto const& pt : line) {
      auto v = p[i++];
      // In the vertical manifold every point gets the coordinates of the reference state, so the
      // points of a curve differ in height alone and the line stands upright over that state.
      DVec const& x = vertical ? ref : pt.coords_;
      v[0] = x[0];
      v[1] = x[1];
      if (waveManifold) v[2] = pt.shockSpeed_;
    }
    dress(line, p);
    scene.add(p);
  }
  return scene;
}

plenar::GeomObj shockCurvesPicture(plenar::Space const& space, std::list<std::list<ClassShockPoint<2>>> const& curves,
                                   bool isWave, bool left, bool right, bool mapped, ConsLaw<2> const& law,
                                   std::function<void(std::list<ClassShockPoint<2>> const&, plenar::Polyline&)> const& dress) {
  plenar::Scene scene(space);
  // A shock point holds its two states one after the other in coords_: offset 0 reads elements 0
  // and 1, the left state, and offset 2 reads elements 2 and 3, the right one.
  auto side = [&](std::size_t offset) {
    for (auto const& line : curves) {
      plenar::Polyline p(space, line.size());
      std::size_t i = 0;
      for (auto const& pt : line) {
        auto v = p[i++];
        v[0] = pt.coords_[offset];
        v[1] = pt.coords_[offset + 1];
        if (isWave) v[2] = pt.shockSpeed_;
      }
      dress(line, p);
      scene.add(p);
    }
  };
  if (left) side(0);
  if (right) side(2);
  if (mapped) {
    // The map is looked up just when it is wanted, and its slices assume a space with three
    // coordinates per point.
    auto const map = SpaceType::shockPointMap<2>(space.name());
    for (auto const& line : curves) {
      plenar::Polyline p(space, line.size());
      std::size_t i = 0;
      for (auto const& pt : line) {
        map(pt, p.coords().subspan(3 * i, 3), law);
        ++i;
      }
      dress(line, p);
      scene.add(p);
    }
  }
  return scene;
}

template <>
plenar::GeomObj PLCurvePlotter<2, ClassShockPoint<2>>::generalGeomObj(plenar::Space const& space) const {
  // These start as false because whichPlots may leave a flag untouched; outside a wave manifold
  // mapped stays false this way unless an override sets it.
  bool isWave = false, left = false, right = false, mapped = false;
  whichPlots(space.name(), isWave, left, right, mapped);
  // The lambda calls the virtual dress, so a derived class's colours and line styles reach the
  // shared free function.
  return shockCurvesPicture(space, plCurve(), isWave, left, right, mapped, law_,
                            [this](std::list<ClassShockPoint<2>> const& l, plenar::Polyline& p) { dress(l, p); });
}

// generalGeomObj is defined above for the first two point types; the other three instantiations
// supply the remaining members.
template class PLCurvePlotter<2, ClassPoint<2>>;
template class PLCurvePlotter<2, ClassShockPoint<2>>;
template class PLCurvePlotter<2, ClassInflPoint<2>>;
template class PLCurvePlotter<2, ConsPoint<3>>;
template class PLCurvePlotter<2, ConsPoint<4>>;
