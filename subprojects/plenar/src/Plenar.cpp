/*
 * Starts the graphics layer before the scene library's own hook.
 */
#include "Plenar.h"

#include <doral/Graphics.h>

namespace plenar {

void Plenar::init() {}

int initPlenar(const char* label) {
  initGraphics(label);
  Plenar::init();
  return 1;
}

}  // namespace plenar
