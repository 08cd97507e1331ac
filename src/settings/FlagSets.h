#pragma once
// Small sets of display and option flags, edited as settings: the axes-label
// switches of the plot-space groups, the attributes drawn with a curve, the
// speeds shown in the state-versus-speed plots and the admissibility criteria
// applied to wave curves.
//
// Flag i is bit i of the set. All flags start set. The text form, in settings
// lines and in JSON, is one character "0" or "1" per flag, the highest flag
// first, as the standard bit-set text.

#include <bitset>
#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

template <std::size_t N>
class FlagSet {
public:
  static constexpr std::size_t size() { return N; }

  // Every flag set.
  FlagSet() : bits_(std::string(N, '1')) {}
  explicit FlagSet(std::bitset<N> bits) : bits_(bits) {}
  // From the text form; a character other than "0" or "1" among the first N
  // raises std::invalid_argument, characters after the first N are ignored.
  explicit FlagSet(std::string const& text) : bits_(text.substr(0, N)) {}

  bool test(std::size_t i) const { return bits_.test(i); }
  bool operator[](std::size_t i) const { return bits_[i]; }
  typename std::bitset<N>::reference operator[](std::size_t i) { return bits_[i]; }
  void set(std::size_t i, bool on = true) { bits_.set(i, on); }
  std::string to_string() const { return bits_.to_string(); }

  friend bool operator==(FlagSet const&, FlagSet const&) = default;

  std::bitset<N> bits_;
};

template <std::size_t N>
std::ostream& operator<<(std::ostream& os, FlagSet<N> const& f) {
  return os << f.bits_;
}

// Up to N characters "0" or "1"; the first other character stays in the
// stream. No character at all sets failbit and keeps the value.
template <std::size_t N>
std::istream& operator>>(std::istream& is, FlagSet<N>& f) {
  return is >> f.bits_;
}

template <std::size_t N>
void to_json(nlohmann::json& j, FlagSet<N> const& f) {
  j = f.to_string();
}

// The value is only replaced once the whole string has been accepted.
template <std::size_t N>
void from_json(nlohmann::json const& j, FlagSet<N>& f) {
  f = FlagSet<N>(j.get<std::string>());
}

// One flag per group of plot windows, flags named by AxesLabelsToggleGroup.
class AxesLabelsToggles : public FlagSet<6> {
public:
  using FlagSet<6>::FlagSet;
};

// Color, Arrows, Markers, Text, Line.
class CurveAttributes : public FlagSet<5> {
public:
  using FlagSet<5>::FlagSet;
  // The flag positions.
  enum Flag : std::size_t { Color = 0, Arrows = 1, Markers = 2, Text = 3, Line = 4 };
};

// Shock speed, slow and fast characteristic speeds.
class SpeedDisplayChoices : public FlagSet<3> {
public:
  using FlagSet<3>::FlagSet;
};

// Flag 0: the viscous-profile criterion.
class AdmissCriteriaEnabled : public FlagSet<2> {
public:
  using FlagSet<2>::FlagSet;
};
