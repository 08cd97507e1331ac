/*
 * Keeps the stack as a function-local static, constructed at its first use.
 */
#include "settings/NotifierJSONControl.h"

std::stack<bool>& NotifierJSONControl::stack() {
  static std::stack<bool> s;
  return s;
}

void NotifierJSONControl::resume() {
  if (!stack().empty()) stack().pop();
}
