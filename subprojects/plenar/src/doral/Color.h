#pragma once
// An RGBA colour of four single-precision floats, its named constants and
// its text form: "c r g b" (alpha is not written), or when read also a
// letter code ("R", "G", "B", "C", "M", "Y", "BG", "FG", ...) optionally
// followed directly by a dimming factor ("R0.5").
#include <iosfwd>

namespace plenar {

class Color {
public:
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  // All four components multiplied by the factor.
  static Color dimmed(Color color, float factor);
  // Per component (1 - t) from + t to.
  static Color interpolated(Color from, Color to, float t);

  bool operator==(const Color&) const = default;

  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  static const Color& WHITE;
  static const Color& SILVER;
  static const Color& GRAY;
  static const Color& DIMGRAY;
  static const Color& DARKGRAY;
  static const Color& BLACK;
  static const Color& SANDYBROWN;
  static const Color& SADDLEBROWN;
  static const Color& PERU;
  static const Color& CHOCOLATE;
  static const Color& BROWN;
  static const Color& TOMATO;
  static const Color& ORANGERED;
  static const Color& ORANGE;
  static const Color& DARKORANGE;
  static const Color& CORAL;
  static const Color& PALEGOLDENROD;
  static const Color& KHAKI;
  static const Color& GOLDEN;
  static const Color& DARKKHAKI;
  static const Color& VIOLET;
  static const Color& MEDIUMORCHID;
  static const Color& DARKVIOLET;
  static const Color& DARKMAGENTA;
  static const Color& TURQUOISE;
  static const Color& TEAL;
  static const Color& DARKCYAN;
  static const Color& AQUAMARINE;
  static const Color& STEELBLUE;
  static const Color& SLATEBLUE;
  static const Color& ROYALBLUE;
  static const Color& MEDIUMSLATEBLUE;
  static const Color& MEDIUMBLUE;
  static const Color& DODGERBLUE;
  static const Color& DEEPSKYBLUE;
  static const Color& DARKBLUE;
  static const Color& CORNFLOWERBLUE;
  static const Color& SEAGREEN;
  static const Color& PALEGREEN;
  static const Color& OLIVE;
  static const Color& MEDIUMSEAGREEN;
  static const Color& LIMEGREEN;
  static const Color& LIME;
  static const Color& LIGHTGREEN;
  static const Color& FORESTGREEN;
  static const Color& DARKGREEN;
  static const Color& SALMON;
  static const Color& MAROON;
  static const Color& LIGHTSALMON;
  static const Color& LIGHTCORAL;
  static const Color& INDIANRED;
  static const Color& FIREBRICK;
  static const Color& DARKSALMON;
  static const Color& DARKRED;
  static const Color& CRIMSON;
  static const Color& YELLOW;
  static const Color& MAGENTA;
  static const Color& CYAN;
  static const Color& BLUE;
  static const Color& GREEN;
  static const Color& RED;
  static const Color& FOREGROUND;
  static const Color& BACKGROUND;
};

std::ostream& operator<<(std::ostream& os, const Color& color);
std::istream& operator>>(std::istream& is, Color& color);

}  // namespace plenar
