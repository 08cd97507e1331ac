#pragma once
// Start-up of the scene library and of the toolkit layers below it.
namespace plenar {

class Plenar {
public:
  // The scene library's own start-up hook; it has nothing to do.
  static void init();
};

// Starts the graphics layer (and with it the widget layer) with the program's
// label, then the scene library; returns 1. Called once, before any window
// exists.
int initPlenar(const char* label);

}  // namespace plenar
