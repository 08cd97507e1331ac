#pragma once
// Objects that read their text form from a stream and are known by a
// search string (their name in commands and tables).
#include <iosfwd>
#include <string>

class Extractable {
public:
  virtual ~Extractable() = default;
  virtual std::string const& search_string() const = 0;
  virtual void extract(std::istream& is) = 0;
};

std::istream& operator>>(std::istream& is, Extractable& x);
