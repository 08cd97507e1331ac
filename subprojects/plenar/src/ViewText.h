#pragma once
// What the 2-D and 3-D views share when they write themselves as scene text.
#include "Scene.h"

#include <string>

namespace plenar {

// Writes the space line, the bounds line (given as text) and an outer scene
// holding one inner scene with the fixed scene's objects and then the
// shown scene's. A file that cannot be opened is skipped silently.
void write_view_text(const std::string& filename, const Space& space, const std::string& bounds,
                     const Scene& fixed, const Scene& shown);

}  // namespace plenar
