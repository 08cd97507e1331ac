/*
 * Chooses between two ready-made linear maps and routes apply and apply_inverse to the chosen one.
 * update recomputes the shape itself, so its result does not depend on whether the work area's own
 * coordinator was called first. A change of the whole box runs it three times, the last two to the
 * same effect.
 */
#include "plot/WorkAreaMap.h"

template <std::size_t N>
auto WorkAreaMap<N>::identityMatrix() -> Matrix {
  Matrix m;
  m = 0.0;
  for (std::size_t i = 0; i < N; ++i) m(i, i) = 1.0;
  return m;
}

// Rows (1, 1/2), (0, sqrt(3)/2) in the plane, the third axis unchanged.
template <std::size_t N>
auto WorkAreaMap<N>::shearMatrix() -> Matrix {
  Matrix m = identityMatrix();
  // Sends (1, 0) to itself and (0, 1) to (0.5, 0.866), so the unit right triangle gets three sides
  // of length 1.
  m(0, 1) = 0.5;
  m(1, 1) = HALF_SQRT3;
  return m;
}

template <std::size_t N>
WorkAreaMap<N>::WorkAreaMap(plenar::Space const& space, WorkAreaNotifier<N>& workArea)
    : plenar::Map(space, space), workArea_(workArea), space_(space), identity_(identityMatrix()),
      identityMap_(space_, identity_), shear_(shearMatrix()), shearMap_(space_, shear_, workArea.workArea_.lower_) {
  // A replayed corner line publishes its corner setting alone: the map
  // follows it as it follows a change of the whole box.
  subscribe(workArea_.lowerLeft_);
  subscribe(workArea_.upperRight_);
  subscribe(workArea_);
  update();
}

template <std::size_t N>
void WorkAreaMap<N>::update() {
  WorkArea<N>& area = workArea_.workArea_;
  area.update_shape();
  sheared_ = area.shape_ == Shape::Triangular;
  if (sheared_) {
    // The lower corner may have moved since the last call, and the translation depends on it.
    shearMap_.update_translation();
    forward_ = [this](std::span<const double> in, std::span<double> out) { shearMap_.apply(in, out); };
    inverse_ = [this](std::span<const double> in, std::span<double> out) { shearMap_.apply_inverse(in, out); };
  } else {
    forward_ = [this](std::span<const double> in, std::span<double> out) { identityMap_.apply(in, out); };
    inverse_ = [this](std::span<const double> in, std::span<double> out) { identityMap_.apply_inverse(in, out); };
  }
}

template <std::size_t N>
bool WorkAreaMap<N>::affine(std::array<double, 16>& m) const {
  m.fill(0.0);
  m[15] = 1.0;
  for (std::size_t row = 0; row < N; ++row) {
    // Stored column by column: shear_(0, 1) = 0.5 lands in m[4], and the translation starts at
    // m[12].
    for (std::size_t col = 0; col < N; ++col) m[col * 4 + row] = sheared_ ? shear_(row, col) : identity_(row, col);
    m[12 + row] = sheared_ ? shearMap_.translation_[row] : 0.0;
  }
  return true;
}

template class WorkAreaMap<2>;
template class WorkAreaMap<3>;
