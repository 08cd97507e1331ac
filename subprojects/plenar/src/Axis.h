#pragma once
// An axis: a line from corner inf to corner sup with evenly spaced labels
// that show the values of one coordinate (the projection index) between
// value start and value end. The value corners follow the corners unless an
// image under a map moved the corners alone, so that a scaled picture still
// shows the unscaled values.
#include "ColorState.h"
#include "GeomObj.h"
#include "Text.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plenar {

class ActualAxis : public ActualGeomObj {
public:
  // The defaults: from 0 to 1 in every coordinate, 4 scale numbers of the
  // default text size below the line, showing coordinate 0.
  explicit ActualAxis(const Space& space);
  // Reads the rest of an "#Axis" record and updates. A text position outside
  // 0 to 8, a projection index not below the dimension, a negative number
  // of scale numbers or one above MAX_SCALE_NUMBERS() makes the stream bad
  // and leaves the defaults.
  ActualAxis(const Space& space, std::istream& is);
  // Every field but the labels, which are made afresh; then updated.
  ActualAxis(const ActualAxis& other);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  void obscure() override { colors.obscure(); }
  void reveal() override { colors.reveal(); }
  // Updates first when needed, so that the record holds current corners.
  void print(std::ostream& os) const override;
  std::string name() const override { return "Axis"; }

  // Copies the corners into the value corners when asked to, remakes the
  // labels when they are out of date and fills the line array. Throws
  // std::logic_error "inappropriate dimension" outside 2 and 3 dimensions,
  // and std::out_of_range when the projection index is not below the number
  // of value coordinates.
  void update();
  bool needs_update() const { return needsUpdate; }

  ColorState colors;
  std::vector<double> cornerInf, cornerSup, valueStart, valueEnd, labelShift;
  bool valueCorners = true;
  bool hasScaleNumbers = true;
  std::uint32_t scaleNumbersSize;
  std::uint64_t nScaleNumbers = 4;
  Graphics::TextPosition textPosition = Graphics::Below;
  std::uint64_t projectionIndex = 0;
  bool labelsOutOfDate = true;
  bool needsUpdate = true;

  const std::vector<Text>& labels() const { return labels_; }

  // The text of a label showing a value: "%f" without its trailing zeros,
  // cut to five characters.
  static std::string label_text(double value);

private:
  void setLabels();
  void update_if_needed() const;

  std::vector<Text> labels_;
  std::array<double, 4> line2_{};
  std::array<double, 6> line3_{};
};

class Axis : public GeomObj {
public:
  explicit Axis(const Space& space);
  Axis(const Space& space, std::istream& is);
  Axis(const Map& map, const Axis& a);

  // Each accessor copies on write and returns its field for changing. The
  // colour marks itself as set; the corners make the value corners follow
  // them; the others make the labels out of date. Every one but the colour
  // makes the axis need an update.
  Color& color();
  std::vector<double>& corner_inf();
  std::vector<double>& corner_sup();
  std::vector<double>& label_shift();
  bool& hasScaleNumbers();
  std::uint32_t& scaleNumbersSize();
  std::uint64_t& nScaleNumbers();
  Graphics::TextPosition& textPosition();
  std::uint64_t& projectionIndex();

  ActualAxis* actual_axis() { return body<ActualAxis>(); }
  const ActualAxis* actual_axis() const { return body<ActualAxis>(); }
  void make_copy() { own<ActualAxis>(); }

private:
  ActualAxis& relabel();
};

}  // namespace plenar
