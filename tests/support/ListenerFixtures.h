#pragma once
// What the listener tests share: standard output captured into a string
// through the redirection that keeps the output line counter going (the
// listeners write their arming line again when it moved), a plain click,
// the state plane and the identity map of a view onto it.
#include <iostream>
#include <sstream>
#include <string>

#include "plenar/Space.h"
#include "StreamCapture.h"
#include "plot/LinearMap.h"
#include "plot/OutputLines.h"

class Output {
public:
  std::string take() { return capture_.take(); }

private:
  // Standard output, with its line counter installed.
  static std::ostream& counted() {
    OutputLines::count();
    return std::cout;
  }
  StreamCapture capture_{counted()};
};

// A plain left click: the press and the release at one place.
template <class Listener>
void click(Listener& listener, double x, double y) {
  listener.button_proc(0x481, x, y);
  listener.button_proc(0x881, x, y);
}

inline plenar::Space const& plane() {
  static plenar::Space const s("State Space", 2);
  return s;
}

struct Identity {
  VecMat::FixedMatrix<double, 2, 2> I = [] {
    VecMat::FixedMatrix<double, 2, 2> m;
    m = 0.0;
    m(0, 0) = m(1, 1) = 1.0;
    return m;
  }();
  LinearMap<2> map{plane(), I};
};
