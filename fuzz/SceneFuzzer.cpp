// Fuzz target: the scene text reader (the ".plenar" form: the tag, then the
// scene's records), for a plane and a three-dimensional space. A text that is not a scene is refused with an
// exception; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "plenar/Scene.h"
#include "plenar/Space.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  static plenar::Space const plane("plane", 2);
  static plenar::Space const space("space", 3);
  std::string const text(reinterpret_cast<char const*>(data), size);
  for (plenar::Space const* s : {&plane, &space}) {
    std::istringstream is(text);
    // A scene text begins with its tag, "#Scene".
    std::string tag;
    is >> tag;
    try {
      plenar::Scene const scene(*s, is);
      (void)scene;
    } catch (std::exception const&) {
    }
  }
  return 0;
}
