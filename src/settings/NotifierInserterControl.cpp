#include "settings/NotifierInserterControl.h"

std::stack<bool>& NotifierInserterControl::stack() {
  static std::stack<bool> s;
  return s;
}

bool NotifierInserterControl::isActive() { return stack().empty() || stack().top(); }

void NotifierInserterControl::pause() { stack().push(false); }

void NotifierInserterControl::resume() {
  if (!stack().empty()) stack().pop();
}

NotifierInserterPause::NotifierInserterPause() : depth_(NotifierInserterControl::stack().size()) {
  NotifierInserterControl::pause();
}

NotifierInserterPause::~NotifierInserterPause() {
  std::stack<bool>& s = NotifierInserterControl::stack();
  while (s.size() > depth_) s.pop();
  // Pauses that the scope resumed beyond its own are taken again: the levels
  // below this guard belong to the code around it.
  while (s.size() < depth_) s.push(false);
}
