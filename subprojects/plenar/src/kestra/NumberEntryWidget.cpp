/*
 * Compiles the floating-point number entry once for the library, matching the extern template
 * declarations in the header, and defines its Enter callback.
 */
#include "NumberEntryWidget.h"

namespace plenar {

void number_entry_callback_double(Fl_Widget* widget, void* data) {
  auto* entry = static_cast<NumberEntryWidget<double, Fl_Float_Input>*>(data);
  if (entry == nullptr || dynamic_cast<Fl_Float_Input*>(widget) == nullptr) return;
  // Parsing and reformatting makes the shown text agree with the number reported next.
  entry->value(entry->value());
  entry->proc(entry->value());
}

template class NumberEntryWidget<double, Fl_Float_Input>;
template void number_entry_accel_callback<double, Fl_Float_Input>(Fl_Widget*, void*);
template void clamp_value<int, Fl_Value_Input>(bool, int&);

}  // namespace plenar
