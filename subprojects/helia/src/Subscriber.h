#pragma once
// The receiving half of the observer pair (see Publisher.h).

#include <string>
#include <vector>

class Publisher;

class Subscriber {
public:
  Subscriber() = default;
  // A subscriber's links belong to the object: a copy starts unlinked.
  Subscriber(Subscriber const&);
  Subscriber& operator=(Subscriber const&);
  virtual ~Subscriber();

  // Links this subscriber to p; subscribing twice links once.
  void subscribe(Publisher& p);
  void unsubscribe(Publisher& p);
  // Unlinks from every publisher.
  void unsubscribeAll();
  bool subscribedTo(Publisher const& p) const;

  virtual std::string subscriberId() const;
  virtual void receive(Publisher& p) = 0;

private:
  friend class Publisher;
  std::vector<Publisher*> publishers_;
};
