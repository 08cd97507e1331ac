#pragma once
// A list of colours, all white when built.
#include "Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plenar {

class ColorArray {
public:
  explicit ColorArray(std::size_t n) : n_(n), colors_(n) {}

  std::uint64_t n_colors() const { return n_; }
  std::span<const Color> colors() const { return colors_; }
  std::span<Color> colors() { return colors_; }
  Color operator[](std::size_t i) const { return colors_[i]; }
  Color& operator[](std::size_t i) { return colors_[i]; }
  // Throws std::out_of_range for an index at or beyond the count.
  void set(std::size_t i, const Color& color);

private:
  std::uint64_t n_;
  std::vector<Color> colors_;
};

}  // namespace plenar
