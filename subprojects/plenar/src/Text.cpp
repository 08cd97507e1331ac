/*
 * Implements a text anchored at one point: reading, mapping, drawing, measuring and printing it.
 * ActualText holds the data; Text is the handle, which reads the body directly but goes through
 * own() before handing out anything that can be changed. print() and the stream constructor have
 * to agree on the order colour, size, position, text, origin.
 */
#include "Text.h"

#include "Map.h"
#include "Nearest.h"
#include "ReadLimits.h"

#include <kestra/GUI.h>
#include <doral/Prims.h>

#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace plenar {

ActualText::ActualText(const Space& space, std::string text, unsigned size, Graphics::TextPosition position)
    : ActualGeomObj(space), text_(std::move(text)), size_(size), position_(position), origin_(space.dim(), 0.0) {}

ActualText::ActualText(const Space& space, std::istream& is)
    : ActualText(space, "", Text::defaultSize(), Graphics::Center) {
  // Everything is read into locals and reaches the members only after the last check, so a record
  // that breaks off leaves the delegated constructor's defaults whole.
  ColorState c;
  // Signed and wide, so that a negative number shows as one: extracted into an unsigned, -1 would
  // wrap to the largest value.
  long long size = 0, position = 0;
  c.read(is);
  is >> size >> position;
  if (!is) return;
  if (size < 0 || size > std::numeric_limits<std::uint32_t>::max() || position < 0 ||
      position > MAX_TEXT_POSITION()) {
    is.setstate(std::ios::badbit);
    return;
  }
  is.get();  // the blank after the position
  std::string text;
  std::getline(is, text);
  std::vector<double> origin = read_coords(is, space.dim());
  if (!is.good()) return;
  colors_ = c;
  size_ = static_cast<std::uint32_t>(size);
  position_ = static_cast<Graphics::TextPosition>(position);
  text_ = std::move(text);
  origin_ = std::move(origin);
}

std::shared_ptr<ActualGeomObj> ActualText::image(const Map& map) const {
  check_domain(map);
  auto img = std::make_shared<ActualText>(map.range(), text_, size_, position_);
  img->colors_ = colors_;
  img->origin_ = map.image_of(origin_);
  return img;
}

void ActualText::draw(Prims& prims) const {
  prims.marker_color(colors_.color);
  prims.stroke(CoordsArray(space().dim(), origin_), text_, size_, position_);
}

std::optional<double> ActualText::distance(const std::vector<double>& point, const Map& map) const {
  // Only the image of the origin counts; the extent of the drawn letters does not.
  return plenar::distance(point, map.image_of(origin_));
}

void ActualText::find_nearest(const std::vector<double>& point, const Map& map, Nearest& nearest) {
  nearest.found = true;
  nearest.distance = *distance(point, map);
}

void ActualText::print(std::ostream& os) const {
  os << "#Text ";
  colors_.write(os);
  // The text comes last on its line because it is read back up to the newline, blanks included.
  os << '\n' << size_ << ' ' << static_cast<int>(position_) << ' ' << text_ << '\n';
  write_coords(os, origin_);
  os << '\n';
}

Text::Text(const Space& space, const std::string& text, unsigned size, Graphics::TextPosition position)
    : GeomObj(std::make_shared<ActualText>(space, text, size, position)) {}

Text::Text(const Space& space, std::istream& is) : GeomObj(std::make_shared<ActualText>(space, is)) {}

Text::Text(const Map& map, const Text& t) : GeomObj(map, t) {}

unsigned Text::defaultSize() { return GUI::default_textsize; }

Color& Text::color() { return own<ActualText>().colors().change(); }

double& Text::origin(std::size_t i) {
  // Checked on the present body, so that a bad index throws before own() makes any copy.
  if (i >= actual_text()->origin().size()) throw std::out_of_range("range violation");
  return own<ActualText>().origin()[i];
}

double Text::origin(std::size_t i) const {
  if (i >= actual_text()->origin().size()) throw std::out_of_range("range violation");
  return actual_text()->origin()[i];
}

}  // namespace plenar
