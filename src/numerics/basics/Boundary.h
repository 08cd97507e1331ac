#pragma once
// The domain in which orbits and curves must stay: the state-space boundary
// of the model, or the unit interval of the one-dimensional grids.
//
// Besides the domain it carries an integer tag (0) and the flag that says
// whether the boundary's sides take part in boundary extensions (true). Both
// are copied with the boundary; the extension panels and commands bind the
// flag by reference.
#include "numerics/basics/Domain.h"

template <std::size_t N>
class Boundary : public Domain<N> {
public:
  using typename Domain<N>::DVecN;

  Boundary() = default;
  Boundary(DVecN const& lower, DVecN const& upper, Shape shape) : Domain<N>(lower, upper, shape) {}
  explicit Boundary(Domain<N> const& d) : Domain<N>(d) {}

  int tag() const { return tag_; }
  void tag(int t) { tag_ = t; }
  bool& boundaryExtensions() { return boundaryExtensions_; }
  bool const& boundaryExtensions() const { return boundaryExtensions_; }

private:
  int tag_ = 0;
  bool boundaryExtensions_ = true;
};

extern template class Boundary<1>;
extern template class Boundary<2>;
