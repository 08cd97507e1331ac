#pragma once
// A test suite over one in-process run of the program.
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"

namespace inprocess {

// A test suite over one run: it starts before the suite's first test and
// ends after its last (Derived names the suite, so each has its own run).
template <class Derived>
class Suite : public testing::Test {
protected:
  static void SetUpTestSuite() { run_ = start(); }
  static void TearDownTestSuite() { run_.reset(); }
  ZUL& zul() { return run_->zul; }

  static inline std::unique_ptr<RunObjects> run_;
};

}  // namespace inprocess
