/*
 * Keeps the process-wide table of debug channels that are on, each with an argument text, and
 * answers queries about it. Channels come from an environment list, from "%" and "$" lines or from
 * direct calls; both text forms pass through one splitter that separates name from arguments. A
 * shared mutex lets look-ups run together and makes changes exclusive. An atomic copy of the
 * table's size, updated under that lock, lets queries return early when nothing is on.
 */
#include "Debug.h"

#include "StringUtilities.h"

#include <atomic>
#include <cctype>
#include <iostream>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include "ErrorLines.h"

namespace {

// Number of channels on: lets `debugging` answer without a lock, and
// without reaching the table, in the usual case of no channel at all, which
// matters inside grid loops and at every step of an orbit. Constant
// initialised, so it is zero before any constructor runs.
constinit std::atomic<std::size_t> channelCount{0};

// The mutex guards `on` alone. `program` is written by init and read without a lock, so init has
// to run before other threads ask for the name.
struct Channels {
  std::shared_mutex mutex;
  std::map<std::string, std::string, std::less<>> on;  // name -> arguments
  std::string program;
};

// Constructed at first use, so static constructors in other units can already reach the table.
Channels& channelTable() {
  static Channels c;
  return c;
}

// True for a word that starts a number: a digit, or a sign or point
// followed by a digit or point.
bool startsNumber(std::string const& word) {
  if (word.empty()) return false;
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (digit(word[0])) return true;
  if (word[0] == '.') return word.size() > 1 && digit(word[1]);
  // "-5" and "-.5" start a number; "-v" does not and stays part of a name.
  if (word[0] == '+' || word[0] == '-')
    return word.size() > 1 && (digit(word[1]) || word[1] == '.');
  return false;
}

}  // namespace

void Debug::init(int argc, char** argv, bool fromEnvironment) {
  if (argc > 0 && argv && argv[0]) channelTable().program = argv[0];
  if (!fromEnvironment) return;
  // "JSON: 200; Notifier" switches on JSON with arguments "200" and Notifier with none; blank
  // items are skipped.
  std::istringstream list(getEnv("ZUL_DEBUG"));
  std::string item;
  while (std::getline(list, item, ';')) {
    std::string name, arguments;
    splitChannelText(item, name, arguments);
    if (!name.empty()) add(name, arguments);
  }
}

namespace {

// The look-up in the table, out of line: the callers' test of the count
// stays a load and a return.
[[gnu::noinline]] bool channelIsOn(std::string_view channel) {
  Channels& c = channelTable();
  std::shared_lock lock(c.mutex);
  return c.on.find(channel) != c.on.end();
}

}  // namespace

bool Debug::debugging(std::string const& channel) {
  // Relaxed order is enough: the count only decides whether to look, and the table itself is read
  // under its lock.
  if (channelCount.load(std::memory_order_relaxed) == 0) return false;
  return channelIsOn(channel);
}

bool Debug::debugging(char const* channel) {
  if (channelCount.load(std::memory_order_relaxed) == 0) return false;
  return channelIsOn(channel);
}

bool Debug::anyOn() { return channelCount.load(std::memory_order_relaxed) != 0; }

// Gives an empty text both for a channel that is off and for one that is on without arguments.
std::string Debug::args(std::string const& channel) {
  Channels& c = channelTable();
  std::shared_lock lock(c.mutex);
  auto it = c.on.find(channel);
  return it == c.on.end() ? std::string() : it->second;
}

void Debug::add(std::string const& channel, std::string const& arguments) {
  Channels& c = channelTable();
  std::unique_lock lock(c.mutex);
  c.on[channel] = arguments;
  // Adding a channel again replaces its arguments without a new entry, so the count is taken from
  // the map's size, not incremented.
  channelCount = c.on.size();
}

void Debug::remove(std::string const& channel) {
  Channels& c = channelTable();
  std::unique_lock lock(c.mutex);
  c.on.erase(channel);
  channelCount = c.on.size();
}

void Debug::clear() {
  Channels& c = channelTable();
  std::unique_lock lock(c.mutex);
  c.on.clear();
  channelCount = 0;
}

std::vector<std::string> Debug::channels() {
  Channels& c = ::channelTable();
  std::shared_lock lock(c.mutex);
  std::vector<std::string> names;
  for (auto const& [name, arguments] : c.on) names.push_back(name);
  return names;
}

void Debug::splitChannelText(std::string const& text, std::string& name, std::string& arguments) {
  auto colon = text.find(':');
  // The first colon decides: "a: b:c" gives name "a" and arguments "b:c".
  if (colon != std::string::npos) {
    name = stripSurroundingWhiteSpace(text.substr(0, colon));
    arguments = stripSurroundingWhiteSpace(text.substr(colon + 1));
    return;
  }
  // No ":": the name is made of the words before the first number.
  std::size_t pos = 0;
  // For "grid loop 3 4" the cut falls at index 10, giving "grid loop" and "3 4". Text that begins
  // with a number gives an empty name, which init and parseDebugLine reject.
  std::size_t cut = std::string::npos;
  while (pos < text.size()) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    std::size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (pos < end && startsNumber(text.substr(pos, end - pos))) {
      cut = pos;
      break;
    }
    pos = end;
  }
  if (cut == std::string::npos) {
    name = stripSurroundingWhiteSpace(text);
    arguments.clear();
  } else {
    name = stripSurroundingWhiteSpace(text.substr(0, cut));
    arguments = stripSurroundingWhiteSpace(text.substr(cut));
  }
}

// Returns the channel named, or an empty text when the line switches nothing. After "$" any
// arguments are parsed but ignored.
std::string Debug::parseDebugLine(std::string const& line) {
  std::string const text = stripSurroundingWhiteSpace(line);
  if (text.size() < 2 || (text[0] != '%' && text[0] != '$')) return {};
  std::string name, arguments;
  splitChannelText(text.substr(1), name, arguments);
  if (name.empty()) return {};
  if (text[0] == '%')
    add(name, arguments);
  else
    remove(name);
  return name;
}

void Debug::readAllDebugNames(std::istream& is) {
  is.clear();
  std::istream::pos_type const start = is.tellg();
  if (start == std::istream::pos_type(-1)) {
    ErrorLines::warning(
        "Debug::readAllDebugNames: the input cannot be repositioned; "
        "no debug names were read\n");
    is.clear();
    return;
  }
  std::string line;
  while (std::getline(is, line)) {
    std::string const text = stripSurroundingWhiteSpace(line);
    // Stricter than parseDebugLine: white space must follow the mark, so "%JSON" is passed over
    // here.
    if (text.size() > 1 && (text[0] == '%' || text[0] == '$') &&
        std::isspace(static_cast<unsigned char>(text[1])))
      parseDebugLine(text);
  }
  // Reading to the end leaves the fail bit set, and seekg does nothing while it is set; clear
  // before repositioning.
  is.clear();
  is.seekg(start);
  is.clear();
}

void Debug::printLineList(std::ostream& os) {
  Channels& c = ::channelTable();
  std::map<std::string, std::string, std::less<>> copy;
  {
    std::shared_lock lock(c.mutex);
    // Printing from a copy keeps the lock from being held during output.
    copy = c.on;
  }
  for (auto const& [name, arguments] : copy) printAddLine(os, name, arguments);
}

void Debug::printAddLine(std::ostream& os, std::string const& channel, std::string const& arguments) {
  os << "% " << channel;
  if (!arguments.empty()) os << ": " << arguments;
  os << '\n';
}

void Debug::printRemoveLine(std::ostream& os, std::string const& channel) {
  os << "$ " << channel << '\n';
}

std::string const& Debug::programName() { return ::channelTable().program; }
