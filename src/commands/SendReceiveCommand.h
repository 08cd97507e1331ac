#pragma once
// JSON send and receive of a value, a setting or the computation of a
// calculation-mode selector. The argument text names the target ("-" for
// the standard streams, a file name; see Communication).
//
// Bound to a setting, send takes its value and receive publishes the setting
// after the value was received. Bound to a selector, both use the
// computation of the mode of its last make.

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "commands/Command.h"
#include "commands/Communication.h"
#include "results/CalcModeSelectorResult.h"
#include "results/StateSlots.h"
#include "settings/Primal.h"

template <class T>
class SendReceiveBinding {
public:
  explicit SendReceiveBinding(T& value) : value_(&value) {}
  explicit SendReceiveBinding(Primal<T>& setting) : setting_(&setting) {}
  explicit SendReceiveBinding(CalcModeSelectorResult<T>& selector) : selector_(&selector) {}

  T& value() const {
    if (setting_) return setting_->value_;
    if (selector_) return selector_->selected();
    return *value_;
  }
  void published() const {
    if (setting_) setting_->notifier_.notify();
  }

private:
  T* value_ = nullptr;
  Primal<T>* setting_ = nullptr;
  CalcModeSelectorResult<T>* selector_ = nullptr;
};

template <class T>
class SendCommand : public Command {
public:
  template <class Bound>
  explicit SendCommand(Bound& bound) : binding_(bound) {}
  void execute(std::string const& args) override {
    nlohmann::json const j = binding_.value();
    Communication::send(args, j);
  }

private:
  SendReceiveBinding<T> binding_;
};

template <class T>
class ReceiveCommand : public Command {
public:
  template <class Bound>
  explicit ReceiveCommand(Bound& bound) : binding_(bound) {}
  // On failure nothing changes.
  void execute(std::string const& args) override {
    nlohmann::json j;
    if (!Communication::receive(args, j)) return;
    if constexpr (std::is_copy_assignable_v<T>) {
      T value = binding_.value();
      from_json(j, value);
      binding_.value() = value;
      StateSlots::wrote(binding_.value(), "ReceiveCommand");
    } else {
      // A locus is bound to the objects it follows and cannot be assigned:
      // its reader reads every member before it changes one.
      from_json(j, binding_.value());
    }
    binding_.published();
  }

private:
  SendReceiveBinding<T> binding_;
};

extern template class SendCommand<VecMat::FixedVector<double, 2>>;
extern template class ReceiveCommand<VecMat::FixedVector<double, 2>>;
extern template class SendCommand<Sense>;
extern template class ReceiveCommand<Sense>;
