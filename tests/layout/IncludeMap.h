#pragma once
// The check of the folder map of README.md against the includes of src.
//
// The map is the table of the section "## Source folders": one row per
// folder of src, from the bottom layer up, its first column the
// folder's name in backquotes and its last column the folders whose headers
// it may include (names in backquotes, "—" for none). The table of the
// section "### Include cycles" lists, one row each, the groups of folders
// that include each other in a circle, with the reason.
//
// The map orders the folders: a folder may include only folders of the rows
// before its own (lower layers), and a folder of its own listed cycle. A
// listed cycle is exactly a strongly connected group of today's includes,
// so that neither a new member nor a mended edge goes unnoticed.
//
// An include of a folder's file is `#include "other/..."` with `other` a
// folder of src. The check reports every include the map does not allow,
// every folder of src missing from the map, every allowed include of a
// later row (an upward edge) outside a listed cycle, every cycle of the include graph that
// is not listed, and every listed cycle that is not one.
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
  std::map<std::string, int> layer;                         // folder -> its row, from 0 at the bottom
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
    map.layer.emplace(*folder.begin(), static_cast<int>(map.layer.size()));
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
  auto const spelled = [](std::set<std::string> const& group) {
    std::string text;
    for (std::string const& f : group) text += " " + f;
    return text;
  };
  auto const inOneCycle = [&](std::string const& a, std::string const& b) {
    return std::any_of(map.cycles.begin(), map.cycles.end(),
                       [&](std::set<std::string> const& l) { return l.count(a) && l.count(b); });
  };
  // The map itself points down: a row lists only rows above it, but for
  // the members of its own cycle.
  for (auto const& [f, allowed] : map.mayInclude)
    for (std::string const& to : allowed) {
      auto const there = map.layer.find(to);
      if (there == map.layer.end())
        faults.push_back("map: " + f + " may include " + to + ", which is not in the map");
      else if (there->second >= map.layer.at(f) && !inOneCycle(f, to))
        faults.push_back("map: " + f + " may include " + to + ", whose row does not come before its own");
    }
  std::vector<std::set<std::string>> const found = cycles(edges, names);
  for (std::set<std::string> const& group : found)
    if (std::find(map.cycles.begin(), map.cycles.end(), group) == map.cycles.end())
      faults.push_back("unlisted include cycle among" + spelled(group));
  for (std::set<std::string> const& listed : map.cycles)
    if (std::find(found.begin(), found.end(), listed) == found.end())
      faults.push_back("listed include cycle among" + spelled(listed) + " is not a cycle of the includes");
  return faults;
}

// The libraries below the application library, by the name that prefixes
// their headers and the folder that holds them.
struct Library {
  std::string name;
  std::string folder;  // below the source root
};

inline std::vector<Library> const& lowerLibraries() {
  static std::vector<Library> const libraries{{"helia", "subprojects/helia/src"},
                                              {"kestra", "subprojects/plenar/src/kestra"},
                                              {"doral", "subprojects/plenar/src/doral"},
                                              {"plenar", "subprojects/plenar/src"},
                                              {"tqx", "subprojects/tqx/src"}};
  return libraries;
}

// Every include, below `root`, of a lower library's header by its plain
// name from a file outside that library's own folder ("Debug.h" where
// "helia/Debug.h" is meant), one line each. A quoted name that the file's
// own folder holds is that folder's header, not the library's.
inline std::vector<std::string> unprefixedIncludes(std::filesystem::path const& root,
                                                   std::vector<std::string> const& tops) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> owner;  // header name -> library
  for (Library const& lib : lowerLibraries()) {
    fs::path const folder = root / lib.folder;
    if (!fs::is_directory(folder)) continue;
    for (auto const& e : fs::directory_iterator(folder))
      if (e.is_regular_file() && e.path().extension() == ".h") owner.emplace(e.path().filename().string(), lib.name);
  }
  std::vector<std::string> faults;
  static std::regex const include(R"re(^\s*#\s*include\s+(["<])([^">/]+)[">])re");
  for (std::string const& top : tops) {
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (auto const& e : fs::recursive_directory_iterator(root / top)) {
      std::string const ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (fs::path const& file : files) {
      fs::path const dir = file.parent_path();
      std::ifstream in(file);
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        auto const lib = owner.find(m[2]);
        if (lib == owner.end()) continue;
        if (m[1] == "\"" && fs::exists(dir / std::string(m[2]))) continue;
        auto const own = std::find_if(lowerLibraries().begin(), lowerLibraries().end(),
                                      [&](Library const& l) { return root / l.folder == dir; });
        if (own != lowerLibraries().end() && own->name == lib->second) continue;
        faults.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(n) + ": " +
                         std::string(m[2]) + " of " + lib->second + " without its prefix");
      }
    }
  }
  return faults;
}

}  // namespace includemap
