/*
 * Turns a press and a release at the origin into an input of the current state or speed, by
 * switching both input modes around the two calls.
 */
#include "commands/ManualInputCommand.h"

#include "doral/GuiListener2d.h"

namespace {

// The button codes of a press and a release of button 1 without modifiers.
constexpr unsigned pressButton1 = 1153;
constexpr unsigned releaseButton1 = 2177;

}  // namespace

void ManualInputCommand::execute(std::string const&) {
  inputMode_ = InputMode::Text;
  textInputMode_ = speed_ ? TextInputMode::Speed : TextInputMode::Point;
  struct BackToMouse {
    InputMode& inputMode;
    TextInputMode& textInputMode;
    ~BackToMouse() {
      inputMode = InputMode::Mouse;
      textInputMode = TextInputMode::Point;
    }
  } const back{inputMode_, textInputMode_};
  // Without a listener nothing is delivered, yet the modes are still reset at the end.
  if (plenar::GuiListener2d* listener = view_.listener_) {
    listener->button_proc(pressButton1, 0.0, 0.0);
    listener->button_proc(releaseButton1, 0.0, 0.0);
  }
}
