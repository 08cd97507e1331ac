/*
 * Supplies the defaults a computation falls back on when it overrides nothing, and the output
 * style shared by all results.
 */
#include "results/Makeable.h"

#include <iostream>
#include <map>
#include <typeindex>
#include <typeinfo>
#include "helia/ErrorLines.h"

void Makeable::insert(std::ostream&) const {
  ErrorLines::warning("Saving objects of type ", name(), " is not implemented\n");
}

void Makeable::make() {}

void Makeable::store(bool) {}

std::string const& Makeable::name() const {
  static std::string const n = "Makeable";
  return n;
}

std::string const& Makeable::search_string() const {
  // One text per most-derived class, made on the first request of that class.
  static std::map<std::type_index, std::string> strings;
  // typeid of a polymorphic object gives its most-derived class, so subclasses do not share a
  // text. Map nodes stay in place, so references returned earlier survive later insertions.
  std::type_index const key(typeid(*this));
  auto it = strings.find(key);
  if (it == strings.end()) it = strings.emplace(key, name() + ":").first;
  return it->second;
}

void Makeable::extract(std::istream&) {
  ErrorLines::failingWarning("Reading objects of type ", name(), " is not implemented\n");
}

OutputStyle& Makeable::outputStyle() {
  static OutputStyle style = OutputStyle::Internal;
  return style;
}
