#pragma once
// The classification of the raw inflection locus: every point (u0, u1, t)
// is typed as an inflection point of the slow family, of the fast family,
// or as a coincidence point (both speeds equal within the relative speed
// tolerance of the scales), the polylines are split into lines of one type
// with a change point between two lines, and the change-point table links
// the ends of the lines to the change points.
//
// A classified point carries the Rayleigh quotient lambda of DG^-1 DF in
// the direction r(t) as its speed, the two characteristic speeds in
// spectrum entries 0 and 1 and det DG in entry 2.
//
// Text form: "Inflection Classification", the lines (the base's text),
// then "# Change Points:", "# size: n", a header line and the n change
// points. JSON {"classif_": the base's JSON}.
#include <iosfwd>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/Classification.h"
#include "numerics/basics/Scales.h"
#include "numerics/conslaw/ConsLaw.h"
#include "numerics/conslaw/EigenvaluesExpression.h"

class InflectionClassification : public Classification<2, 3, ClassInflPoint<2>> {
public:
  using Base = Classification<2, 3, ClassInflPoint<2>>;
  using DVec3 = VecMat::FixedVector<double, 3>;

  InflectionClassification(ConsLaw<2> const& law, Scales<2> const& scales);
  InflectionClassification(InflectionClassification const& other);
  InflectionClassification& operator=(InflectionClassification const&) = delete;

  void insert(std::ostream& os) const override;
  void makeClassification(std::list<std::list<ConsPoint<3>>> const& polylines) override;
  std::string const& search_string() const override;
  void extract(std::istream& is) override;

  // Classifies the point (u0, u1, t) into p (coordinates, speed, spectrum,
  // type; the signs are kept).
  void convert(DVec3 const& X, ClassInflPoint<2>& p) const;
  // The point between p0 and p1 where the type changes: placed by linear
  // interpolation of lambda - mu d between the two points, at the midpoint
  // when that quotient is not a number in [0, 1].
  void makeChangePoint(ClassInflPoint<2> const& p0, ClassInflPoint<2> const& p1, ClassInflPoint<2>& c) const;
  // The change point whose state is nearest (Euclidean) to the given state;
  // a default point when there is none.
  ClassInflPoint<2> closestChangePoint(VecMat::FixedVector<double, 2> const& state) const;

  Base const& classif() const { return *this; }

private:
  ConsLaw<2> const& law_;
  Scales<2> const& scales_;
  EigenvaluesExpression<2> eigenvalues_;
};

void to_json(nlohmann::json& j, InflectionClassification const& c);
