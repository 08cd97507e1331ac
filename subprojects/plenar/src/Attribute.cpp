#include "Attribute.h"

#include <doral/GraphicsEnumIO.h>

#include <doral/Prims.h>

#include <istream>
#include <ostream>
#include <string>

namespace plenar {

Attribute::Attribute(Graphics::LineStyle style) : lineStyle_(style), kind_(Style) {}

Attribute::Attribute(Graphics::LineWidth width) : lineWidth_(width), kind_(Width) {}

Attribute::Attribute(std::istream& is) {
  std::string word;
  is >> word;
  if (word == "#" + EnumIO<Graphics::LineStyle>::description()) {
    kind_ = Style;
    ::operator>>(is, lineStyle_);
  } else if (word == "#" + EnumIO<Graphics::LineWidth>::description()) {
    kind_ = Width;
    ::operator>>(is, lineWidth_);
  }
}

void Attribute::apply(const GeomObj&, Prims& prims) const {
  if (kind_ == Style) prims.line_style(lineStyle_);
  if (kind_ == Width) prims.line_width(lineWidth_);
}

void Attribute::print(std::ostream& os) const {
  // The enumeration text forms live in the global namespace; they are named
  // explicitly so that the value is never written as a bare number.
  if (kind_ == Style) {
    os << '#' << EnumIO<Graphics::LineStyle>::description() << ' ';
    ::operator<<(os, lineStyle_);
  } else if (kind_ == Width) {
    os << '#' << EnumIO<Graphics::LineWidth>::description() << ' ';
    ::operator<<(os, lineWidth_);
  }
}

}  // namespace plenar
