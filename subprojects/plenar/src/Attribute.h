#pragma once
// A drawing attribute of one object: a line style or a line width that is
// set on the drawing target just before the object is drawn.
#include <doral/Graphics.h>

#include <iosfwd>

namespace plenar {

class GeomObj;
class Prims;

class Attribute {
public:
  enum Kind : unsigned { None = 0, Style = 1, Width = 2 };

  Attribute(Graphics::LineStyle style);
  Attribute(Graphics::LineWidth width);
  // Reads one attribute: "#LineStyle" and a style name (or number),
  // "#LineWidth" and a width name; any other word gives an attribute of
  // kind none and nothing more is read.
  explicit Attribute(std::istream& is);
  Attribute(const Attribute&) = default;
  Attribute& operator=(const Attribute&) = default;
  virtual ~Attribute() = default;

  void apply(const GeomObj& obj, Prims& prims) const;
  // "#LineStyle name" or "#LineWidth name"; nothing for kind none.
  void print(std::ostream& os) const;

  Graphics::LineStyle line_style() const { return lineStyle_; }
  Graphics::LineWidth line_width() const { return lineWidth_; }
  unsigned kind() const { return kind_; }

  bool operator==(const Attribute&) const = default;

private:
  Graphics::LineStyle lineStyle_ = Graphics::Solid;
  Graphics::LineWidth lineWidth_ = Graphics::Medium;
  unsigned kind_ = None;
};

}  // namespace plenar
