#pragma once
// The check of the folder map of README.md against the includes of src.
//
// The map is the table of the section "## Source folders": one row per
// folder of src, its first column the folder's name in backquotes and its
// last column the folders whose headers it may include (names in
// backquotes, "—" for none). The table of the section "### Include cycles"
// lists, one row each, the groups of folders that may include each other
// in a circle, with the reason.
//
// An include of a folder's file is `#include "other/..."` with `other` a
// folder of src. The check reports every include the map does not allow,
// every folder of src missing from the map, and every cycle of the include
// graph (a strongly connected group of folders) that lies in no listed
// group.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace includemap {

struct Map {
  std::map<std::string, std::set<std::string>> mayInclude;  // folder -> folders
  std::vector<std::set<std::string>> cycles;                // listed groups
};

// The names in backquotes of a table cell.
inline std::set<std::string> quotedNames(std::string const& cell) {
  std::set<std::string> names;
  static std::regex const quoted("`([^`]+)`");
  for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

// The cells of a table row "| a | b | c |".
inline std::vector<std::string> cells(std::string const& row) {
  std::vector<std::string> out;
  std::size_t start = row.find('|');
  while (start != std::string::npos) {
    std::size_t const next = row.find('|', start + 1);
    if (next == std::string::npos) break;
    out.push_back(row.substr(start + 1, next - start - 1));
    start = next;
  }
  return out;
}

// The rows of the table that follows the heading line `heading` (its header
// and separator rows left out).
inline std::vector<std::vector<std::string>> tableAfter(std::string const& text, std::string const& heading) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream is(text);
  bool inSection = false;
  int tableLines = 0;
  for (std::string line; std::getline(is, line);) {
    if (line == heading) {
      inSection = true;
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("#", 0) == 0) break;  // the next heading
    if (line.rfind("|", 0) != 0) {
      if (tableLines > 0) break;  // the end of the table
      continue;
    }
    if (++tableLines > 2) rows.push_back(cells(line));
  }
  return rows;
}

inline Map readMap(std::string const& readme) {
  Map map;
  for (auto const& row : tableAfter(readme, "## Source folders")) {
    if (row.size() < 2) continue;
    std::set<std::string> const folder = quotedNames(row.front());
    if (folder.size() != 1) continue;
    map.mayInclude[*folder.begin()] = quotedNames(row.back());
  }
  for (auto const& row : tableAfter(readme, "### Include cycles"))
    if (!row.empty()) map.cycles.push_back(quotedNames(row.front()));
  return map;
}

// Includes between the folders of `src`: edges[from][to] = the files of
// `from` that include from `to`, with the line.
using Edges = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

inline std::set<std::string> folders(std::filesystem::path const& src) {
  std::set<std::string> out;
  for (auto const& e : std::filesystem::directory_iterator(src))
    if (e.is_directory()) out.insert(e.path().filename().string());
  return out;
}

// The units of the check: the folders of `src`, and the subfolders that the
// map names as units of their own ("riemann/wavecurve": the wave curves are
// built on the loci and orbits, while the rest of `riemann` lies below them).
inline std::set<std::string> units(std::filesystem::path const& src, Map const& map) {
  std::set<std::string> out = folders(src);
  for (auto const& [name, allowed] : map.mayInclude)
    if (name.find('/') != std::string::npos && std::filesystem::is_directory(src / name)) out.insert(name);
  return out;
}

// The unit a path below `src` belongs to: the longest unit that is a folder
// prefix of it ("" for none).
inline std::string unitOf(std::string const& path, std::set<std::string> const& names) {
  std::string best;
  for (std::string const& n : names)
    if (path.size() > n.size() && path.compare(0, n.size(), n) == 0 && path[n.size()] == '/' &&
        n.size() > best.size())
      best = n;
  return best;
}

inline Edges includes(std::filesystem::path const& src, std::set<std::string> const& names) {
  Edges edges;
  static std::regex const include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  for (std::string const& folder : folders(src))
    for (auto const& e : std::filesystem::recursive_directory_iterator(src / folder)) {
      std::string const ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::string const file = std::filesystem::relative(e.path(), src).generic_string();
      std::string const from = unitOf(file, names);
      std::ifstream in(e.path());
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string const to = unitOf(m[1], names);
        if (!to.empty() && to != from) edges[from][to].push_back(file + ":" + std::to_string(n));
      }
    }
  return edges;
}

// The strongly connected groups of more than one folder (Tarjan).
inline std::vector<std::set<std::string>> cycles(Edges const& edges, std::set<std::string> const& names) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> groups;
  int counter = 0;
  std::function<void(std::string const&)> visit = [&](std::string const& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = edges.find(v); it != edges.end())
      for (auto const& [w, files] : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    if (low[v] == index[v]) {
      std::set<std::string> group;
      std::string w;
      do {
        w = stack.back();
        stack.pop_back();
        onStack.erase(w);
        group.insert(w);
      } while (w != v);
      if (group.size() > 1) groups.push_back(group);
    }
  };
  for (std::string const& v : names)
    if (!index.count(v)) visit(v);
  return groups;
}

// Every fault of the tree against the map, one line each (none: the tree
// follows the map).
inline std::vector<std::string> check(std::filesystem::path const& src, Map const& map) {
  std::vector<std::string> faults;
  std::set<std::string> const names = units(src, map);
  for (std::string const& f : names)
    if (!map.mayInclude.count(f)) faults.push_back("folder " + f + " is not in the map");
  for (auto const& [f, allowed] : map.mayInclude)
    if (!names.count(f)) faults.push_back("folder " + f + " of the map does not exist");
  Edges const edges = includes(src, names);
  for (auto const& [from, targets] : edges) {
    auto const allowed = map.mayInclude.find(from);
    for (auto const& [to, files] : targets)
      if (allowed == map.mayInclude.end() || !allowed->second.count(to))
        for (std::string const& file : files) faults.push_back(file + ": " + from + " may not include " + to);
  }
  for (std::set<std::string> const& group : cycles(edges, names)) {
    bool const listed = std::any_of(map.cycles.begin(), map.cycles.end(), [&](std::set<std::string> const& l) {
      return std::includes(l.begin(), l.end(), group.begin(), group.end());
    });
    if (!listed) {
      std::string text = "unlisted include cycle among";
      for (std::string const& f : group) text += " " + f;
      faults.push_back(text);
    }
  }
  return faults;
}

}  // namespace includemap
