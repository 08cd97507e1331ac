#pragma once
// A named space of fixed dimension in which geometric objects live. Spaces
// are shared through the handle `Space` and never change once made; two
// spaces are the same when their dimensions and names are equal.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace plenar {

class ActualSpace {
public:
  ActualSpace(std::string name, unsigned dim);
  // Reads the rest of a space line after its tag: the dimension, one
  // separating character and the name up to the end of the line. Keeps the
  // name "default space" and dimension 0 unless the stream is still good
  // afterwards; a negative dimension or one above MAX_SPACE_DIMENSION()
  // fails the stream.
  explicit ActualSpace(std::istream& is);

  unsigned dim() const { return dim_; }
  const std::string& name() const { return name_; }

private:
  std::string name_ = "default space";
  std::uint32_t dim_ = 0;
};

class Space {
public:
  Space(std::string name, unsigned dim);
  Space(std::shared_ptr<const ActualSpace> actual);

  unsigned dim() const { return actual_->dim(); }
  const std::string& name() const { return actual_->name(); }
  const std::shared_ptr<const ActualSpace>& actual() const { return actual_; }

  // The zero-dimensional space "null", made once per process.
  static const Space& null();

private:
  std::shared_ptr<const ActualSpace> actual_;
};

bool operator==(const Space& a, const Space& b);
// The space line: "#Space ", the dimension, a blank, the name, a newline.
std::ostream& operator<<(std::ostream& os, const Space& space);

}  // namespace plenar
