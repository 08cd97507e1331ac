#include "Pattern.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr auto polynomial = std::regex::ECMAScript | std::regex_constants::__polynomial;

std::string checkedLength(std::string text) {
  if (text.size() > Pattern::maxLength)
    throw std::length_error("the pattern has " + std::to_string(text.size()) + " characters, more than " +
                            std::to_string(Pattern::maxLength));
  return text;
}

// The search as one walk from the start of the text: the executor looks for
// a match at each start position in turn, which costs the square of the
// text's length when nothing matches; "[\s\S]*" (any character, line ends
// too) in front lets a single walk try every start at once. The pattern is
// compiled alone first, so that a bad one (such as "a)|(b", which the group
// would make valid) is refused as it is.
std::regex searchFromTheStart(std::string const& text) {
  std::regex const alone(text, polynomial);
  return std::regex("[\\s\\S]*(?:" + text + ")", polynomial);
}

}  // namespace

Pattern::Pattern(std::string text)
    : text_(checkedLength(std::move(text))), expression_(searchFromTheStart(text_)) {}

bool Pattern::foundIn(std::string const& text) const {
  return std::regex_search(text, expression_, std::regex_constants::match_continuous);
}
