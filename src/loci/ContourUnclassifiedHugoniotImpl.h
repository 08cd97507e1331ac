#pragma once
// The machinery of the contoured Hugoniot locus of a general conservation
// law: the Hugoniot function H (HugoniotJet<2>) is contoured on the state
// grid with the 3 x 3 cells around the reference state left out (there H
// vanishes trivially), and every contour point is then moved onto the locus
// by a Newton iteration on the two Rankine-Hugoniot equations along the grid
// line it lies on.
#include <cstddef>
#include <list>

#include "plenar/Space.h"
#include "plenar/GeomObj.h"
#include "loci/GVHugoniotMapping.h"
#include "loci/HugoniotJet.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsPoint.h"
#include "riemann/contour/ConsLawGridValues.h"
#include "riemann/contour/PointExclusion.h"
#include "settings/NumericsEnums.h"

template <std::size_t N>
class ContourUnclassifiedHugoniotImpl;

template <>
class ContourUnclassifiedHugoniotImpl<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Polylines = std::list<std::list<ConsPoint<2>>>;
  using Cell = VecMat::FixedVector<std::size_t, 2>;

  ContourUnclassifiedHugoniotImpl(ConsLaw<2> const& law, ConsLawGridValues<2>& gridValues, DVec const& refState,
                                  Polylines& output, ParallelMode const& parallelMode,
                                  ContourAlgorithm const& contourAlgorithm);
  virtual ~ContourUnclassifiedHugoniotImpl() = default;

  virtual PointExclusion<2>& exclusion() { return exclusion_; }
  virtual HugoniotJet<2>& hugoniotJet() { return hugoniotJet_; }
  virtual GVHugoniotMapping<2>& gVHugoniotMapping() { return gvHugoniotMapping_; }

  // Contours the locus of the current reference state into the output list
  // and improves its points.
  void make();
  // Empties the output list, its list nodes kept for the points of the next
  // locus (see ContourNodes): called before the list is cleared otherwise.
  void recycleOutput();
  // Moves every point onto the locus along its grid line where a bounded
  // Newton iteration allows (see the source).
  void newtonImprovement();
  // The point P moved onto the locus along its grid line, or P itself where
  // the iteration fails or moves it too far; G0 and F0 are the reference
  // state's accumulation and flux. May be called by several threads at
  // once.
  DVec improvedPoint(DVec const& P, DVec const& G0, DVec const& F0) const;
  // The axis along which the point lies nearest to a grid line, and that
  // distance.
  std::size_t findFixedCoordinate(DVec const& P, double& distance) const;
  // The crossed cells (debug channel "HugoniotGrid") as yellow squares.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const;

  std::list<Cell> const& crossedCells() const { return crossedCells_; }

private:
  ConsLaw<2> const& law_;
  ConsLawGridValues<2>& gridValues_;
  Grid<2> const& grid_;
  DVec const& refState_;
  Polylines& output_;
  ParallelMode const& parallelMode_;
  ContourAlgorithm const& contourAlgorithm_;
  std::list<Cell> crossedCells_;
  bool newton_ = true;
  PointExclusion<2> exclusion_;
  HugoniotJet<2> hugoniotJet_;
  GVHugoniotMapping<2> gvHugoniotMapping_;
};
