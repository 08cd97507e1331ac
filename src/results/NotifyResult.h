#pragma once
// A setting's publisher told to notify its subscribers when made.

#include <string>

#include "helia/Publisher.h"
#include "results/Result.h"

class NotifyResult : public Result {
public:
  explicit NotifyResult(Publisher& publisher) : publisher_(publisher) {}
  void make() override { publisher_.notify(); }
  std::string const& name() const override;

private:
  Publisher& publisher_;
};
