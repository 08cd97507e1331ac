/*
 * Checks who a publisher calls, and in what order, by having each recorder append its name to a
 * log owned by the test. A test links recorders to one or more publishers, notifies and compares
 * the whole log, clearing it where a second delivery must be judged alone. The action hook runs
 * inside a delivery, which lets a test change links, notify another publisher or destroy objects
 * while that delivery is still under way.
 */
#include "helia/Publisher.h"
#include "helia/Subscriber.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every delivery in a shared log and may run an action inside it.
struct Recorder : Subscriber {
  Recorder(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
  void receive(Publisher&) override {
    log.push_back(name);
    // The name is logged before the action runs, so entries made by a nested delivery come after
    // it. Calling an empty std::function would throw, hence the test.
    if (action) action();
  }
  std::string subscriberId() const override { return name; }
  std::string name;
  // A reference, so the log has to outlive its recorders, and a copied recorder writes to the same
  // log.
  std::vector<std::string>& log;
  std::function<void()> action;
};

using Log = std::vector<std::string>;

TEST(Publisher, DeliversInSubscriptionOrderOncePerSubscriber) {
  Log log;
  Publisher p;
  Recorder a("a", log), b("b", log), c("c", log);
  b.subscribe(p);
  a.subscribe(p);
  c.subscribe(p);
  a.subscribe(p);  // a second subscription links once
  p.notify();
  EXPECT_EQ(log, (Log{"b", "a", "c"}));
  EXPECT_EQ(p.subscriberCount(), 3u);
}

TEST(Publisher, NotifyAllExceptAndNotifyOnly) {
  Log log;
  Publisher p;
  Recorder a("a", log), b("b", log), c("c", log), stranger("x", log);
  for (auto* r : {&a, &b, &c}) r->subscribe(p);
  p.notifyAllExcept(b);
  EXPECT_EQ(log, (Log{"a", "c"}));
  log.clear();
  p.notifyOnly(c);
  EXPECT_EQ(log, (Log{"c"}));
  log.clear();
  p.notifyOnly(stranger);  // not subscribed: nobody is called
  EXPECT_TRUE(log.empty());
}

TEST(Publisher, ReceiveMayPublishAgain) {
  Log log;
  Publisher first, second;
  Recorder relay("relay", log), end("end", log);
  relay.subscribe(first);
  end.subscribe(second);
  relay.action = [&] { second.notify(); };
  first.notify();
  EXPECT_EQ(log, (Log{"relay", "end"}));
}

TEST(Publisher, ChangesDuringDeliveryAreSafe) {
  Log log;
  Publisher p;
  Recorder a("a", log), c("c", log), late("late", log);
  // Held by pointer so that the action of a can destroy it in mid-delivery.
  auto b = std::make_unique<Recorder>("b", log);
  a.subscribe(p);
  b->subscribe(p);
  c.subscribe(p);
  // a destroys b and unsubscribes c, and subscribes a newcomer: none of the
  // three is called in this delivery, the newcomer is from the next on.
  a.action = [&] {
    b.reset();
    c.unsubscribe(p);
    late.subscribe(p);
  };
  p.notify();
  EXPECT_EQ(log, (Log{"a"}));
  log.clear();
  a.action = nullptr;
  p.notify();
  EXPECT_EQ(log, (Log{"a", "late"}));
}

TEST(Publisher, PublisherDestroyedDuringItsOwnDelivery) {
  Log log;
  auto p = std::make_unique<Publisher>();
  Recorder a("a", log), b("b", log);
  a.subscribe(*p);
  b.subscribe(*p);
  // The publisher dies inside its own notify(), which therefore may not touch it once receive()
  // returns; b, next in order, is not called.
  a.action = [&] { p.reset(); };
  p->notify();
  EXPECT_EQ(log, (Log{"a"}));
}

TEST(Publisher, CopyListsTheSameSubscribersAndDestructionUnlinksFromEveryCopy) {
  Log log;
  Publisher original;
  auto a = std::make_unique<Recorder>("a", log);
  Recorder b("b", log);
  a->subscribe(original);
  b.subscribe(original);
  Publisher copy(original);
  Publisher assigned;
  assigned = original;
  copy.notify();
  EXPECT_EQ(log, (Log{"a", "b"}));
  EXPECT_TRUE(a->subscribedTo(copy));
  EXPECT_TRUE(a->subscribedTo(assigned));

  a.reset();  // the destroyed subscriber is unlinked from all three
  log.clear();
  original.notify();
  copy.notify();
  assigned.notify();
  EXPECT_EQ(log, (Log{"b", "b", "b"}));
  EXPECT_EQ(copy.subscriberCount(), 1u);
}

TEST(Publisher, DestroyedPublisherIsUnlinkedFromItsSubscribers) {
  Log log;
  Recorder a("a", log);
  {
    // The publisher goes first here, while a lives on and must still be able to subscribe
    // elsewhere.
    Publisher p;
    a.subscribe(p);
    EXPECT_TRUE(a.subscribedTo(p));
  }
  Publisher q;
  a.subscribe(q);
  q.notify();
  EXPECT_EQ(log, (Log{"a"}));
}

TEST(Publisher, CopiedSubscriberStartsUnlinked) {
  Log log;
  Publisher p;
  Recorder a("a", log);
  a.subscribe(p);
  // The copy is also named "a", so if it were linked the log would hold a second "a".
  Recorder b(a);
  EXPECT_FALSE(b.subscribedTo(p));
  p.notify();
  EXPECT_EQ(log, (Log{"a"}));
}

}  // namespace
