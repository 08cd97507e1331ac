/*
 * Builds a CLI11 validator that parses the text as a double; an empty result accepts it, any other
 * text is the error.
 */
#include "FiniteNumber.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <string>

namespace plenar {

CLI::Validator finiteNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        if (!CLI::detail::lexical_cast(text, value)) return "Value " + text + " is not a number";
        if (!std::isfinite(value)) return "Value " + text + " is not a finite number";
        return {};
      },
      "", "finite number");
}

}  // namespace plenar
