#pragma once
// Opens and closes a panel made through the panel factory. The argument text
// is the panel's name (a panel line without arguments passes the command's
// own name, which is the panel's). Without the recreate flag the command
// toggles its panel: a showing panel is hidden and dropped, a hidden one
// shown, and a missing one made; with it every run hides and drops the old
// panel and makes a new one.

#include <memory>
#include <string>

#include "kestra/GUI.h"
#include "kestra/PanelWin.h"
#include "commands/Command.h"
#include "results/Factory.h"
#include "commands/UnrecognizedStandardPanel.h"

using PanelFactory = FactoryShared<plenar::WaterfallPanelWin, UnrecognizedStandardPanel>;

// Sets a window behaviour for a scope and restores the previous one.
class WindowBehaviorScope {
public:
  explicit WindowBehaviorScope(plenar::GUI::WindowBehavior b)
      : previous_(plenar::GUI::windowBehavior(b)) {}
  ~WindowBehaviorScope() { plenar::GUI::windowBehavior(previous_); }
  WindowBehaviorScope(WindowBehaviorScope const&) = delete;
  WindowBehaviorScope& operator=(WindowBehaviorScope const&) = delete;

private:
  plenar::GUI::WindowBehavior previous_;
};

template <class P>
class PanelCreatorCommand : public Command {
public:
  PanelCreatorCommand(PanelFactory const& factory, bool const& recreate)
      : factory_(factory), recreate_(recreate) {}

  void create(std::string const& name) {
    {
      WindowBehaviorScope const movable(plenar::GUI::Movable);
      panel_ = std::dynamic_pointer_cast<P>(factory_.create(name));
    }
    if (panel_) panel_->show();
  }

  void execute(std::string const& args) override {
    if (recreate_) {
      drop();
      create(args);
    } else if (panel_ && panel_->showing()) {
      drop();
    } else if (panel_) {
      panel_->show();
    } else {
      create(args);
    }
  }

  std::shared_ptr<P> const& panel() const { return panel_; }

private:
  void drop() {
    if (panel_) panel_->hide();
    panel_.reset();
  }

  PanelFactory const& factory_;
  bool const recreate_;
  std::shared_ptr<P> panel_;
};
