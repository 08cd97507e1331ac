/*
 * Routes saving by the shared output style: both Matlab styles reach insertMatlab(), and the
 * others end in a failing warning.
 */
#include "results/Result.h"

#include <iostream>
#include "helia/ErrorLines.h"

void Result::insert(std::ostream& os) const {
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram)
    insertMatlab(os);
  else
    ErrorLines::failingWarning("Saving objects of type ", name(), " is not implemented\n");
}

std::string const& Result::name() const {
  static std::string const n = "Result";
  return n;
}

// Reached when a derived class has no Matlab form; the stream is left untouched.
void Result::insertMatlab(std::ostream&) const {
  ErrorLines::failingWarning("Saving objects of type ", name(), " to Matlab is not implemented\n");
}
