#pragma once
// A polygonal curve in M dimensions, parametrised on [0, 1] with equal
// parameter steps between its vertices, usable as a jet of order 0.
//
// Text form (each line ended by a newline):
//     Curve
//     Curve Size: <n>
//     Curve Points:
//     <vertex 0>
//     ...
// JSON form (M = 2): {"vCurve_": [vertex, ...]}.
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "concept/Jet.h"

template <std::size_t M>
class Curve : public Jet<1, M>, public Insertable, public Extractable {
public:
  using Base = Jet<1, M>;
  using typename Base::DVecM;
  using typename Base::Hessians;
  using typename Base::Jacobian;
  using Base::evaluate;

  Curve() = default;

  // The point at parameter p[0] in [0, 1] (a fatal check, like a curve of
  // fewer than two vertices): linear between neighbouring vertices, the last
  // vertex at p = 1. No derivatives: order 1 or 2 throws std::logic_error
  // "not implemented" after the value has been written.
  void evaluate(DVecM& y, Jacobian& Dy, Hessians& D2y, VecMat::FixedVector<double, 1> const& p,
                unsigned order) const override;

  // "Curve", one process-wide string.
  std::string const& search_string() const override;
  void insert(std::ostream& os) const override;
  // Reads the text form. When the header does not follow, the stream fails
  // and the curve is unchanged; when a vertex fails, the curve holds the new
  // count with the vertices read so far.
  void extract(std::istream& is) override;

  std::vector<DVecM> vCurve_;
};

void to_json(nlohmann::json& j, Curve<2> const& c);

extern template class Curve<2>;
extern template class Curve<3>;
