#pragma once
// The Hugoniot function of a reference state U0 as a jet:
//
//   H(U) = dG_1 dF_2 - dG_2 dF_1,   dG = G(U) - G(U0), dF = F(U) - F(U0),
//
// the cross product of the jumps of accumulation and flux. It vanishes
// exactly where dF is parallel to dG, i.e. where F(U) - F(U0) = s (G(U) -
// G(U0)) for some speed s: its zero set is the Hugoniot locus of U0 (together
// with U0 itself, where H vanishes trivially).
//
// G(U0) and F(U0) are evaluated once by reset(), never per node, so the jet
// may be evaluated concurrently by the contour engine's threads.
#include <cstddef>

#include "concept/Jet.h"
#include "numerics/conslaw/ConsLaw.h"

template <std::size_t N>
class HugoniotJet;

template <>
class HugoniotJet<2> : public Jet<2, 1> {
public:
  using DVec = VecMat::FixedVector<double, 2>;
  using DMat = VecMat::FixedMatrix<double, 2, 2>;
  using Jet<2, 1>::evaluate;

  // Keeps both references and reads the reference state (reset).
  HugoniotJet(ConsLaw<2> const& law, DVec const& refState);

  // Order 0: H; order 1: H and its gradient. Order 2 or more writes both and
  // then throws std::logic_error "not implemented".
  void evaluate(VecMat::FixedVector<double, 1>& y, Jacobian& Dy, Hessians& D2y, DVec const& U,
                unsigned order) const override;
  // H alone (the order-0 evaluation without the jet's scratch derivatives).
  void evaluate(VecMat::FixedVector<double, 1>& y, DVec const& U) const override;
  // Re-reads the reference state and evaluates the law there.
  virtual void reset();

private:
  ConsLaw<2> const& law_;
  DVec const& refState_;
  DVec refStateCopy_;
  DVec G0_, F0_;
  DMat DG0_, DF0_;
  ConsLaw<2>::Hessians D2G0_, D2F0_;
};

// The same for a law of three components: two cross products,
//   H_1 = dG_1 dF_2 - dG_2 dF_1,  H_2 = dG_1 dF_3 - dG_3 dF_1,
// which vanish together where dF is parallel to dG (dG_1 != 0).
template <>
class HugoniotJet<3> : public Jet<3, 2> {
public:
  using DVec = VecMat::FixedVector<double, 3>;
  using DMat = VecMat::FixedMatrix<double, 3, 3>;
  using Jet<3, 2>::evaluate;

  HugoniotJet(ConsLaw<3> const& law, DVec const& refState);

  // Order 2 or more writes value and Jacobian, then throws std::logic_error
  // "not implemented".
  void evaluate(VecMat::FixedVector<double, 2>& y, Jacobian& Dy, Hessians& D2y, DVec const& U,
                unsigned order) const override;
  virtual void reset();

private:
  ConsLaw<3> const& law_;
  DVec const& refState_;
  DVec refStateCopy_;
  DVec G0_, F0_;
};

// The two cross products of the jumps (and with Jacobians of G and F given,
// their 2 x 3 Jacobian), shared by the jet and the cached form.
void actual_evaluate(VecMat::FixedVector<double, 3> const& dG, VecMat::FixedVector<double, 3> const& dF,
                     VecMat::FixedVector<double, 2>& y, VecMat::FixedMatrix<double, 3, 3> const* DG,
                     VecMat::FixedMatrix<double, 3, 3> const* DF, VecMat::FixedMatrix<double, 2, 3>* Dy);
