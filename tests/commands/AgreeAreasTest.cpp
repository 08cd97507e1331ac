// Making one work area agree with another: the target takes the source's
// corners and is published to its subscribers, and no journal line is
// written while it happens (the command's own line replays it).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "StreamCapture.h"
#include "helia/Subscriber.h"
#include "commands/AgreeAreasCommand.h"
#include "numerics/basics/Domain.h"
#include "settings/NotifierInserter.h"

namespace {

class Counter : public Subscriber {
public:
  explicit Counter(Publisher& p) { subscribe(p); }
  std::string subscriberId() const override { return "Counter"; }
  void receive(Publisher&) override { ++count; }
  int count = 0;
};

}  // namespace

TEST(AgreeAreasCommand, CopiesTheBoxAndPublishesItWithoutAJournalLine) {
  Domain<2> domain(VecMat::makeVector(0.0, 0.0), VecMat::makeVector(1.0, 1.0), Shape::Rectangular);
  WorkArea<2> source(domain);
  source.lower_ = VecMat::makeVector(0.1, 0.2);
  source.upper_ = VecMat::makeVector(0.6, 0.9);
  Domain<2> viewDomain(VecMat::makeVector(-1.0, -1.0), VecMat::makeVector(2.0, 2.0), Shape::Rectangular);
  WorkArea<2> view(viewDomain);
  WorkAreaNotifier<2> target("View", view, {"u", "v"});
  NotifierInserter<double> lowerJournal(target.lowerLeft_);
  NotifierInserter<double> upperJournal(target.upperRight_);
  Counter counter(target);
  AgreeAreasCommand command(source, target);
  std::string written;
  {
    StreamCapture out(std::cout);
    command.execute("ignored");
    written = out.str();
  }
  EXPECT_EQ(view.lower_, VecMat::makeVector(0.1, 0.2));
  EXPECT_EQ(view.upper_, VecMat::makeVector(0.6, 0.9));
  EXPECT_EQ(source.lower_, VecMat::makeVector(0.1, 0.2));
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(written, "");
  // The journal is written again afterwards.
  {
    StreamCapture out(std::cout);
    target.lowerLeft_.notify();
    written = out.str();
  }
  EXPECT_NE(written.find("View LowerLeft Corner"), std::string::npos) << written;
}
