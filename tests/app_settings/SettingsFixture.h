#pragma once
// The data file settings.txt of the run's named settings, read in its order,
// and the names of the program's commands from the vocabulary data file of
// the program's end-to-end tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace settingsfixture {

// One setting as the data file gives it, or as the program has it.
struct Entry {
  std::string name;
  std::string kind;
  std::string type;
  std::string value;
  std::string bounds;
  std::string choices;
  std::string elements;
  // Where the program holds the setting (its notifier) in the application
  // object; 0 for the data file's entries.
  std::uintptr_t address = 0;
};

inline std::string trimmed(std::string s) {
  auto const first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

inline std::vector<std::string> fields(std::string const& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t bar; (bar = line.find(" | ", start)) != std::string::npos; start = bar + 3)
    out.push_back(trimmed(line.substr(start, bar - start)));
  out.push_back(trimmed(line.substr(start)));
  return out;
}

// All the data file's settings, the work areas among them, in their order;
// lines starting with "#" and empty lines are comments.
inline std::vector<Entry> allEntries() {
  std::ifstream in(std::string(ZUL_TEST_DATA_DIR) + "/settings.txt");
  std::vector<Entry> entries;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> const f = fields(line);
    if (f.size() != 7) {
      ADD_FAILURE() << "malformed line: " << line;
      continue;
    }
    entries.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
  }
  return entries;
}

// The data file's settings in their order, the work areas left out unless
// asked for (then only they).
inline std::vector<Entry> fixture(bool workAreas = false) {
  std::vector<Entry> entries;
  for (Entry const& e : allEntries())
    if ((e.kind == "area") == workAreas) entries.push_back(e);
  return entries;
}

// The names of the program's commands, from the vocabulary data file of the
// program's end-to-end tests.
inline std::set<std::string> commandNames() {
  std::ifstream in(std::string(ZUL_TEST_DATA_DIR) + "/../../app_e2e/data/vocabulary.txt");
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.rfind("//", 0) != 0) names.insert(line);
  return names;
}

// A line without a value is echoed as the bare command name.
inline std::string settingsLine(Entry const& e) { return e.value.empty() ? e.name : e.name + ": " + e.value; }

}  // namespace settingsfixture
