#pragma once
// Writes the JSON text of polylines of classified points exactly as the JSON
// library's compact dump writes the tree that to_json builds, without
// building that tree: a locus or a wave curve has thousands of points, and
// a tree of JSON nodes per point costs many times the text. The small
// members go through the library (dumped); the points are written here, in
// the key order of the library's objects ("coords", "shockSpeed", "signs",
// "viscSignsType") and with its number form (jsonNumber: the library's
// digits and layout, "null" for what is not finite). A point is a
// ClassPoint<N> (a ClassShockPoint<2> is a ClassPoint<4>) and writes its N
// coordinates.
//
// The text is written once, in place, into storage that the lines' room
// bounds (room() counts each point's fixed text and the longest text of
// each number) and that is then cut to the text's size (SizedText::written).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "helia/JSONNumber.h"
#include "numerics/conslaw/ClassPoint.h"
#include "settings/EnumIO.h"

class LocusJSONWriter {
public:
  LocusJSONWriter() : typeTexts_(typeTexts()) {}

  template <class T>
  static std::string dumped(T const& v) {
    return nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  // A JSON string: text that needs no escape as it is, other text as the
  // library escapes it.
  static std::string text(std::string const& s) { return needsEscape(s) ? dumped(s) : '"' + s + '"'; }

  // The most chars that line(at, l) writes.
  template <class P>
  std::size_t room(std::list<P> const& l) {
    std::size_t n = 2 + (l.empty() ? 0 : l.size() - 1);
    for (auto const& p : l) n += pointRoom(p);
    return n;
  }
  template <class P>
  char* line(char* at, std::list<P> const& l) {
    *at++ = '[';
    bool first = true;
    for (auto const& p : l) {
      if (!first) *at++ = ',';
      first = false;
      at = point(at, p);
    }
    *at++ = ']';
    return at;
  }
  static char* put(char* at, std::string_view s) {
    std::memcpy(at, s.data(), s.size());
    return at + s.size();
  }

  // jsonNumber writes at most 24 chars ("-1.2345678901234567e+308") and may
  // use 32 from where it starts as scratch.
  static constexpr std::size_t numberRoom = 24;
  static constexpr std::size_t numberScratch = 32;

private:
  static constexpr std::string_view coordsKey = "{\"coords\":{\"data_\":[";
  static constexpr std::string_view speedKey = "]},\"shockSpeed\":";
  static constexpr std::string_view signsKey = ",\"signs\":";
  static constexpr std::string_view typeKey = ",\"viscSignsType\":";

  static bool needsEscape(std::string const& s) {
    for (char c : s)
      if (c < 0x20 || c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x7f) return true;
    return false;
  }
  static char* number(char* at, double x) {
    if (!std::isfinite(x)) return put(at, "null");
    return jsonNumber(at, x);
  }
  template <std::size_t N>
  std::size_t pointRoom(ClassPoint<N> const& p) {
    std::size_t const signs = needsEscape(p.signs_) ? dumped(p.signs_).size() : p.signs_.size() + 2;
    return coordsKey.size() + (N - 1) + speedKey.size() + signsKey.size() + typeKey.size() + 1 +
           (N + 1) * numberRoom + signs + signsType(p.viscSignsType_).size();
  }
  template <std::size_t N>
  char* point(char* at, ClassPoint<N> const& p) {
    at = put(at, coordsKey);
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) *at++ = ',';
      at = number(at, p.coords_[i]);
    }
    at = put(at, speedKey);
    at = number(at, p.shockSpeed_);
    at = put(at, signsKey);
    if (needsEscape(p.signs_)) {
      at = put(at, dumped(p.signs_));
    } else {
      *at++ = '"';
      at = put(at, p.signs_);
      *at++ = '"';
    }
    at = put(at, typeKey);
    at = put(at, signsType(p.viscSignsType_));
    *at++ = '}';
    return at;
  }

  // The JSON of each classification type, made once per thread; a writer
  // finds the thread's table once, not at every point.
  using TypeTexts = std::array<std::string, 256>;
  static TypeTexts& typeTexts() {
    static thread_local TypeTexts known;
    return known;
  }
  std::string const& signsType(ViscSignsType t) {
    auto const k = static_cast<std::size_t>(t);
    if (k >= typeTexts_.size()) {
      other_ = dumped(t);
      return other_;
    }
    if (typeTexts_[k].empty()) typeTexts_[k] = dumped(t);
    return typeTexts_[k];
  }
  TypeTexts& typeTexts_;
  std::string other_;
};
