#pragma once
// The axes of a space: one axis per coordinate, laid out from the corners of
// the box they span, each on the lower corner in every other coordinate.
#include "Axis.h"
#include "ColorState.h"

#include <vector>

namespace plenar {

class ActualAxes : public ActualGeomObj {
public:
  // Both corners at the origin, 4 scale numbers of the default text size,
  // one default axis per coordinate.
  explicit ActualAxes(const Space& space);
  // Reads the rest of an "#Axes" record with its axis records, then lays the
  // axes out again from the axes' own fields. A word other than "#Axis"
  // where an axis record belongs, a negative number of scale numbers or one
  // above MAX_SCALE_NUMBERS() makes the stream bad and leaves the defaults.
  ActualAxes(const Space& space, std::istream& is);
  // Brings the source up to date first; shares the axis bodies.
  ActualAxes(const ActualAxes& other);

  // One axis per dimension of the range, each the image of the source's
  // axis of that index; std::out_of_range when the range has more dimensions
  // than there are axes.
  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  void obscure() override;
  void reveal() override;
  // The axis records as they stand (no update first).
  void print(std::ostream& os) const override;
  std::string name() const override { return "Axes"; }

  // Lays each axis out from the axes' corners and settings.
  void update();
  bool needs_update() const { return needsUpdate; }
  const std::vector<Axis>& axes() const { return axes_; }

  ColorState colors;
  std::vector<double> cornerInf, cornerSup;
  bool hasScaleNumbers = true;
  std::uint32_t scaleNumbersSize;
  std::uint64_t nScaleNumbers = 4;
  bool needsUpdate = true;

private:
  void update_if_needed() const;

  std::vector<Axis> axes_;
};

class Axes : public GeomObj {
public:
  explicit Axes(const Space& space);
  Axes(const Space& space, std::istream& is);
  Axes(const Map& map, const Axes& a);

  // Coordinate i of a corner for changing (copy on write; the axes need an
  // update); std::out_of_range "range violation" when i is not below the
  // dimension.
  double& corner_inf(std::size_t i);
  double& corner_sup(std::size_t i);
  // The text size of the scale numbers for changing (copy on write).
  std::uint32_t& scaleNumbersSize();

  ActualAxes* actual_axes() { return body<ActualAxes>(); }
  const ActualAxes* actual_axes() const { return body<ActualAxes>(); }
  void make_copy() { own<ActualAxes>(); }
};

}  // namespace plenar
