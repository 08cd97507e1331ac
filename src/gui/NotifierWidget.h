#pragma once
// Controls bound to a setting in both directions.
//
// A NotifierWidget<T, Aux, Conv> keeps one or more controls (of class Aux)
// equal to the values of a Notifier<T>. When the setting publishes, from a
// command line, a replayed journal line, a coordinator or another control,
// every control shows the values again. When the user changes a control, the
// widget rereads all its controls, writes all the setting's values and lets
// the setting publish once: its journal line (which replays the change), its
// JSON mirror, its info line and every other bound control follow. The
// widget never compares old and new values, composes no command line and
// writes no journal line itself.
//
// Conv fixes how a value crosses between setting and control: Cast<T, U> is
// a plain cast both ways (an enumerator is the index of a choice item, a
// bool the mask 0 or 1 of a check button), Id<T> no conversion, and
// BitsetConverter<T> maps a flag set onto a row of check buttons, bit i on
// button i, keeping only the set's own bits on the way back.
//
// The five kinds: choice (one drop-down per value), toggle row (one row of
// check buttons for a bool or a flag set), number entry (one entry per
// value; the unsigned forms keep to the setting's bounds), text entry and
// text display (one string). A widget lives as long as the panel or tab that
// holds it; destroying it ends its subscription and leaves the setting as it
// is.
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Value_Input.H>

#include <bitset>
#include <cstddef>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "kestra/ChoiceWidget.h"
#include "kestra/GUI.h"
#include "kestra/LabeledWidget.h"
#include "kestra/NumberEntryWidget.h"
#include "helia/Subscriber.h"
#include "kestra/TextDisplayWidget.h"
#include "kestra/TextWidget.h"
#include "kestra/ToggleWidget.h"
#include "kestra/WidgetGroup.h"
#include "results/StateSlots.h"
#include "settings/EnumIO.h"
#include "settings/FlagSets.h"
#include "settings/Notifier.h"

// A plain value cast both ways; any non-zero mask is true for a bool.
template <class T, class U>
struct Cast {
  static U toWidget(T const& v) { return static_cast<U>(v); }
  static T fromWidget(U const& u) { return static_cast<T>(u); }
};

template <class T>
struct Id {
  static T toWidget(T const& v) { return v; }
  static T fromWidget(T const& v) { return v; }
};

// A flag set as the mask of a row of check buttons: the low 32 bits towards
// the control, only the set's own bits back.
template <class T>
struct BitsetConverter {
  static constexpr unsigned mask = (1u << T::size()) - 1u;
  static unsigned toWidget(T const& v) { return static_cast<unsigned>(v.bits_.to_ulong() & 0xffffffffUL); }
  static T fromWidget(unsigned m) { return T(std::bitset<T::size()>(m & mask)); }
};

template <class T, class Aux, class Conv>
class NotifierWidget : public Subscriber {
public:
  using Value = T;
  using Control = Aux;

  // Binds to the setting and subscribes; the kind's init makes the controls.
  explicit NotifierWidget(Notifier<T>& notifier)
      : notifier_(notifier), count_(notifier.size_), values_(notifier.values_), controls_(count_) {
    subscribe(notifier_);
  }
  ~NotifierWidget() override = default;
  NotifierWidget(NotifierWidget const&) = delete;
  NotifierWidget& operator=(NotifierWidget const&) = delete;

  std::string subscriberId() const override { return notifier_.name_ + " Widget"; }
  void receive(Publisher&) override { copyNotifierToWidgets(); }

  // Every value from its control, then one publication. The journal line
  // of a change the user made reaches the output file at once.
  virtual void copyWidgetsToNotifier() {
    for (std::size_t i = 0; i < count_; ++i) values_[i] = widgetValue(i);
    StateSlots::wroteValues(std::span<T const>(values_), "NotifierWidget");
    notifier_.notify();
    std::cout.flush();
  }
  // Every control shows its value; publishes nothing.
  virtual void copyNotifierToWidgets() {
    for (std::size_t i = 0; i < count_; ++i)
      if (controls_[i]) controls_[i]->value(Conv::toWidget(values_[i]));
  }
  // New values (at least count of them), then one publication: the controls
  // follow through receive.
  virtual void setNotifierOnly(std::span<T const> newValues) {
    for (std::size_t i = 0; i < count_; ++i) values_[i] = newValues[i];
    StateSlots::wroteValues(std::span<T const>(values_), "NotifierWidget");
    notifier_.notify();
  }
  // The value that control i shows, converted to the setting's type.
  T widgetValue(std::size_t i) const { return Conv::fromWidget(controls_[i]->value()); }

  Notifier<T>& notifier() const { return notifier_; }
  std::size_t count() const { return count_; }
  Aux& control(std::size_t i) const { return *controls_.at(i); }

protected:
  Notifier<T>& notifier_;
  std::size_t count_;
  std::span<T> values_;
  std::vector<std::unique_ptr<Aux>> controls_;
};

namespace plenar {

// ---- choice -----------------------------------------------------------------

template <class T>
class NotifierChoiceAux;

template <class T, int I>
class NotifierChoiceWidget : public NotifierWidget<T, NotifierChoiceAux<T>, Cast<T, int>> {
  using Base = NotifierWidget<T, NotifierChoiceAux<T>, Cast<T, int>>;

public:
  using Base::Base;
  // One drop-down per value, items the enumeration's names without a final
  // "Unrecognized", labelled with the value's element name.
  void init(WidgetGroup& group);
};

template <class T>
class NotifierChoiceAux : public ChoiceWidget {
public:
  NotifierChoiceAux(WidgetGroup& group, std::string const& label, NotifierChoiceWidget<T, 0>& owner)
      : ChoiceWidget(group, pruned(EnumIO<T>::enum_names()), label), owner_(&owner) {}
  void proc(int) override { owner_->copyWidgetsToNotifier(); }

private:
  NotifierChoiceWidget<T, 0>* owner_;
};

template <class T, int I>
void NotifierChoiceWidget<T, I>::init(WidgetGroup& group) {
  for (std::size_t i = 0; i < this->count_; ++i) {
    this->controls_[i] = std::make_unique<NotifierChoiceAux<T>>(group, this->notifier_.name_ + ": ", *this);
    std::string const element =
        i < this->notifier_.elementNames_.size() ? this->notifier_.elementNames_[i] : this->notifier_.name_;
    this->controls_[i]->display_label(element + ": ");
  }
}

template <class T, int I>
class NotifierChoice : public NotifierChoiceWidget<T, I> {
public:
  NotifierChoice(WidgetGroup& group, Notifier<T>& notifier) : NotifierChoiceWidget<T, I>(notifier) {
    this->init(group);
    this->copyNotifierToWidgets();
  }
};

// ---- toggle row -------------------------------------------------------------

template <class T, class Conv>
class NotifierToggleAux;

template <class T, class Conv>
class NotifierToggleWidget : public NotifierWidget<T, NotifierToggleAux<T, Conv>, Conv> {
  using Base = NotifierWidget<T, NotifierToggleAux<T, Conv>, Conv>;

public:
  using Base::Base;
  // One row of check buttons named by the element names; labelled with the
  // setting's name when there are two names or more (a bool's one button
  // carries the name itself).
  void init(WidgetGroup& group);
};

template <class T, class Conv>
class NotifierToggleAux : public ToggleWidget {
public:
  NotifierToggleAux(WidgetGroup& group, std::vector<std::string> const& names, std::string const& label,
                    NotifierToggleWidget<T, Conv>& owner)
      : ToggleWidget(group, names, label, true), owner_(&owner) {}
  void proc(unsigned) override { owner_->copyWidgetsToNotifier(); }

private:
  NotifierToggleWidget<T, Conv>* owner_;
};

template <class T, class Conv>
void NotifierToggleWidget<T, Conv>::init(WidgetGroup& group) {
  auto const& names = this->notifier_.elementNames_;
  std::string const label = names.size() < 2 ? std::string() : this->notifier_.name_ + ": ";
  this->controls_[0] = std::make_unique<NotifierToggleAux<T, Conv>>(group, names, label, *this);
}

template <class T, class Conv>
class NotifierToggleGeneral : public NotifierToggleWidget<T, Conv> {
public:
  NotifierToggleGeneral(WidgetGroup& group, Notifier<T>& notifier) : NotifierToggleWidget<T, Conv>(notifier) {
    this->init(group);
    this->copyNotifierToWidgets();
  }
};

// ---- number entry -----------------------------------------------------------

template <class T, class Input>
class NotifierNumberEntryAux;

template <class T, class Input, int I>
class NotifierNumberEntryWidget : public NotifierWidget<T, NotifierNumberEntryAux<T, Input>, Id<T>> {
  using Base = NotifierWidget<T, NotifierNumberEntryAux<T, Input>, Id<T>>;

public:
  using Base::Base;
  // One entry per value labelled with its element name; the unsigned forms
  // take the setting's bounds, so a typed value arrives clamped.
  void init(WidgetGroup& group);
};

template <class T, class Input>
class NotifierNumberEntryAux : public NumberEntryWidget<T, Input> {
public:
  NotifierNumberEntryAux(WidgetGroup& group, NotifierNumberEntryWidget<T, Input, 0>& owner)
      : NumberEntryWidget<T, Input>(group, "", GUI::default_max_n_digits), owner_(&owner) {}
  void proc(T) override { owner_->copyWidgetsToNotifier(); }

private:
  NotifierNumberEntryWidget<T, Input, 0>* owner_;
};

template <class T, class Input, int I>
void NotifierNumberEntryWidget<T, Input, I>::init(WidgetGroup& group) {
  for (std::size_t i = 0; i < this->count_; ++i) {
    // The entries of one setting stand on one row.
    WidgetGroup& place = i == 0 ? group : group.no_newline();
    this->controls_[i] = std::make_unique<NotifierNumberEntryAux<T, Input>>(place, *this);
    std::string const element =
        i < this->notifier_.elementNames_.size() ? this->notifier_.elementNames_[i] : this->notifier_.name_;
    this->controls_[i]->display_label(element);
    if constexpr (std::is_integral_v<T>) {
      this->controls_[i]->min_value(this->notifier_.lower_);
      this->controls_[i]->max_value(this->notifier_.upper_);
    }
  }
}

template <class T, class Input, int I>
class NotifierNumberEntry : public NotifierNumberEntryWidget<T, Input, I> {
public:
  NotifierNumberEntry(WidgetGroup& group, Notifier<T>& notifier) : NotifierNumberEntryWidget<T, Input, I>(notifier) {
    this->init(group);
    this->copyNotifierToWidgets();
  }
};

// ---- text entry -------------------------------------------------------------

class NotifierTextAux;

class NotifierTextWidget : public NotifierWidget<std::string, NotifierTextAux, Id<std::string>> {
public:
  using NotifierWidget::NotifierWidget;
  // One entry, labelled with the setting's name, that keeps its text.
  void init(WidgetGroup& group, unsigned nChars);
};

class NotifierTextAux : public TextWidget {
public:
  NotifierTextAux(WidgetGroup& group, std::string const& label, unsigned nChars, NotifierTextWidget& owner);
  // A text holding ";" or a line break would become several command lines
  // when its journal line is replayed: it is refused with a warning and the
  // setting stays as it was.
  void proc(std::string const& text) override;

private:
  NotifierTextWidget* owner_;
};

class NotifierText : public NotifierTextWidget {
public:
  NotifierText(WidgetGroup& group, Notifier<std::string>& notifier, unsigned nChars);
};

// ---- text display -----------------------------------------------------------

class NotifierTextDisplayWidget : public NotifierWidget<std::string, TextDisplayWidget, Id<std::string>> {
public:
  using NotifierWidget::NotifierWidget;
  // One read-only display labelled with the setting's name; it never writes
  // the setting.
  void init(WidgetGroup& group, unsigned nChars, unsigned nLines);
  // The display shows the setting's text in place of what it showed.
  void copyNotifierToWidgets() override;
};

class NotifierTextDisplay : public NotifierTextDisplayWidget {
public:
  NotifierTextDisplay(WidgetGroup& group, Notifier<std::string>& notifier, unsigned nChars, unsigned nLines);
};

}  // namespace plenar

// True when a text would run as more than one command line (it holds ";" or
// a line break); such texts are refused by the controls that compose lines.
bool splitsCommandLine(std::string const& text);
