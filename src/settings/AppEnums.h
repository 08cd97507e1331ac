#pragma once
// The option enumerations of the application shell, its commands, windows and
// plots, and their name tables. The conventions of every option enumeration are
// stated in settings/Enums.h; the tables are defined in settings/Enums.cpp.
#include <cstdint>

#include "settings/EnumIO.h"

// Plot-space groups whose axes labels are switched by one flag each.
enum class AxesLabelsToggleGroup : std::int32_t {
  StateSpace,
  ParamSpace,
  StateSpeed,
  CharPaths,
  WaveManifold,
  Model,
};
template <> std::vector<std::string> const& EnumIO<AxesLabelsToggleGroup>::enum_names();
template <> std::string const& EnumIO<AxesLabelsToggleGroup>::description();

// Help mode of the command buttons.
enum class CommandButtonState : std::int32_t {
  Default,
  WhatIs,
  NextAction,
};
template <> std::vector<std::string> const& EnumIO<CommandButtonState>::enum_names();
template <> std::string const& EnumIO<CommandButtonState>::description();

// Modifier of command-button lines.
enum class CommandState : std::int32_t {
  Default,
  Redraw,
  Unclassified,
  Classification,
  ClosestPoint,
  Correspondence,
  FlowCorrespondence,
  InvariantManifoldsCorrespondence,
  Extension,
  ExtensionCorrespondence,
  ExtensionFlowCorrespondence,
  ExtensionInvariantManifoldsCorrespondence,
  DoubleExtension,
  DoubleExtensionCorrespondence,
  WorkAreaExtension,
  CurtainBaseCurve,
  CurtainSurfaceCurve,
  ReadFromFile,
  SaveToFile,
  Attributes,
  PostEraseAdd,
  PostEraseRemoveMatches,
};
template <> std::vector<std::string> const& EnumIO<CommandState>::enum_names();
template <> std::string const& EnumIO<CommandState>::description();

// What a pick on a wave curve echoes.
enum class CommandStringType : std::int32_t {
  AtPoint,
  AtSpeed,
  AtPoints,
  AtPointSpeed,
};
template <> std::vector<std::string> const& EnumIO<CommandStringType>::enum_names();
template <> std::string const& EnumIO<CommandStringType>::description();

// Which run file a file-name control acts on.
enum class FileType : std::int32_t {
  Input,
  Output,
  Error,
};
template <> std::vector<std::string> const& EnumIO<FileType>::enum_names();
template <> std::string const& EnumIO<FileType>::description();

// Both ways, increase or decrease.
enum class IncrementMode : std::int32_t {
  BothWays,
  Increase,
  Decrease,
};
template <> std::vector<std::string> const& EnumIO<IncrementMode>::enum_names();
template <> std::string const& EnumIO<IncrementMode>::description();

// View input from the mouse, from typed text, or from typed text once.
enum class InputMode : std::int32_t {
  Mouse,
  Text,
  TextOnce,
};
template <> std::vector<std::string> const& EnumIO<InputMode>::enum_names();
template <> std::string const& EnumIO<InputMode>::description();

// What the lower-left plot area shows.
enum class LowerLeftAreaPlot : std::int32_t {
  CharPaths,
  ParamSpace,
};
template <> std::vector<std::string> const& EnumIO<LowerLeftAreaPlot>::enum_names();
template <> std::string const& EnumIO<LowerLeftAreaPlot>::description();

// Form of saved result files.
enum class OutputStyle : std::int32_t {
  Internal,
  MatlabData,
  MatlabProgram,
};
template <> std::vector<std::string> const& EnumIO<OutputStyle>::enum_names();
template <> std::string const& EnumIO<OutputStyle>::description();

// Run mode.
enum class Protocol : std::int32_t {
  Graphics,
  Batch,
  HTTP,
  RPC,
};
template <> std::vector<std::string> const& EnumIO<Protocol>::enum_names();
template <> std::string const& EnumIO<Protocol>::description();

// What the right plot area shows.
enum class RightAreaPlot : std::int32_t {
  LeftProjection,
  RightProjection,
  Model,
};
template <> std::vector<std::string> const& EnumIO<RightAreaPlot>::enum_names();
template <> std::string const& EnumIO<RightAreaPlot>::description();

// What typed input supplies.
enum class TextInputMode : std::int32_t {
  Point,
  Speed,
};
template <> std::vector<std::string> const& EnumIO<TextInputMode>::enum_names();
template <> std::string const& EnumIO<TextInputMode>::description();

// What the upper-left plot area shows.
enum class UpperLeftAreaPlot : std::int32_t {
  StatesVsSpeed,
  Model,
};
template <> std::vector<std::string> const& EnumIO<UpperLeftAreaPlot>::enum_names();
template <> std::string const& EnumIO<UpperLeftAreaPlot>::description();
