#pragma once
// A text placed at a point of a space.
#include "ColorState.h"
#include "GeomObj.h"

#include <doral/Graphics.h>

#include <string>
#include <vector>

namespace plenar {

class ActualText : public ActualGeomObj {
public:
  ActualText(const Space& space, std::string text, unsigned size, Graphics::TextPosition position);
  // Reads the rest of a "#Text" record. Keeps the defaults (empty text, the
  // default text size, "Center", origin 0) unless the stream is good
  // afterwards; a position number outside 0 to 8 or a size that is not an
  // unsigned 32-bit number makes the stream bad.
  ActualText(const Space& space, std::istream& is);

  std::shared_ptr<ActualGeomObj> image(const Map& map) const override;
  void draw(Prims& prims) const override;
  std::optional<double> distance(const std::vector<double>& point, const Map& map) const override;
  void find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) override;
  void obscure() override { colors_.obscure(); }
  void reveal() override { colors_.reveal(); }
  void print(std::ostream& os) const override;
  std::string name() const override { return "Text"; }

  ColorState& colors() { return colors_; }
  const ColorState& colors() const { return colors_; }
  std::string& text() { return text_; }
  const std::string& text() const { return text_; }
  unsigned textsize() const { return size_; }
  Graphics::TextPosition text_position() const { return position_; }
  std::vector<double>& origin() { return origin_; }
  const std::vector<double>& origin() const { return origin_; }

private:
  ColorState colors_;
  std::string text_;
  std::uint32_t size_;
  Graphics::TextPosition position_;
  std::vector<double> origin_;
};

class Text : public GeomObj {
public:
  Text(const Space& space, const std::string& text, unsigned size, Graphics::TextPosition position);
  Text(const Space& space, std::istream& is);
  Text(const Map& map, const Text& t);

  // The size of a text that is given none: the toolkit's default text size
  // (the "--text" option's size times the scaling factor, set at start-up and
  // whenever the factor is set), read at each call so that it follows every
  // change; computations take it here and need no header of the toolkit.
  static unsigned defaultSize();

  std::string text() const { return actual_text()->text(); }
  unsigned textsize() const { return actual_text()->textsize(); }
  Graphics::TextPosition text_position() const { return actual_text()->text_position(); }
  Color color() const { return actual_text()->colors().color; }
  // The colour for changing (copy on write; marks the colour as set).
  Color& color();
  // Coordinate i of the origin for changing (copy on write);
  // std::out_of_range "range violation" when i is not below the dimension.
  double& origin(std::size_t i);
  double origin(std::size_t i) const;

  ActualText* actual_text() { return body<ActualText>(); }
  const ActualText* actual_text() const { return body<ActualText>(); }
  void make_copy() { own<ActualText>(); }
};

}  // namespace plenar
