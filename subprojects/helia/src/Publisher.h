#pragma once
// The publishing half of the observer pair.
//
// A publisher keeps a list of subscribers and calls their `receive` with
// itself, synchronously and in subscription order. Links are kept on both
// sides, so that a destroyed subscriber is unlinked from every publisher (and
// every copy of a publisher) it was linked to, and a destroyed publisher from
// every subscriber: no publisher ever calls a subscriber that no longer exists.
//
// Delivery is robust against what subscribers do while it runs: a `receive`
// may publish again, subscribe or unsubscribe others, destroy subscribers or
// destroy the publisher itself. A subscriber that is unlinked during a
// delivery is not called afterwards in it; one linked during it is called
// from the next delivery on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Subscriber;

class Publisher {
public:
  Publisher();
  // A copy lists the same subscribers as its original (and they list it).
  Publisher(Publisher const& other);
  Publisher& operator=(Publisher const& other);
  virtual ~Publisher();

  // Calls receive(*this) of every subscriber.
  virtual void notify();
  // ... of every subscriber but `except`.
  virtual void notifyAllExcept(Subscriber const& except);
  // ... of `only`, if it is subscribed.
  virtual void notifyOnly(Subscriber const& only);

  virtual std::string publisherId() const;

  std::size_t subscriberCount() const { return links_.size(); }
  bool hasSubscriber(Subscriber const& s) const;

private:
  friend class Subscriber;

  // A link carries a serial number unique in the process, so that a delivery
  // can tell a subscriber that is still linked from a new object that
  // happens to live at the address of a destroyed one.
  struct Link {
    Subscriber* subscriber;
    std::uint64_t serial;
  };

  static std::uint64_t nextSerial();
  void link(Subscriber& s, std::uint64_t serial);
  void unlink(Subscriber const& s);
  void unlinkAll();
  bool linked(Link const& l) const;
  template <class Pred> void deliver(Pred wanted);

  std::vector<Link> links_;
  // Shared with running deliveries, which stop when the publisher dies.
  std::shared_ptr<bool> alive_;
};
