#pragma once
// The Hugoniot locus of a reference state as polylines of contour points,
// without classification.
//
// The result follows a reference state owned elsewhere (the "RefState"
// setting): make copies its current value into actual_refState_ and empties
// the polylines; a derived class (the contour locus, the closed form of a
// model) then fills cCurve_. This class itself computes nothing.
//
// Text form (any output style):
//     Unclassified Hugoniot
//     # refState: <actual_refState_>
//     <cCurve_ as polylines of ConsPoint<2>>
// JSON: {"actual_refState_", "cCurve_"}.
#include <cstddef>
#include <iosfwd>
#include <list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "loci/UnclassifiedHugoniotBase.h"
#include "numerics/conslaw/ConsPoint.h"

template <std::size_t N>
class UnclassifiedHugoniot;

template <>
class UnclassifiedHugoniot<2> : public UnclassifiedHugoniotBase<2> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using Polylines = std::list<std::list<ConsPoint<2>>>;

  explicit UnclassifiedHugoniot(DVec const& refState) : refState_(refState) {}
  UnclassifiedHugoniot(UnclassifiedHugoniot const&) = default;
  UnclassifiedHugoniot& operator=(UnclassifiedHugoniot const&) = delete;

  void insert(std::ostream& os) const override;
  // Copies the followed state, empties the polylines and forgets the
  // pictures drawn so far (they stay in their scenes).
  void make() override;
  // Sets the current state to actual_refState_ and unsets the current speed;
  // with keep, stores a copy under "Unclassified Hugoniot at point: <state>".
  void store(bool keep) override;
  std::string const& name() const override;
  // Reads the text form; the followed reference state is not changed.
  void extract(std::istream& is) override;
  // The reference state in yellow, then each polyline in salmon.
  plenar::GeomObj stateSpaceGeomObj(plenar::Space const& space) const override;

  // The followed reference state.
  DVec const& refState() const { return refState_; }

  DVec const& refState_;
  Polylines cCurve_;
  DVec actual_refState_{0.0};
};

void to_json(nlohmann::json& j, UnclassifiedHugoniot<2> const& h);
void from_json(nlohmann::json const& j, UnclassifiedHugoniot<2>& h);
