#include "Tee.h"

std::streambuf* teebuf::primary() const {
  if (auto const* relay = dynamic_cast<IO::RelayBuf const*>(first_)) return relay->primary();
  return first_;
}

void teebuf::primary(std::streambuf* buf) {
  if (auto* relay = dynamic_cast<IO::RelayBuf*>(first_))
    relay->primary(buf);
  else
    first_ = buf;
}

teebuf::int_type teebuf::overflow(int_type c) {
  using traits = traits_type;
  // Writing the end-of-file marker does nothing and succeeds.
  if (traits::eq_int_type(c, traits::eof())) return traits::not_eof(c);
  char const ch = traits::to_char_type(c);
  // Both buffers are always tried.
  bool const ok1 = !traits::eq_int_type(first_->sputc(ch), traits::eof());
  bool const ok2 = !traits::eq_int_type(second_->sputc(ch), traits::eof());
  // The character's unsigned value: never end-of-file, even for byte 255.
  return ok1 && ok2 ? traits::to_int_type(ch) : traits::eof();
}

std::streamsize teebuf::xsputn(char const* s, std::streamsize n) {
  std::streamsize const n1 = first_->sputn(s, n);
  std::streamsize const n2 = second_->sputn(s, n);
  return n1 < n2 ? n1 : n2;
}

int teebuf::sync() {
  int const r1 = first_->pubsync();
  int const r2 = second_->pubsync();
  return r1 == 0 && r2 == 0 ? 0 : -1;
}

Tee::Tee(std::ostream& first, std::ostream& second)
    : first_(first), second_(second), buf_(first.rdbuf(), second.rdbuf()) {
  first_.flush();
  first_.rdbuf(&buf_);
}

Tee::~Tee() {
  if (first_.rdbuf() == &buf_) {
    first_.flush();
    first_.rdbuf(buf_.first());
  }
}
