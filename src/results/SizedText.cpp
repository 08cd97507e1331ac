/*
 * Obtains, fills and shrinks malloc blocks; a writer's text passes through allocate, checkWithin
 * and keep, while a copied text gets its exact size at once.
 */
#include "results/SizedText.h"

#include <cstring>
#include <new>

#include "helia/loguru.h"

// Zero room asks for 1 char, because malloc(0) may return null and would pass for a failure.
SizedText::Block SizedText::allocate(std::size_t room) {
  Block block(static_cast<char*>(std::malloc(room == 0 ? 1 : room)));
  if (!block) throw std::bad_alloc();
  return block;
}

void SizedText::checkWithin(std::size_t size, std::size_t room) {
  CHECK_F(size <= room, "a text of %zu chars written into room for %zu", size, room);
}

void SizedText::keep(Block block, std::size_t size) {
  // Shrinking never moves the text; should the allocator decline, the
  // block is kept as it is.
  if (char* shrunk = static_cast<char*>(std::realloc(block.get(), size == 0 ? 1 : size))) {
    (void)block.release();
    // realloc has already disposed of the old pointer, so without the release above this reset
    // would free it a second time.
    block.reset(shrunk);
  }
  data_ = std::move(block);
  size_ = size;
}

SizedText::SizedText(std::string_view text) {
  Block block = allocate(text.size());
  if (!text.empty()) std::memcpy(block.get(), text.data(), text.size());
  data_ = std::move(block);
  size_ = text.size();
}

SizedText& SizedText::operator=(SizedText const& other) {
  // The copy is complete before the move, so a failed allocation leaves this text unchanged.
  if (this != &other) *this = SizedText(other);
  return *this;
}
