/*
 * Keeps publishers_ in step with the links held by each publisher: subscribing and unsubscribing
 * change both sides, and destruction removes the remaining links.
 */
#include "Subscriber.h"

#include "Publisher.h"

#include <algorithm>

// Copying the pointers would list publishers that hold no link back to this object.
Subscriber::Subscriber(Subscriber const&) {}

// The target keeps the links it had.
Subscriber& Subscriber::operator=(Subscriber const&) { return *this; }

Subscriber::~Subscriber() { unsubscribeAll(); }

void Subscriber::subscribe(Publisher& p) {
  if (subscribedTo(p)) return;
  publishers_.push_back(&p);
  p.link(*this, Publisher::nextSerial());
}

void Subscriber::unsubscribe(Publisher& p) {
  auto it = std::find(publishers_.begin(), publishers_.end(), &p);
  if (it == publishers_.end()) return;
  publishers_.erase(it);
  p.unlink(*this);
}

void Subscriber::unsubscribeAll() {
  std::vector<Publisher*> pubs;
  pubs.swap(publishers_);
  for (Publisher* p : pubs) p->unlink(*this);
}

bool Subscriber::subscribedTo(Publisher const& p) const {
  return std::find(publishers_.begin(), publishers_.end(), &p) != publishers_.end();
}

std::string Subscriber::subscriberId() const { return "Subscriber"; }
