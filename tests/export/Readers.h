#pragma once
// What the export tests share: reading a saved file back, and handing it to
// the real readers (Ghostscript for EPS; xmllint and rsvg-convert for SVG),
// each rendering to a PNG file next to it that a person can look at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace export_test {

inline const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zul_export_test";

inline std::string slurp(const std::string& name) { return runfiles::readFile(name); }

using runfiles::lines;

// The exit status of a shell command, its output thrown away.
inline int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

inline std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Whether Ghostscript renders the EPS file into a non-empty PNG file.
inline bool ghostscript_renders(const std::string& eps, const std::string& png) {
  return run("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -o " + png + " " + eps) == 0 &&
         std::filesystem::file_size(png) > 0;
}

// Whether xmllint accepts the SVG file and rsvg-convert renders it into a
// non-empty PNG file.
inline bool svg_readers_accept(const std::string& svg, const std::string& png) {
  return run("xmllint --noout " + svg) == 0 && run("rsvg-convert -b white -o " + png + " " + svg) == 0 &&
         std::filesystem::file_size(png) > 0;
}

}  // namespace export_test
