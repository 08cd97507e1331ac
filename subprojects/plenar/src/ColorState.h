#pragma once
// The colour of a drawable object together with what hiding it needs: the
// colour to put back when it is shown again and whether the colour was set
// since it was last hidden.
#include <doral/Color.h>

#include <iosfwd>

namespace plenar {

struct ColorState {
  Color color = Color::FOREGROUND;
  Color saved = Color::FOREGROUND;
  bool changed = false;

  // The colour for changing: marks it as set.
  Color& change() {
    changed = true;
    return color;
  }
  // Hides: a colour set since the last hide becomes the one to restore.
  void obscure() {
    if (changed) {
      changed = false;
      saved = color;
    }
    color = Color::BACKGROUND;
  }
  void reveal() { color = saved; }

  // The text form in a record: the colour pair, a blank and the flag.
  void write(std::ostream& os) const;
  std::istream& read(std::istream& is);
};

// The text forms of the scene records: a colour pair ("c r g b c r g b") and
// a flag ("true" or "false").
void write_color_pair(std::ostream& os, const Color& color, const Color& saved);
void write_flag(std::ostream& os, bool flag);
std::istream& read_flag(std::istream& is, bool& flag);

}  // namespace plenar
