/*
 * Keeps the process-wide list of labelled values and gives each value two faces, JSON and compact
 * text. A store call wraps its argument in a Value and appends it; a reader then goes through
 * dump(), json() or the stream operator. These choose by isText_ between the JSON member and
 * text(), which runs a postponed writer on first need. Text is parsed back to JSON only when a
 * form other than the compact one is asked for.
 */
#include "results/JSONTable.h"

#include <iostream>
#include <memory>

#include "helia/Debug.h"
#include "helia/StringUtilities.h"
#include "results/ResultsChannels.h"

JSONTable::Entries& JSONTable::table() {
  // Made on the first call, so a store during the static initialisation of another source still
  // finds a table.
  static auto const entries = std::make_unique<Entries>();
  return *entries;
}

// json_ stays null in a text value, so isText_ and not json_ tells what the value holds.
JSONTable::Value JSONTable::Value::compactText(SizedText text) {
  Value v;
  v.text_ = std::move(text);
  v.isText_ = true;
  return v;
}

JSONTable::Value JSONTable::Value::compactTextWhenRead(std::function<SizedText()> write) {
  Value v;
  // Shared, because a once_flag cannot be copied and copies of the value must see the text that
  // any one of them had written.
  v.deferred_ = std::make_shared<Deferred>();
  v.deferred_->write = std::move(write);
  v.isText_ = true;
  return v;
}

SizedText const& JSONTable::Value::text() const {
  if (!deferred_) return text_;
  Deferred& d = *deferred_;
  // If write throws, the flag stays unset: the exception reaches this reader and the next one runs
  // write again.
  std::call_once(d.once, [&d] {
    d.text = d.write();
    // Frees whatever the writer captured, as it is not called again after success.
    d.write = nullptr;
  });
  return d.text;
}

std::string JSONTable::Value::dump(int indent, char indentChar, bool ensureAscii,
                                   nlohmann::json::error_handler_t handler) const {
  if (!isText_) return json_.dump(indent, indentChar, ensureAscii, handler);
  // The kept bytes go out as they are and the handler is not consulted; an indentation or ASCII
  // escaping needs the parse below.
  if (indent < 0 && !ensureAscii) return text().str();
  return json().dump(indent, indentChar, ensureAscii, handler);
}

nlohmann::json JSONTable::Value::json() const {
  if (!isText_) return json_;
  std::string_view const view = text().view();
  // Each call parses anew, and text that is not JSON throws a parse error.
  return nlohmann::json::parse(view.begin(), view.end());
}

std::ostream& operator<<(std::ostream& os, JSONTable::Value const& v) {
  if (v.isText_) return os << v.text().view();
  // Replacing bad UTF-8 keeps printing from throwing, which the strict default of dump() would do.
  return os << v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JSONTable::store(std::string label, nlohmann::json value) {
  table().emplace_back(std::move(label), Value(std::move(value)));
  if (Debug::debugging(ResultsChannels::jsonTable)) print(std::cerr);
}

std::string JSONTable::compactText(nlohmann::json const& value) {
  static thread_local std::size_t lastSize = 0;
  std::string text;
  // Leaves a quarter more than the last text of this thread, plus 64 bytes: after a text of 1000
  // bytes it reserves 1000 + 250 + 64 = 1314, and 64 on the first call.
  text.reserve(lastSize + lastSize / 4 + 64);
  nlohmann::detail::serializer<nlohmann::json> writer(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                                                      nlohmann::json::error_handler_t::replace);
  writer.dump(value, false, false, 0);
  lastSize = text.size();
  return text;
}

void JSONTable::storeText(std::string label, std::string const& compactText) {
  storeText(std::move(label), SizedText(compactText));
}

void JSONTable::storeText(std::string label, SizedText compactText) {
  table().emplace_back(std::move(label), Value::compactText(std::move(compactText)));
  if (Debug::debugging(ResultsChannels::jsonTable)) print(std::cerr);
}

void JSONTable::storeTextWhenRead(std::string label, std::function<SizedText()> write) {
  table().emplace_back(std::move(label), Value::compactTextWhenRead(std::move(write)));
  // With the channel on, print() dumps every entry, so the writer runs at once and nothing is
  // postponed.
  if (Debug::debugging(ResultsChannels::jsonTable)) print(std::cerr);
}

namespace {
bool& readAfter() {
  static bool value = false;
  return value;
}
}  // namespace

bool JSONTable::textsWhenRead() { return readAfter(); }

void JSONTable::textsWhenRead(bool value) { readAfter() = value; }

bool JSONTable::empty() { return table().empty(); }

std::size_t JSONTable::size() { return table().size(); }

JSONTable::Entries::const_iterator JSONTable::cend() { return table().cend(); }

JSONTable::Entries::const_iterator JSONTable::lastIter() {
  Entries const& t = table();
  // Stepping back from the end of an empty vector would be undefined, hence the separate case.
  return t.empty() ? t.cbegin() : t.cend() - 1;
}

void JSONTable::print(std::ostream& os) {
  os << "JSONTable:";
  if (table().empty()) {
    os << "  empty\n";
    return;
  }
  os << '\n';
  bool const tracing = Debug::debugging(ResultsChannels::jsonTable);
  if (tracing) os << "vvvvv table():\n-----\n";
  std::string const args = Debug::args(ResultsChannels::jsonTable);
  for (Entry const& e : table()) {
    // A listing must not fail on a text that is not valid UTF-8: such bytes
    // are shown replaced.
    std::string const text =
        e.second.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    os << '\'' << e.first << "'\t" << truncate(text, args) << "\n-----\n";
  }
  if (tracing) os << "^^^^^ end table()\n";
}
