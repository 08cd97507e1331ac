#pragma once
// The process-wide JSON table: an append-only list of labelled JSON values.
//
// Every stored result appends its JSON under the command line that re-creates
// it, and in remote-procedure-call mode every settings change appends the
// setting's JSON under the setting's name. The RPC service answers a request
// with the entries that its command added, so entries are only ever appended:
// none is replaced, reordered or removed, and labels may repeat.
//
// A value is kept either as a JSON value or, for the large values of stored
// loci, as its compact text made when it is stored: the text is several
// times smaller than the tree of JSON nodes it stands for, and it is exactly
// what the table answers (the compact dump). Both kinds dump alike. Where
// nothing reads the table while the run goes on (a batch run: no service
// answers from it), such a text may be left to be written when it is first
// read (`storeTextWhenRead`): the entry is appended as it would be, and a
// run that never reads it never pays for the text.
//
// The table is used on the GUI thread only and is not locked. A reader on
// another thread may look at it only while the GUI thread cannot store; it
// should remember positions by index, since appending may move the entries.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/SizedText.h"

class JSONTable {
public:
  class Value {
  public:
    // A JSON value (and so anything a JSON value is made from).
    template <class T>
      requires(!std::is_same_v<std::remove_cvref_t<T>, Value> && std::is_constructible_v<nlohmann::json, T>)
    Value(T&& value) : json_(std::forward<T>(value)) {}
    // The compact text of a JSON value, as `dump()` writes it; it is kept as
    // it is and parsed only when another form is asked for.
    static Value compactText(SizedText text);
    // The compact text that `write` gives, written when first asked for
    // (once, also when several threads ask at once).
    static Value compactTextWhenRead(std::function<SizedText()> write);

    // As nlohmann::json::dump: the compact form of a text value is its text.
    std::string dump(int indent = -1, char indentChar = ' ', bool ensureAscii = false,
                     nlohmann::json::error_handler_t handler = nlohmann::json::error_handler_t::strict) const;
    nlohmann::json json() const;
    operator nlohmann::json() const { return json(); }
    bool isText() const { return isText_; }
    // The bytes the value keeps in its text (0 for a JSON value).
    std::size_t textSize() const { return text().size(); }

    friend bool operator==(Value const& a, nlohmann::json const& b) { return a.json() == b; }
    friend std::ostream& operator<<(std::ostream& os, Value const& v);

  private:
    // A text written when first read; copies of the value share it.
    struct Deferred {
      std::function<SizedText()> write;
      std::once_flag once;
      SizedText text;
    };
    Value() = default;
    SizedText const& text() const;
    nlohmann::json json_;
    SizedText text_;
    std::shared_ptr<Deferred> deferred_;
    bool isText_ = false;
  };
  using Entry = std::pair<std::string, Value>;
  using Entries = std::vector<Entry>;

  // The entries in the order of storing; created empty on first use.
  static Entries& table();
  // Appends (label, value). With the debug channel "JSONTable" on, the whole
  // table is then printed to standard error.
  static void store(std::string label, nlohmann::json value);
  // Appends (label, value) with the value kept as its compact text.
  static void storeText(std::string label, std::string const& compactText);
  static void storeText(std::string label, SizedText compactText);
  // Appends (label, value) with the value's compact text written by `write`
  // when first read.
  static void storeTextWhenRead(std::string label, std::function<SizedText()> write);
  // Whether stores may leave their large texts to be written when first
  // read: in a run where no service answers from the table as the run goes
  // (a batch run; set once, before the first store).
  static bool textsWhenRead();
  static void textsWhenRead(bool value);
  // The compact text of a value, as dump() with invalid UTF-8 replaced,
  // written into storage sized from the last text made, so that the text
  // is not copied over and over as it grows (storeText keeps it in storage
  // of its exact size).
  static std::string compactText(nlohmann::json const& value);
  static bool empty();
  static std::size_t size();
  static Entries::const_iterator cend();
  // The last entry; the beginning (which is the end) of an empty table.
  static Entries::const_iterator lastIter();
  // "JSONTable:" followed by "  empty" or one block per entry: the label in
  // single quotes, a tab, the value dumped with an indentation of one blank
  // (shortened as the arguments of the debug channel "JSONTable" say) and a
  // line "-----".
  static void print(std::ostream& os);
};
