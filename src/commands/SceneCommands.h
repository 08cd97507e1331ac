#pragma once
// Commands on the scenes of the plot windows: "Erase" (clears them and runs
// the post-erase lines), "Delete Last", and the "Buffering Off" /
// "Buffering On" pair, which pushes the double-buffering state and switches
// it off, then pops it and renders.

#include <string>

#include "plenar/SourceSceneRefList.h"
#include "commands/Command.h"

class EraseCommand : public Command {
public:
  explicit EraseCommand(plenar::SourceSceneRefList const& list) : list_(list) {}
  void execute(std::string const& args) override;

private:
  plenar::SourceSceneRefList const& list_;
};

class DelLastCommand : public Command {
public:
  explicit DelLastCommand(plenar::SourceSceneRefList const& list) : list_(list) {}
  void execute(std::string const& args) override;

private:
  plenar::SourceSceneRefList const& list_;
};

class BufferingOffCommand : public Command {
public:
  explicit BufferingOffCommand(plenar::SourceSceneRefList const& list) : list_(list) {}
  void execute(std::string const& args) override;

private:
  plenar::SourceSceneRefList const& list_;
};

class BufferingOnCommand : public Command {
public:
  explicit BufferingOnCommand(plenar::SourceSceneRefList const& list) : list_(list) {}
  void execute(std::string const& args) override;

private:
  plenar::SourceSceneRefList const& list_;
};
