#pragma once
// The map through which a plot window shows a space over a work area: the
// identity, or, while the work area's display shape is Triangular, the shear
// about the work area's lower corner that shows the right triangle of the
// box (right angle at the lower corner, legs along the axes) as an
// equilateral triangle. In three dimensions the third coordinate (the speed)
// passes unchanged.
//
// The choice is made once per change of the work area (`update`, called by
// every publication of the work-area setting or of one of its corners) and kept in two callables, so
// that drawing and clicks make no shape test per point.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "plenar/Map.h"
#include "helia/Subscriber.h"
#include "plot/AffineMap.h"
#include "plot/LinearMap.h"
#include "plot/WorkAreaNotifier.h"

template <std::size_t N>
class WorkAreaMap : public plenar::Map, public Subscriber {
public:
  using Matrix = VecMat::FixedMatrix<double, N, N>;
  using Callable = std::function<void(std::span<const double>, std::span<double>)>;

  // sqrt(3) / 2, the height of the equilateral triangle of side 1.
  static constexpr double HALF_SQRT3 = 0.8660254037844386;

  WorkAreaMap(plenar::Space const& space, WorkAreaNotifier<N>& workArea);
  WorkAreaMap(WorkAreaMap const&) = delete;
  WorkAreaMap& operator=(WorkAreaMap const&) = delete;

  void apply(std::span<const double> in, std::span<double> out) const override { forward_(in, out); }
  void apply_inverse(std::span<const double> in, std::span<double> out) const override { inverse_(in, out); }
  // The shear with its translation, or the identity.
  bool affine(std::array<double, 16>& m) const override;
  void receive(Publisher&) override { update(); }

  // Recomputes the work area's shape and binds the callables to the shear
  // (Triangular, centred at the current lower corner) or to the identity.
  void update();
  // Whether the last update chose the shear.
  bool sheared() const { return sheared_; }

  WorkAreaNotifier<N>& workArea_;
  plenar::Space space_;
  Matrix identity_;
  LinearMap<N> identityMap_;
  Matrix shear_;
  AffineMap<N> shearMap_;
  Callable forward_;
  Callable inverse_;

private:
  static Matrix identityMatrix();
  static Matrix shearMatrix();
  bool sheared_ = false;
};

extern template class WorkAreaMap<2>;
extern template class WorkAreaMap<3>;
