#pragma once
// The one application object of a test process.
//
// A process builds one application object: the model keeps the results,
// hooks and widget creators that it built on the first, and they refer to
// that object's members. So every test of a program that needs the object
// uses the same one, from processWide<Objects>(): whatever test comes first
// builds it, every later test and every repeat of the run reuses it, and it
// goes when the test program ends (before the model, which goes at exit).
// A test that changes the object puts back what it changed, so that the
// tests pass in any order. Every program that links the application checks
// at the end of each run that it built at most one (OneApplicationObject.cpp).
#include <functional>

namespace inprocess {

// Runs `release` when the test program ends, after its last test and
// repeat; what was handed in last runs first.
void atProgramEnd(std::function<void()> release);

// The objects of the process's run: built on the first call (Objects builds
// the application object and whatever the program's tests need around it),
// destroyed when the test program ends.
template <class Objects>
Objects& processWide() {
  static Objects* const objects = [] {
    auto* built = new Objects;
    atProgramEnd([built] { delete built; });
    return built;
  }();
  return *objects;
}

}  // namespace inprocess
