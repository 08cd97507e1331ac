#include "orbits/CubeCriterion.h"

#include "orbits/LineCriterion.h"

template <std::size_t N>
CubeCriterion<N>::CubeCriterion(OrbitState<N> const& state, DVecN const& lower, DVecN const& upper)
    : StoppingCriterion<N>(state, "Cube"), lower_(lower), upper_(upper) {}

template <std::size_t N>
bool CubeCriterion<N>::check() const {
  DVecN const y1 = this->state_.nextPoint();
  for (std::size_t i = 0; i < N; ++i) {
    // Written so that a NaN coordinate fails the test.
    if (!(lower_[i] <= y1[i] && y1[i] <= upper_[i])) {
      coordinate_ = i;
      return true;
    }
  }
  return false;
}

template <std::size_t N>
typename CubeCriterion<N>::DVecN CubeCriterion<N>::bound() const {
  static_assert(N == 2, "the faces of the box are lines of the plane");
  std::size_t const i = coordinate_;
  std::size_t const other = 1 - i;
  DVecN const y1 = this->state_.nextPoint();
  DVecN corner;
  if (y1[i] > upper_[i])
    corner = upper_;
  else if (y1[i] < lower_[i])
    corner = lower_;
  else
    return this->state_.currPoint();  // a NaN coordinate: no face to cross
  // The face runs along the other axis: its edge vector e has the box's
  // width in that coordinate and 0 in coordinate i; w is e turned by a
  // right angle, (-e_y, e_x), and the face is w . x - w . corner = 0.
  DVecN e;
  e[other] = upper_[other] - lower_[other];
  DVecN w;
  w[0] = -e[1];
  w[1] = e[0];
  double const k = -(w * corner);
  bool crossed = false;
  LineCriterion<N> const face(this->state_, w, k, crossed);
  // A step that does not cross the face's line starts on it: it ends where
  // it started, on the face, and never at y1, which lies outside.
  return face.stop() ? face.bound() : this->state_.currPoint();
}

template class CubeCriterion<2>;
