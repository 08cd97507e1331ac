#pragma once
// Objects with a text form that can be written to a stream.
#include <iosfwd>

class Insertable {
public:
  virtual ~Insertable() = default;
  virtual void insert(std::ostream& os) const = 0;
};

std::ostream& operator<<(std::ostream& os, Insertable const& x);
