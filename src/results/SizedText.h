#pragma once
// A text kept in storage of exactly its size, written in place.
//
// A writer is given room for at most a known number of chars and writes the
// text at once where it is kept. What the writer leaves unused goes back to
// the allocator by shrinking the block (realloc shrinks a block where it
// lies), so that a large text is neither written into a scratch buffer and
// copied, nor kept with spare capacity. Value semantics: a copy copies the
// text.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class SizedText {
public:
  SizedText() = default;
  explicit SizedText(std::string_view text);
  SizedText(SizedText const& other) : SizedText(other.view()) {}
  // A moved-from text is empty.
  SizedText(SizedText&& other) noexcept
      : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  SizedText& operator=(SizedText const& other);
  SizedText& operator=(SizedText&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  // The text that write(char* begin) -> char* end writes at begin; it may
  // use at most `room` chars from begin, the chars after its end included.
  template <class Write>
  static SizedText written(std::size_t room, Write&& write);

  std::string_view view() const { return {data_.get(), size_}; }
  std::size_t size() const { return size_; }
  std::string str() const { return std::string(view()); }

private:
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  using Block = std::unique_ptr<char, Free>;
  static Block allocate(std::size_t room);
  // A writer that went past its room has corrupted memory: a fatal error.
  static void checkWithin(std::size_t size, std::size_t room);
  // Keeps the first `size` chars of a block of `room`.
  void keep(Block block, std::size_t size);

  Block data_;
  std::size_t size_ = 0;
};

template <class Write>
SizedText SizedText::written(std::size_t room, Write&& write) {
  Block block = allocate(room);
  char* const end = write(block.get());
  auto const size = static_cast<std::size_t>(end - block.get());
  checkWithin(size, room);
  SizedText text;
  text.keep(std::move(block), size);
  return text;
}
