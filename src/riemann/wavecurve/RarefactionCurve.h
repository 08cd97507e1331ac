#pragma once
// The rarefaction curve of one family from a reference state: the orbit of
// the family's eigenvector field, followed in the direction in which the
// characteristic speed grows (sense Forward) or falls (Backward), with the
// characteristic speed at every state.
//
// Text form (internal style; the Matlab styles write the Matlab form):
//     Rarefaction Curve
//     RefState<TAB>Family<TAB>Sense
//     <x y><TAB><family><TAB><sense>
//     Curve size: <n>
//     Point<TAB>Speed
//     <x y><TAB><speed>          (n lines)
// A read keeps what it read only when the whole record was read; otherwise
// the curve stays as it was and the stream is left failed. The count is
// checked against the lines read, never used to reserve memory.
//
// Matlab form: "refState = [x y];" and the matrix named after the family
// and sense ("fam_slow_" or "fam_fast_", "sense_forw_" or "sense_backw_",
// then "rarefaction") of rows "x y speed"; the Matlab-program style adds the
// plot lines.
//
// store makes the reference state and the first speed current; with keep
// it records a copy and its JSON under "Rarefaction Curve at point: x y".
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Interval.h"
#include "orbits/OrbitConfig.h"
#include "orbits/RarefactionOrbit.h"
#include "riemann/wavecurve/FundamentalCurve.h"

template <std::size_t N>
class RarefactionCurve;

template <>
class RarefactionCurve<2> : public FundamentalCurve<2> {
public:
  using CriteriaList = Orbit<2>::CriteriaList;

  RarefactionCurve(ConsLaw<2> const& law, Boundary<2> const& boundary, Scales<2> const& scales,
                   OrbitConfig<2> const& config, Interval const& interval, DVec const& refState, Family const& family,
                   Sense const& sense, CurveAttributes const& attributes, Projection const& projection,
                   CriteriaList const& extraCriteria, bool const& flag);
  RarefactionCurve(RarefactionCurve const& other);
  RarefactionCurve& operator=(RarefactionCurve const&) = delete;

  void insert(std::ostream& os) const override;
  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  void extract(std::istream& is) override;
  void insertMatlab(std::ostream& os) const override;

  // The states and, one per state, the characteristic speeds.
  std::vector<DVec> const& states() const { return vCurve_; }
  std::list<double> const& speeds() const { return speedList_; }
  // The states as the one polyline that closest-point searches walk.
  std::list<DVec> const& stateList() const { return stateList_; }
  RarefactionOrbit<2> const& orbit() const { return orbit_; }

  // The Matlab matrix name of a family and sense, without its last word.
  static std::string matlabPrefix(Family family, Sense sense);
  // The text and Matlab forms of a curve of states and speeds, shared by
  // the composite curve.
  static void insertText(std::ostream& os, std::string const& title, DVec const& refState, Family family,
                         Sense sense, std::vector<DVec> const& states, std::list<double> const& speeds);
  static void insertMatlabRows(std::ostream& os, DVec const& refState, Family family, Sense sense,
                               std::vector<DVec> const& states, std::list<double> const& speeds, bool plot);
  // Reads a record written by insertText into the arguments, which change
  // only when the whole record was read (the stream fails otherwise).
  static void extractText(std::istream& is, std::string const& title, DVec& refState, Family& family,
                          Sense& sense, std::vector<DVec>& states, std::list<double>& speeds);

private:
  friend void to_json(nlohmann::json& j, RarefactionCurve<2> const& c);
  // Rebuilds the list the searches walk and the drawn polyline.
  void rebuildPicture();

  Boundary<2> const& boundary_;
  Interval const& interval_;
  OrbitConfig<2> const& config_;
  CriteriaList const& extraCriteria_;
  bool const& flag_;
  std::vector<DVec> vCurve_;
  std::list<double> speedList_;
  std::list<DVec> stateList_;
  RarefactionOrbit<2> orbit_;
};

void to_json(nlohmann::json& j, RarefactionCurve<2> const& c);
