#pragma once
// Commands bound to one result: make, draw and store it, or draw it again.

#include <string>

#include "commands/Command.h"
#include "commands/SceneListBinding.h"
#include "results/Result.h"

// Makes the result, draws it without keeping the pictures and stores it;
// the arguments are ignored.
class ResultCommand : public Command {
public:
  ResultCommand(plenar::SourceScene& scene, Result& result) : scenes_(scene), result_(result) {}
  ResultCommand(plenar::SourceSceneRefList const& list, Result& result)
      : scenes_(list), result_(result) {}
  void execute(std::string const& args) override;

private:
  SceneListBinding scenes_;
  Result& result_;
};

// Draws the result as it is, without keeping the pictures; nothing is made
// or stored.
class RedrawCommand : public Command {
public:
  RedrawCommand(plenar::SourceScene& scene, Result& result) : scenes_(scene), result_(result) {}
  RedrawCommand(plenar::SourceSceneRefList const& list, Result& result)
      : scenes_(list), result_(result) {}
  void execute(std::string const& args) override;

private:
  SceneListBinding scenes_;
  Result& result_;
};
