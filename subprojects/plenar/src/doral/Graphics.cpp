#include "Graphics.h"

#include <kestra/FiniteNumber.h>
#include <kestra/GUI.h>

#include <CLI/CLI.hpp>

#include <map>
#include <memory>
#include <string>

namespace plenar {

// Each value lives on the heap, owned by a function-local static, from its
// first use to the end of the process, and is handed out by reference so
// that options and settings can write it.
Graphics::LineStyle& Graphics::default_linestyle() {
  static const auto value = std::make_unique<LineStyle>(Solid);
  return *value;
}

Graphics::LineWidth& Graphics::default_linewidth() {
  static const auto value = std::make_unique<LineWidth>(Thin);
  return *value;
}

double& Graphics::default_stipple_factor() {
  static const auto value = std::make_unique<double>(1.0);
  return *value;
}

double& Graphics::home_angle_x() {
  static const auto value = std::make_unique<double>(0.2617993877991494);  // pi/12
  return *value;
}

double& Graphics::home_angle_y() {
  static const auto value = std::make_unique<double>(-0.39269908169872414);  // -pi/8
  return *value;
}

void Graphics::options(CLI::App& app) {
  default_linewidth() = Medium;
  app.add_option_function<std::string>(
      "--line-width,--linewidth",
      [](const std::string& word) {
        static const std::map<std::string, LineWidth> widths{{"thin", Thin},   {"t", Thin},  {"normal", Medium},
                                                             {"n", Medium},    {"fat", Thick}, {"f", Thick}};
        auto it = widths.find(word);
        default_linewidth() = it == widths.end() ? Thin : it->second;
      },
      "Line width:\n\tt|thin\n\tn|normal [default]\n\tf|fat");
  default_stipple_factor() = 3;
  // The current value is the default that a printed configuration holds.
  app.add_option("--stipple", default_stipple_factor(), "Stipple (spacing of dashes) [default: 1.].")
      ->capture_default_str()
      ->check(finiteNumber());
}

bool initGraphics(const char* title) {
  initGUI(title);
  return true;
}

}  // namespace plenar
