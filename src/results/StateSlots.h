#pragma once
// The trace of the shared state slots: the variables through which the state
// of a computation passes from one command to the next (the reference state,
// the click point, the second state and the speed picked, the current
// wave-curve component and the rarefaction a composite continues, the
// current state and speed, the family and the sense). The README's table
// "Shared state" lists each slot with its writers and readers.
//
// A slot is a variable that many objects hold by reference. The application
// object names each one once by its address (`name`); a writer that holds a
// slot only by reference (a point listener, a "-at point" command, a copy)
// reports its write through `wrote(slot, writer)`, which writes nothing for
// an address that names no slot. The current state and speed, which live in
// one place, report through `wroteNamed`.
//
// With the debug channel "StateSlots" on, every reported write gives one
// line on standard error, written in one piece:
//
//     StateSlots: refState = 0.2 0.3 by ChoiceCommand in "Wave Curve at point: 0.2 0.3"
//
// the slot, the value written (at the stream's default precision), the
// writer, and the command line that runs (left out between lines). With the
// channel off a write costs the channel test, which returns at once while no
// channel is on; nothing is formatted. GUI thread only.
#include <cstddef>
#include <ostream>
#include <span>
#include <sstream>
#include <string>

#include "helia/Debug.h"
#include "results/ResultsChannels.h"

namespace StateSlots {

// The channel's name.
inline constexpr char const* channel = ResultsChannels::stateSlots;

// Names the slot at `slot`; `forget` takes the name back (before the slot goes).
void name(void const* slot, std::string const& slotName);
void forget(void const* slot);
// The name of the slot at `slot`; empty when it names none.
std::string nameOf(void const* slot);

// Writes the trace line of one write.
void traceLine(std::string const& slotName, char const* writer, std::string const& value);

// Whether a value has a stream form; a variable without one is never a slot.
template <class T>
concept Streamable = requires(std::ostream& os, T const& value) { os << value; };

// The write of `writer` into the slot that `slot` refers to, with the value
// it now holds; nothing for a variable that names no slot.
template <class T>
void wrote(T const& slot, char const* writer) {
  if constexpr (Streamable<T>) {
    if (!Debug::debugging(channel)) return;
    std::string const slotName = nameOf(&slot);
    if (slotName.empty()) return;
    std::ostringstream os;
    os << slot;
    traceLine(slotName, writer, os.str());
  }
}

// The same with the value's text made by `text()`, for a value whose stream
// form is not one line (the current component); called only while the channel is on.
template <class T, class F>
void wrote(T const& slot, char const* writer, F const& text) {
  if (!Debug::debugging(channel)) return;
  std::string const slotName = nameOf(&slot);
  if (!slotName.empty()) traceLine(slotName, writer, text());
}

// The write of `writer` into the run of values that starts at `values[0]`
// (what a settings line writes), the values separated by blanks.
template <class T>
void wroteValues(std::span<T const> values, char const* writer) {
  if constexpr (Streamable<T>) {
    if (!Debug::debugging(channel) || values.empty()) return;
    std::string const slotName = nameOf(values.data());
    if (slotName.empty()) return;
    std::ostringstream os;
    for (std::size_t i = 0; i < values.size(); ++i) os << (i == 0 ? "" : " ") << values[i];
    traceLine(slotName, writer, os.str());
  }
}

// The write of `writer` into the slot named `slotName`.
template <class T>
void wroteNamed(char const* slotName, char const* writer, T const& value) {
  if (!Debug::debugging(channel)) return;
  std::ostringstream os;
  os << value;
  traceLine(slotName, writer, os.str());
}

}  // namespace StateSlots
