#pragma once
// A pause stack for the JSON mirror that the program's entry resumes once
// after installing the JSON-table handler. Nothing pushes on it and nothing
// reads it: the JSON mirror follows every change. One stack per process,
// defined in libZUL.

#include <stack>

class NotifierJSONControl {
public:
  static std::stack<bool>& stack();
  // Pops the top flag; does nothing on an empty stack.
  static void resume();
};
