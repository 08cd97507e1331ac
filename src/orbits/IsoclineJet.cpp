/*
 * Presents one component of a two-component field as a scalar jet by evaluating the whole field
 * and copying out the selected row.
 */
#include "orbits/IsoclineJet.h"

#include <stdexcept>

IsoclineJet<2>::IsoclineJet(Jet<2, 2> const& field, std::uint64_t const& component)
    : Jet<2, 1>(field.max_order), field_(field), component_(component) {}

void IsoclineJet<2>::evaluate(DVecM& y, Jacobian& Dy, Hessians&, DVecN const& x, unsigned order) const {
  // The index is a reference that may change between calls, so one copy is both checked and used.
  std::uint64_t const k = component_;
  if (k > 1) throw std::out_of_range("isocline component " + std::to_string(k) + " is not 0 or 1");
  Jet<2, 2>::DVecM f;
  Jet<2, 2>::Jacobian J;
  Jet<2, 2>::Hessians H;
  field_.evaluate(f, J, H, x, order);
  y[0] = f[k];
  // At order 0 the caller's Dy is left untouched.
  if (order != 0)
    for (std::size_t j = 0; j < 2; ++j) Dy(0, j) = J(k, j);
}
