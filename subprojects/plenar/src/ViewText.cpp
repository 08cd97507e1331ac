/*
 * Gathers the objects of two scenes into a temporary nested scene and prints it after the space
 * and bounds lines; the given scenes are only read.
 */
#include "ViewText.h"

#include <fstream>

namespace plenar {

void write_view_text(const std::string& filename, const Space& space, const std::string& bounds,
                     const Scene& fixed, const Scene& shown) {
  std::ofstream file(filename, std::ios::trunc);
  if (!file) return;
  Scene inner(space);
  for (const GeomObj& obj : fixed.list()) inner.add(obj);
  for (const GeomObj& obj : shown.list()) inner.add(obj);
  Scene outer(space);
  outer.add(inner);
  file << space << bounds;
  outer.print(file);
}

}  // namespace plenar
