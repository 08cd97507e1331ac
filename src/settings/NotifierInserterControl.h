#pragma once
// The pause stack of the settings journal.
//
// When the stack is empty the journal is active; otherwise the flag on top
// says whether it is. pause() pushes false and nothing pushes true, so the
// journal is written exactly when every pause has been resumed. Pauses nest
// to any depth; resume() on an empty stack does nothing. The stack governs
// the journal alone: the JSON mirror and the info line follow every change.
//
// There is one stack in the process, defined in libZUL; the model plug-in
// uses the same one. It is used from the GUI thread only.

#include <cstddef>
#include <stack>

class NotifierInserterControl {
public:
  static std::stack<bool>& stack();
  static bool isActive();
  static void pause();
  static void resume();
};

// Holds the journal paused for a scope: pauses on construction and, on
// destruction, brings the stack back to the depth it found, whatever the
// scope did in between (an exception, a forgotten or an extra resume()).
class NotifierInserterPause {
public:
  NotifierInserterPause();
  ~NotifierInserterPause();
  NotifierInserterPause(NotifierInserterPause const&) = delete;
  NotifierInserterPause& operator=(NotifierInserterPause const&) = delete;

private:
  std::size_t depth_;
};
