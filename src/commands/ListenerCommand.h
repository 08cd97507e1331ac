#pragma once
// The command that arms a mouse listener in a view.
//
// Running it installs the listener as the view's listener (replacing the one
// armed before), points the listener at the view's graphics window, names it
// by the argument text (the command's own name for a line without
// arguments) and records the command line, which the listener writes again
// before an echo when other lines came in between.
#include "plenar/View2d.h"
#include "commands/Command.h"
#include "plot/InsertableListener.h"
#include "settings/LociEnums.h"

class ListenerCommand : public Command {
public:
  ListenerCommand(plenar::View2d& view, InsertableListener& listener);
  // Arms `first` when the mode is Model at the time of execution, else
  // `second`.
  ListenerCommand(plenar::View2d& view, InsertableListener& first, InsertableListener& second,
                  CalcMode const& mode);

  void execute(std::string const& args) override;
  InsertableListener* chosen() const { return chosen_; }

  // Process-wide mode of the one-listener commands: Model.
  static CalcMode const& defaultCalcMode();

private:
  plenar::View2d& view_;
  InsertableListener& first_;
  InsertableListener& second_;
  CalcMode const& mode_;
  InsertableListener* chosen_ = nullptr;
};
