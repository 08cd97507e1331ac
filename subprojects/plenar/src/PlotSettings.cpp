/*
 * Carries a plot's data range between the plot and its text fields. Typed text is parsed into a
 * copy of the plot's range, and the plot takes that copy and redraws only once it has passed the
 * check. A refusal reloads the fields from the plot before the message appears.
 */
#include "PlotSettings.h"

#include "Plot2d.h"
#include "Plot3d.h"

#include <sstream>

namespace plenar {

bool read_range(const std::string& text, double& lo, double& hi) {
  // A failed extraction stores 0 and stops every later one.
  std::istringstream is(text);
  is >> lo >> hi;
  // The caller's old bounds take part: "5" over 0 and 10 gives 5 and 10 and passes, while "5 x"
  // gives 5 and 0 and fails.
  return lo < hi;
}

std::string range_text(double lo, double hi) {
  std::ostringstream os;
  // Six significant digits by default, so 0.12345678 shows as 0.123457.
  os << lo << ' ' << hi;
  return os.str();
}

namespace {
const char* const coordinate_names[] = {"X", "Y", "Z"};
}

template <class Plot, class Bounds>
PlotSettings<Plot, Bounds>::RangeTextWidget::RangeTextWidget(PlotSettings& settings, WidgetGroup& group,
                                                             std::size_t coordinate, unsigned ncols,
                                                             unsigned nlines, std::string label)
    : TextWidget(group, std::move(label), ncols, nlines, true), settings_(settings), coordinate_(coordinate) {}

template <class Plot, class Bounds>
bool PlotSettings<Plot, Bounds>::RangeTextWidget::read_into(Bounds& r) {
  const std::string text = value();
  // r may already hold the unusable bounds when this fails, so callers pass a copy and drop it.
  if (read_range(text, lower(r, coordinate_), upper(r, coordinate_))) return true;
  settings_.refuse(coordinate_);
  return false;
}

template <class Plot, class Bounds>
void PlotSettings<Plot, Bounds>::RangeTextWidget::proc(const std::string& text) {
  // Starting from the plot's range keeps the other coordinates; text waiting in their fields is
  // not read.
  Bounds r = settings_.plot_.get_range();
  if (!read_range(text, lower(r, coordinate_), upper(r, coordinate_))) {
    settings_.refuse(coordinate_);
    return;
  }
  settings_.plot_.set_range(r);
  settings_.plot_.render();
}

template <class Plot, class Bounds>
PlotSettings<Plot, Bounds>::PlotSettings(WidgetGroup& group, Plot& plot, const std::vector<std::string>& labels,
                                         unsigned ncols, unsigned nlines)
    : plot_(plot) {
  constexpr std::size_t n = dimension(Bounds{});
  for (std::size_t i = 0; i < n; ++i)
    fields_.push_back(std::make_unique<RangeTextWidget>(*this, group, i, ncols, nlines,
                                                        i < labels.size() ? labels[i] : std::string()));
  // Sized by its message, empty until a range is refused: a fixed width
  // would widen the small plot windows beyond their place in the layout.
  message_ = std::make_unique<MessageWidget>(group, "", std::string());
  // Comes last because reset() writes to the fields and to message_.
  reset();
}

template <class Plot, class Bounds>
void PlotSettings<Plot, Bounds>::apply() {
  Bounds r = plot_.get_range();
  // The first refusal ends the loop, and by then refuse() has put the plot's range back into all
  // the fields.
  for (auto& field : fields_)
    if (!field->read_into(r)) return;
  plot_.set_range(r);
  plot_.render();
}

template <class Plot, class Bounds>
void PlotSettings<Plot, Bounds>::reset() {
  const Bounds r = plot_.get_range();
  for (auto& field : fields_) field->value(range_text(lower(r, field->coordinate()), upper(r, field->coordinate())));
  message_->value("");
}

template <class Plot, class Bounds>
void PlotSettings<Plot, Bounds>::refuse(std::size_t coordinate) {
  // The order matters: reset() empties the message field.
  reset();
  message_->display_message(std::string(coordinate_names[coordinate]) + " range: need lower < upper");
}

// The member templates are defined in this source file, so another plot type needs its own line
// here.
template class PlotSettings<Plot2d, Bounds2d>;
template class PlotSettings<Plot3d, Bounds3d>;

}  // namespace plenar
