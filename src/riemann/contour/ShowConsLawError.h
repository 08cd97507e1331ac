#pragma once
// The finite-difference error of one derivative entry of a conservation
// law's field at a clicked state (the field, order and entries as in the
// conservation-law tester).
#include <cstddef>

#include "numerics/conslaw/ConsLaw.h"
#include "riemann/contour/ConsLawToJet.h"
#include "riemann/contour/JetErrorMapping.h"
#include "riemann/contour/OrderCell.h"
#include "riemann/contour/ShowJetError.h"

template <std::size_t N>
class ShowConsLawError;

template <>
class ShowConsLawError<2> : private OrderCell,
                            public ConsLawToJet<2>,
                            public JetErrorMapping<2, 2>,
                            public ShowJetError<2, 2> {
public:
  ShowConsLawError(ConsLaw<2> const& law, FiniteDifference const& rule, VecMat::FixedVector<double, 2> const& h,
                   VecMat::FixedVector<double, 2> const& point, unsigned const& order, FieldMode const& fieldMode,
                   MatrixEntry const& matrixEntry, TensorEntry const& tensorEntry);

  void make() override;

private:
  unsigned const& userOrder_;
};
