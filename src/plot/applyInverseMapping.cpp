/*
 * Inverts one point through separate input and output arrays; a std::exception from the map ends
 * here as a warning and does not reach the caller.
 */
#include "plot/applyInverseMapping.h"
#include "helia/ExceptionText.h"

#include <array>
#include <exception>
#include <iostream>
#include <typeinfo>
#include "helia/ErrorLines.h"

void applyInverseMapping(plenar::Map const& map, double& x, double& y) {
  std::array<double, 2> const in{x, y};
  std::array<double, 2> out{0.0, 0.0};
  try {
    map.apply_inverse(in, out);
  } catch (std::exception const& e) {
    ErrorLines::warning(describe(e), '\n');
  }
  x = out[0];
  y = out[1];
}
