#pragma once
// Commands that read a value (a speed, a state) or several values from their
// arguments, then make their result, draw it into their scenes keeping the
// pictures, and store it: the "at point", "at speed" and "at points"
// commands. A value that cannot be read refuses the line (a warning naming
// it, counted as a failed line): no value changes and nothing is made.

#include <memory>
#include <string>
#include <vector>

#include "commands/ChoiceCommand.h"
#include "commands/SceneListBinding.h"
#include "results/Result.h"
#include "results/StateSlots.h"

template <class T>
class AtTypeCommand : public ChoiceCommand<T> {
public:
  AtTypeCommand(plenar::SourceScene& scene, T& val, Result& result)
      : ChoiceCommand<T>(val), scenes_(scene), result_(result) {}
  AtTypeCommand(plenar::SourceSceneRefList const& list, T& val, Result& result)
      : ChoiceCommand<T>(val), scenes_(list), result_(result) {}

  using ChoiceCommand<T>::execute;
  void execute(std::istream& is) override {
    if (!ChoiceCommand<T>::read(is)) return;
    result_.make();
    result_.draw(scenes_.sceneList(), true);
    result_.store(true);
  }

private:
  SceneListBinding scenes_;
  Result& result_;
};

template <class T1, class T2>
class AtTypesCommand : public Command {
public:
  AtTypesCommand(plenar::SourceScene& scene, Result& result, T1& first, T2& second)
      : scenes_(scene), first_(first), second_(second) {
    addCommand(first, result);
    addCommand(second, result);
  }
  AtTypesCommand(plenar::SourceSceneRefList const& list, Result& result, T1& first, T2& second)
      : scenes_(list), first_(first), second_(second) {
    addCommand(first, result);
    addCommand(second, result);
  }

  // Reads the values in order from one stream; the last sub-command makes,
  // draws and stores the result. A line with a value that cannot be read
  // changes neither value.
  void execute(std::string const& args) override {
    T1 const first = first_;
    T2 const second = second_;
    std::istringstream is(args);
    for (auto& command : commands_) command->execute(static_cast<std::istream&>(is));
    if (is.fail()) {
      first_ = first;
      second_ = second;
      StateSlots::wrote(first_, "AtTypesCommand");
      StateSlots::wrote(second_, "AtTypesCommand");
    }
  }

private:
  template <class T>
  void addCommand(T& val, Result& result) {
    if (commands_.empty())
      commands_.push_back(std::make_unique<ChoiceCommand<T>>(val));
    else
      commands_.push_back(std::make_unique<AtTypeCommand<T>>(scenes_.sceneList(), val, result));
  }

  SceneListBinding scenes_;
  T1& first_;
  T2& second_;
  std::vector<std::unique_ptr<ExtractableCommand>> commands_;
};

extern template class AtTypeCommand<double>;
extern template class AtTypeCommand<VecMat::FixedVector<double, 2>>;
extern template class AtTypeCommand<VecMat::FixedVector<double, 3>>;
extern template class AtTypesCommand<VecMat::FixedVector<double, 2>, VecMat::FixedVector<double, 2>>;
extern template class AtTypesCommand<VecMat::FixedVector<double, 3>, VecMat::FixedVector<double, 3>>;
