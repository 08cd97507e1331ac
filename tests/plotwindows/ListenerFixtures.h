#pragma once
// What the listener tests share: standard output captured into a string
// through the redirection that keeps the output line counter going (the
// listeners write their arming line again when it moved), a plain click,
// the state plane and the identity map of a view onto it.
#include <iostream>
#include <sstream>
#include <string>

#include "IO.h"
#include "Space.h"
#include "plot/LinearMap.h"
#include "plot/OutputLines.h"

class Output {
public:
  Output() {
    OutputLines::count();
    IO::redirect_ostream(std::cout, text_);
  }
  ~Output() { IO::restore_ostream(std::cout); }
  Output(Output const&) = delete;
  Output& operator=(Output const&) = delete;
  std::string take() {
    std::string s = text_.str();
    text_.str("");
    return s;
  }

private:
  std::ostringstream text_;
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
