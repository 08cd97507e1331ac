#pragma once
// The drawing commands of debug drawing: each reads its line's arguments
// (numbers, then words of the GraphDebug name tables) and adds a point, a
// polyline, a text or a flexible arrow to every scene of its list, then
// renders the list. An unknown word throws std::out_of_range before any
// scene receives an object.
//
//   Point: x y colour
//   Polyline: n x1 y1 ... xn yn colour style width
//   Text: x y size colour position text (the rest of the line)
//   Arrow: Px Py Vx Vy form reversedHead forward L h n

#include <string>

#include "commands/Command.h"
#include "commands/SceneListBinding.h"

class DrawCommand : public Command {
public:
  explicit DrawCommand(plenar::SourceScene& scene) : scenes_(scene) {}
  explicit DrawCommand(plenar::SourceSceneRefList const& list) : scenes_(list) {}

protected:
  // Renders the list, after the "swap buffers" trace naming the command.
  void render(char const* who) const;
  plenar::SourceSceneRefList const& sceneList() const { return scenes_.sceneList(); }

private:
  SceneListBinding scenes_;
};

class DrawPointCommand : public DrawCommand {
public:
  using DrawCommand::DrawCommand;
  void execute(std::string const& args) override;
};

class DrawPolylineCommand : public DrawCommand {
public:
  using DrawCommand::DrawCommand;
  void execute(std::string const& args) override;
};

class DrawTextCommand : public DrawCommand {
public:
  using DrawCommand::DrawCommand;
  void execute(std::string const& args) override;
};

class DrawArrowCommand : public DrawCommand {
public:
  using DrawCommand::DrawCommand;
  void execute(std::string const& args) override;
};
