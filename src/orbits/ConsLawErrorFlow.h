#pragma once
// The error flow of one field of a conservation law (accumulation, flux or
// viscosity): level curves of the finite-difference error of one entry of
// its derivative of the requested order. The viscosity matrix is itself a
// first derivative's worth of entries, so its orders count one higher.
#include <list>

#include "orbits/JetErrorFlow.h"
#include "results/Result.h"
#include "riemann/contour/ConsLawToJet.h"

template <std::size_t N>
class ConsLawErrorFlow;

template <>
class ConsLawErrorFlow<2> : public ConsLawToJet<2>, public Result {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using UVec = VecMat::FixedVector<unsigned long, 2>;

  ConsLawErrorFlow(Grid<2> const& grid, UVec const& resolution, Boundary<2> const& boundary, ConsLaw<2>& law,
                   FiniteDifference const& rule, DVec const& stepPoint, unsigned const& order,
                   FieldMode const& fieldMode, MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry,
                   ParallelMode const& parallelMode);
  ConsLawErrorFlow(ConsLawErrorFlow const&) = delete;
  ConsLawErrorFlow& operator=(ConsLawErrorFlow const&) = delete;

  // Sets the order of the entry tested (one more for the viscosity) and
  // remakes the flow.
  void make() override;
  std::string const& name() const override;
  // The flow's level curves.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;

  JetErrorFlow<2, 2>& flow() { return flow_; }
  JetErrorFlow<2, 2> const& flow() const { return flow_; }
  unsigned effectiveOrder() const { return orders_.front(); }

private:
  FieldMode const& fieldMode_;
  std::list<unsigned> orders_;
  JetErrorMapping<2, 2> mapping_;
  JetErrorFlow<2, 2> flow_;
  unsigned const& order_;
};
