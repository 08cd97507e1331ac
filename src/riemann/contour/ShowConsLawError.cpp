/*
 * Chains a conservation law's jet into an error mapping and that mapping into the displayed error,
 * all as bases of one object.
 */
#include "riemann/contour/ShowConsLawError.h"

ShowConsLawError<2>::ShowConsLawError(ConsLaw<2> const& law, FiniteDifference const& rule,
                                      VecMat::FixedVector<double, 2> const& h,
                                      VecMat::FixedVector<double, 2> const& point, unsigned const& order,
                                      FieldMode const& fieldMode, MatrixEntry const& matrixEntry,
                                      TensorEntry const& tensorEntry)
    : ConsLawToJet<2>(law, fieldMode),
      JetErrorMapping<2, 2>(static_cast<ConsLawToJet<2> const&>(*this), rule, h, orderCell_, matrixEntry,
                            tensorEntry),
      ShowJetError<2, 2>(static_cast<JetErrorMapping<2, 2>&>(*this), point),
      userOrder_(order) {}

void ShowConsLawError<2>::make() {
  // Read anew on each make, and set before the base make collects the error; Viscosity takes one
  // order more, so 1 becomes 2.
  orderCell_ = fieldMode() == FieldMode::Viscosity ? userOrder_ + 1 : userOrder_;
  ShowJetError<2, 2>::make();
}
