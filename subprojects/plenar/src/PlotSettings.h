#pragma once
// The settings panel of a plot: one text field per coordinate in which the
// user types the data range as "lower upper", and a message field that
// tells why a typed range was refused.
#include "PlotScalingMaps.h"

#include <kestra/MessageWidget.h>
#include <kestra/Settings.h>
#include <kestra/TextWidget.h>

#include <memory>
#include <string>
#include <vector>

namespace plenar {

// Reads "lower upper" into lo and hi. A number that cannot be read becomes
// 0 and the numbers after it keep their values. Returns whether the result
// is a usable range: lower below upper (which also rules out NaN).
bool read_range(const std::string& text, double& lo, double& hi);
// The two bounds in the default stream format, separated by a blank.
std::string range_text(double lo, double hi);

template <class Plot, class Bounds>
class PlotSettings : public Settings {
public:
  // The field of one coordinate of the range. Enter applies its text to its
  // coordinate; a range whose lower bound is not below its upper bound is
  // refused with a message and the old range stays.
  class RangeTextWidget : public TextWidget {
  public:
    RangeTextWidget(PlotSettings& settings, WidgetGroup& group, std::size_t coordinate, unsigned ncols,
                    unsigned nlines, std::string label);
    void proc(const std::string& text) override;
    // Reads the field's text into the coordinate of r; false (and the
    // refusal shown) when the range read is unusable.
    bool read_into(Bounds& r);
    std::size_t coordinate() const { return coordinate_; }

  private:
    PlotSettings& settings_;
    std::size_t coordinate_;
  };

  // labels: one per coordinate of the range.
  PlotSettings(WidgetGroup& group, Plot& plot, const std::vector<std::string>& labels, unsigned ncols,
               unsigned nlines);
  // Every field's text into a copy of the plot's range, then the plot's
  // set_range with it and a redraw; nothing changes when a field is refused.
  void apply() override;
  // The fields show the plot's range; the message is emptied.
  void reset() override;

  RangeTextWidget& field(std::size_t i) { return *fields_.at(i); }
  const MessageWidget& message() const { return *message_; }

private:
  void refuse(std::size_t coordinate);

  Plot& plot_;
  std::vector<std::unique_ptr<RangeTextWidget>> fields_;
  std::unique_ptr<MessageWidget> message_;
};

// Holds the settings of a plot's panel, which live as long as the plot.
template <class Plot, class Bounds>
struct PlotPanelWidgets {
  PlotPanelWidgets(WidgetGroup& group, Plot& plot, const std::vector<std::string>& labels, unsigned ncols,
                   unsigned nlines)
      : settings(group, plot, labels, ncols, nlines) {}
  PlotSettings<Plot, Bounds> settings;
};

}  // namespace plenar
