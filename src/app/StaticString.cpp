#include "app/StaticString.h"

#include <list>
#include <memory>

std::string const& static_string(std::string const& text) {
  // A list: its elements never move when others are added.
  static auto const texts = std::make_unique<std::list<std::string>>();
  return texts->emplace_back(text);
}
