#pragma once
// A test suite over the in-process run of the program.

#include <gtest/gtest.h>

#include "InProcessRun.h"

namespace inprocess {

// A test suite over the process's one run, which every suite of the program
// shares (Derived names the suite): each test puts back what it changes.
template <class Derived>
class Suite : public testing::Test {
protected:
  static void SetUpTestSuite() { sharedRun(); }
  static ZUL& zul() { return sharedRun().zul; }
  static IOControl& io() { return sharedRun().io; }
};

}  // namespace inprocess
