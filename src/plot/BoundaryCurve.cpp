/*
 * Builds the outline and its sides once, then copies the chosen one into the curve's vertices on
 * request. init() does not touch those vertices, so updateSide() must follow it before the curve
 * is used.
 */
#include "plot/BoundaryCurve.h"

#include <stdexcept>
#include <string>

BoundaryCurve::BoundaryCurve(Boundary<2> const& boundary, BoundarySide const& side)
    : boundary_(boundary), side_(side), outline_(std::make_shared<Points>()) {
  init();
}

void BoundaryCurve::init() {
  DVec2 const& L = boundary_.lower_;
  DVec2 const& U = boundary_.upper_;
  auto const p = [](double x, double y) { return VecMat::makeVector(x, y); };
  if (boundary_.shape_ == Shape::Triangular)
    *outline_ = {p(L[0], L[1]), p(U[0], L[1]), p(L[0], U[1]), p(L[0], L[1])};
  else
    *outline_ = {p(L[0], L[1]), p(U[0], L[1]), p(U[0], U[1]), p(L[0], U[1]), p(L[0], L[1])};
  // The outline repeats its first point at the end, so it has one side fewer than points: 4 points
  // give 3 sides, 5 give 4.
  sides_.resize(outline_->size() - 1);
  for (std::size_t i = 0; i < sides_.size(); ++i)
    sides_[i] = std::make_shared<Points>(Points{(*outline_)[i], (*outline_)[i + 1]});
}

void BoundaryCurve::updateSide() {
  if (side_ == BoundarySide::All) {
    vCurve_ = *outline_;
    return;
  }
  auto const number = static_cast<std::size_t>(side_);
  // Number 4 is the left edge of a rectangle but throws for a triangle.
  if (number < 1 || number > sides_.size())
    throw std::out_of_range("BoundaryCurve::updateSide(): the boundary has no side " + std::to_string(number));
  vCurve_ = *sides_[number - 1];
}
