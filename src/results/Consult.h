#pragma once
// A result that answers a question about a picked point: it draws a short
// line from the picked point towards a second point and writes its answer,
// the picture that info() gives, next to the second point.

#include <string>

#include "doral/Graphics.h"
#include "numerics/basics/FixedVector.h"
#include "results/Result.h"

class Consult : public Result {
public:
  void make() override;
  // Moves the current state to the picked point, whatever keep says;
  // nothing is stored in the tables.
  void store(bool keep) override;
  // An empty scene when info() has no answer for the space; otherwise the
  // segment from 10 % to 90 % of the way from the picked point to the ending
  // point, then the answer.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  virtual plenar::GeomObj info(plenar::Space const& space) const = 0;

  // On the far side of the ending point, away from the picked point: left or
  // right when the horizontal offset is strictly the larger, else below or
  // above.
  plenar::Graphics::TextPosition bestTextPosition() const;

  VecMat::FixedVector<double, 2> startingPoint_;
  VecMat::FixedVector<double, 2> endingPoint_;
};

// The consult whose answer is a label text, owned elsewhere (its current
// value is shown at each drawing).
class Labeler : public Consult {
public:
  explicit Labeler(std::string const& text) : text_(text) {}
  void store(bool keep) override;
  std::string const& name() const override;
  plenar::GeomObj info(plenar::Space const& space) const override;

private:
  std::string const& text_;
};
