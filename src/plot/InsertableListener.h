#pragma once
// The mouse listener that a listener command arms in a view: it carries the
// name of the arming command line and the automatic saving of results.
//
// A plain InsertableListener reacts to no event ("Reset Listener" arms one to
// leave a view without a reacting listener). Every listener echoes its kept
// clicks as continuation lines of the line that armed it (lines starting
// with "-"); read back, a continuation line joins the last line before it
// that is not one. So before an echo the listener writes its arming line
// again whenever any other line has been written to standard output since
// its own last line.
#include <cstdint>
#include <string>

#include "doral/GuiListener2d.h"

class InsertableListener : public plenar::GuiListener2d {
public:
  InsertableListener() = default;
  InsertableListener(InsertableListener const&) = delete;
  InsertableListener& operator=(InsertableListener const&) = delete;
  ~InsertableListener() override = default;

  // The process-wide automatic-saving flag (false at first); the setting
  // "Listener Automatic Saving" watches it.
  static bool& insertionIsOn();

  // The name becomes part of command lines and of file names: every "/" is
  // replaced by "_" and every run of dots shortened to one, so that no name
  // reaches outside the folder it is saved in. Blanks, "." and "-" stay.
  static std::string safeName(std::string const& name);
  void setName(std::string const& name) { name_ = safeName(name); }
  std::string const& name() const { return name_; }

  // Records the command line that armed the listener, written last.
  void armedBy(std::string const& line);
  // Writes one echo text (continuation lines, newline included) to standard
  // output, after the arming line again when another line came in between.
  void writeEcho(std::string const& text) const;

  // With automatic saving on and a name that is not blank: runs
  // "Save " + name + " to file: " + the stripped name.
  void performInsertionIfNeeded();

protected:
  std::string name_;
  std::string armingLine_;
  mutable std::uint64_t lastLine_ = 0;
};
