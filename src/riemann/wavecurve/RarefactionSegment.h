#pragma once
// The rarefaction of a wave curve: one rarefaction orbit of the family,
// integrated from the reference state in the direction in which the
// characteristic speed rises (sense Forward) or falls (Backward), made into
// one RarefactionComponent<2> continuing the segment's parent. Its
// admissibility comes from the parent: a rarefaction leaving the reference
// state (parent of type RefState) is admissible; one continuing a shock
// that ends sonic takes that shock's admissibility; any other parent is
// reported and leaves it undetermined. With the discard flag an
// inadmissible component is left out.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "numerics/basics/Boundary.h"
#include "numerics/basics/Interval.h"
#include "numerics/basics/Scales.h"
#include "orbits/OrbitConfig.h"
#include "orbits/RarefactionOrbit.h"
#include "riemann/wavecurve/RarefactionComponent.h"
#include "riemann/wavecurve/WaveCurveSegment.h"

template <std::size_t N>
class RarefactionSegment;

template <>
class RarefactionSegment<2> : public WaveCurveSegment<2> {
public:
  // All by reference but the criteria, which are copied. Not made here.
  RarefactionSegment(ConsLaw<2> const& law, Scales<2> const& scales, Boundary<2> const& boundary,
                     Interval const& interval, OrbitConfig<2> const& config, ComponentPtr const& currentComponent,
                     DVec const& refState, Family const& family, Sense const& sense,
                     CurveAttributes const& attributes, Projection const& projection,
                     WaveCurveDisplayChoice const& displayChoice, bool const& discard, Criteria criteria);
  RarefactionSegment(RarefactionSegment const& other);
  RarefactionSegment& operator=(RarefactionSegment const&) = delete;

  void make() override;
  // The base's store; with keep a shared copy under "Rarefaction Segment at
  // point: " and the reference state.
  void store(bool keep) override;
  std::string const& name() const override;
  // The text form: the search string line, the base part, then the
  // components with their identities; reading replaces the components only
  // when the whole record was read, and draws them from their points.
  void insert(std::ostream& os) const override;
  void extract(std::istream& is) override;
  plenar::GeomObj generalGeomObj(plenar::Space const& space) const override;
  void dress(std::list<ClassShockPoint<2>> const& curve, CurveAttributes const& attributes,
             plenar::Polyline& polyline) const override;

  std::shared_ptr<RarefactionComponent<2>> make_component() const;
  std::list<std::shared_ptr<RarefactionComponent<2>>> make_from(std::vector<DVec> const& points,
                                                                std::vector<Eigenvalue> const& eigenvalues,
                                                                std::string const& stopName) const;
  std::list<std::shared_ptr<RarefactionComponent<2>>> const& componentPtrList() const { return componentPtrList_; }

private:
  Scales<2> const& scales_;
  Boundary<2> const& boundary_;
  Interval const& interval_;
  OrbitConfig<2> const& config_;
  WaveCurveDisplayChoice const& displayChoice_;
  bool const& discard_;
  std::list<std::shared_ptr<RarefactionComponent<2>>> componentPtrList_;
  Orbit<2>::CriteriaList extraCriteria_;
  bool inflection_ = true;
  RarefactionOrbit<2> orbit_;
};
