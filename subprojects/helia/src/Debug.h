#pragma once
// Named debug channels, switched on and off at run time.
//
// A channel has a name, which may contain blanks ("swap buffers"), and an
// argument text ("DetectPoint" reads two numbers from it). Input lines that
// switch channels have the form
//
//     % <name>[: <arguments>]      switch the channel on, with its arguments
//     $ <name>                     switch it off
//
// and, as a short form for numeric arguments, "% DetectPoint 0.1 0.2": when a
// line has no ":", the name ends before the first word that starts a number.
// `printAddLine` always writes the ":" form, so every line it writes reads
// back through `parseDebugLine` to the same name and arguments. A name never
// contains ":".
//
// `debugging` may be called from any thread (OpenMP workers included); the
// channels are changed from the main thread.

#include <iosfwd>
#include <string>
#include <vector>

class Debug {
public:
  // Start-up. Takes no command-line word (the program's option parser owns
  // them all): with `fromEnvironment` the channels named in the environment
  // variable ZUL_DEBUG are switched on, given as channel texts (the part of a
  // "%" line after the blank) separated by ";".
  static void init(int argc, char** argv, bool fromEnvironment);

  static bool debugging(std::string const& channel);
  static bool debugging(char const* channel);
  // Whether any channel is on.
  static bool anyOn();
  // The channel's argument text (empty when it has none or is off).
  static std::string args(std::string const& channel);

  // Switches a channel on (with arguments) or off.
  static void add(std::string const& channel, std::string const& args = "");
  static void remove(std::string const& channel);
  static void clear();
  // The channels that are on, in alphabetical order.
  static std::vector<std::string> channels();

  // Acts on a "%" or "$" line and returns the channel's name; any other line
  // is left alone and gives the empty text.
  static std::string parseDebugLine(std::string const& line);
  // Splits "<name>[: <arguments>]" (or the numeric short form) into name and
  // arguments, both without surrounding blanks.
  static void splitChannelText(std::string const& text, std::string& name, std::string& args);

  // Reads every line of a seekable stream and acts on its "%" and "$" lines,
  // then puts the stream back where it was, with its state cleared. A stream
  // that cannot be repositioned is not read.
  static void readAllDebugNames(std::istream& is);

  // The "%" line of every channel that is on.
  static void printLineList(std::ostream& os);
  static void printAddLine(std::ostream& os, std::string const& channel, std::string const& args = "");
  static void printRemoveLine(std::ostream& os, std::string const& channel);

  static std::string const& programName();
};
