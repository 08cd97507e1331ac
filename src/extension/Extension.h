#pragma once
// The extension of a base curve C for a characteristic family k: the states
// V that a point U of C joins by a discontinuity whose speed is the
// family's characteristic speed at one end,
//
//   F(V) - F(U) = lambda_k(W) (G(V) - G(U)),   W = U (side Curve) or V (side Interior).
//
// It is computed as the zero curve of these two equations in (V1, V2, s),
// s in [0, 1] the parameter of C, by the contour over the product of the
// state grid and the parameter grid. The residual separates into a part of
// the state alone and a part of the parameter alone, so the law and its
// eigenvalue problem are evaluated once per node of each grid (nx ny + ns
// times) and combined per product node. Cubes near the trivial solution
// V = U(s) are excluded. Each contour point becomes a pair of states, (U,
// V) for the Sense Forward and (V, U) otherwise, and each polyline records
// whether its first and its last point are popping points (on the plane
// s = 0 at the start of the base curve).
//
// Text form (internal style): "Unclassified Extension", then the pairs as
// lists of ConsPoint<4>; Octave/Matlab: a cell array of rows (both states in
// Sense order, then the speed), with a plotting loop in program style.
// JSON: {"multiPolyline3_", "plCurve_"}. The copy rekeys its popping
// tables onto its own polylines.
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "concept/Curve.h"
#include "extension/PoppingTable.h"
#include "loci/CorrespInterface.h"
#include "numerics/basics/Family.h"
#include "numerics/basics/Grid.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/ConsPoint.h"
#include "numerics/conslaw/EigenvaluesExpression.h"
#include "plot/PLCurvePlotter.h"
#include "results/MultiSpaceResult.h"
#include "riemann/contour/Correspondence.h"
#include "settings/Enums.h"
#include "settings/FlagSets.h"

// For every other point type only the popping table of its polylines (the
// classified components of an extension use Extension<ClassShockPoint<2>>).
template <class P>
class Extension {
public:
  using PoppingTable = ExtensionPoppingTable<P>;
};

template <>
class Extension<ConsPoint<4>> : public MultiSpaceResult,
                                public PLCurvePlotter<2, ConsPoint<4>>,
                                public CorrespInterface<Correspondence<2, ConsPoint<4>>> {
public:
  using DVec2 = VecMat::FixedVector<double, 2>;
  using PoppingTable = ExtensionPoppingTable<ConsPoint<4>>;
  using Polylines3 = std::list<std::list<ConsPoint<3>>>;
  using Polylines4 = std::list<std::list<ConsPoint<4>>>;

  Extension(ConsLaw<2> const& law, Grid<2> const& stateGrid, Grid<1> const& parameterGrid,
            ::Curve<2> const& baseCurve, Family const& family, Sense const& sense, CurveAttributes const& attributes,
            Projection const& projection, CharacteristicSide const& side, ParallelMode const& parallelMode,
            double const& exclusionFactor, bool refine);
  Extension(Extension const& other);
  Extension& operator=(Extension const&) = delete;
  ~Extension() override = default;

  void insert(std::ostream& os) const override;
  void make() override;
  // With keep, the JSON of a copy under "Extension" in the JSON table.
  void store(bool keep) override;
  std::string const& name() const override;
  // Requires the header line; a failed read keeps the pairs as they were.
  void extract(std::istream& is) override;
  void insertMatlab(std::ostream& os) const override;
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;
  plenar::GeomObj waveManifoldGeomObj(plenar::Space const& space) const override;

  Polylines4 const& plCurve() const override { return plCurve_; }
  Polylines4& plCurve() override { return plCurve_; }
  Correspondence<2, ConsPoint<4>> const& correspondence() const override { return correspondence_; }
  Sense sense() const override { return senseCopy_; }
  Projection projection() const override { return projection_; }

  // Rebuilds the pairs and the popping tables from the raw contour.
  void make_plCurve();
  // The extension state and its speed; both states (Sense order) and the speed.
  VecMat::FixedVector<double, 3> getStateSpeedPoint(ConsPoint<3> const& p) const;
  VecMat::FixedVector<double, 5> getStatesSpeedPoint(ConsPoint<3> const& p) const;
  static void setDVec2N(DVec2 const& a, DVec2 const& b, Sense sense, VecMat::FixedVector<double, 4>& out);
  static bool is_popping_point(ConsPoint<3> const& p);

  Polylines3 const& multiPolyline3() const { return multiPolyline3_; }
  PoppingTable const& frontPoppingTable() const { return frontPoppingTable_; }
  PoppingTable const& backPoppingTable() const { return backPoppingTable_; }
  ::Curve<2> const* baseCurve() const { return baseCurve_; }
  // Points the extension at another base curve (the copies of results that
  // are their own base curve).
  void setBaseCurve(::Curve<2> const& curve) { baseCurve_ = &curve; }
  Family familyCopy() const { return familyCopy_; }
  CharacteristicSide sideCopy() const { return sideCopy_; }
  EigenvaluesExpression<2> const& eigenvaluesExpression() const { return eigenvalues_; }
  ConsLaw<2> const& law() const { return law_; }

private:
  bool usableBaseCurve() const { return baseCurve_ && baseCurve_->vCurve_.size() >= 2; }
  DVec2 basePoint(double s) const;

  Family familyCopy_ = Family::Unrecognized;
  Sense senseCopy_ = Sense::Forward;
  CharacteristicSide sideCopy_ = CharacteristicSide::Curve;
  Family const& family_;
  Sense const& sense_;
  CurveAttributes const& attributes_;
  Projection const& projection_;
  CharacteristicSide const& side_;
  ::Curve<2> const* baseCurve_;
  ConsLaw<2> const& law_;
  Grid<2> const& stateGrid_;
  Grid<1> const& parameterGrid_;
  ParallelMode const& parallelMode_;
  double const& exclusionFactor_;
  Polylines3 multiPolyline3_;
  Polylines4 plCurve_;
  Correspondence<2, ConsPoint<4>> correspondence_;
  PoppingTable frontPoppingTable_;
  PoppingTable backPoppingTable_;
  EigenvaluesExpression<2> eigenvalues_;
  bool refine_;
};

void to_json(nlohmann::json& j, Extension<ConsPoint<4>> const& e);
