/*
 * Keeps the publisher's side of a two-sided link and delivers over a snapshot of it.
 * Subscriber::subscribe and unsubscribe call link and unlink, so both lists change together, and
 * copying a publisher goes through subscribe for the same reason. The notify variants differ only
 * in the predicate they hand to deliver.
 */
#include "Publisher.h"

#include "Subscriber.h"

#include <algorithm>
#include <atomic>

std::uint64_t Publisher::nextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

Publisher::Publisher() : alive_(std::make_shared<bool>(true)) {}

// The copy gets its own alive_ flag: sharing the original's would let the death of one stop
// deliveries of the other.
Publisher::Publisher(Publisher const& other) : alive_(std::make_shared<bool>(true)) {
  for (Link const& l : other.links_) l.subscriber->subscribe(*this);
}

Publisher& Publisher::operator=(Publisher const& other) {
  // Without this test unlinkAll would empty the very list the loop then reads.
  if (this == &other) return *this;
  unlinkAll();
  for (Link const& l : other.links_) l.subscriber->subscribe(*this);
  return *this;
}

Publisher::~Publisher() {
  *alive_ = false;
  unlinkAll();
}

void Publisher::unlinkAll() {
  // Tell every subscriber first; then forget them.
  std::vector<Link> links;
  links.swap(links_);
  for (Link const& l : links) {
    auto& pubs = l.subscriber->publishers_;
    pubs.erase(std::remove(pubs.begin(), pubs.end(), this), pubs.end());
  }
}

void Publisher::link(Subscriber& s, std::uint64_t serial) { links_.push_back({&s, serial}); }

void Publisher::unlink(Subscriber const& s) {
  std::erase_if(links_, [&](Link const& l) { return l.subscriber == &s; });
}

bool Publisher::linked(Link const& l) const {
  return std::any_of(links_.begin(), links_.end(), [&](Link const& m) {
    return m.subscriber == l.subscriber && m.serial == l.serial;
  });
}

bool Publisher::hasSubscriber(Subscriber const& s) const {
  return std::any_of(links_.begin(), links_.end(),
                     [&](Link const& l) { return l.subscriber == &s; });
}

template <class Pred>
void Publisher::deliver(Pred wanted) {
  // Deliver to the subscribers linked when the delivery starts, in order,
  // skipping any that has been unlinked (or destroyed) in the meantime.
  std::vector<Link> const snapshot = links_;
  // This copy keeps the flag readable when a receive destroys the publisher; the loop then returns
  // before it touches links_.
  std::shared_ptr<bool> const alive = alive_;
  for (Link const& l : snapshot) {
    if (!*alive) return;
    // linked must come first: it compares address and serial without dereferencing the pointer,
    // which may dangle, while wanted receives a reference to the subscriber.
    if (!linked(l) || !wanted(*l.subscriber)) continue;
    l.subscriber->receive(*this);
  }
}

void Publisher::notify() {
  deliver([](Subscriber const&) { return true; });
}

void Publisher::notifyAllExcept(Subscriber const& except) {
  deliver([&](Subscriber const& s) { return &s != &except; });
}

void Publisher::notifyOnly(Subscriber const& only) {
  deliver([&](Subscriber const& s) { return &s == &only; });
}

std::string Publisher::publisherId() const { return "Publisher"; }
