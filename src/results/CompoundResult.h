#pragma once
// Several results made, stored and drawn as one. The members are not owned
// and must outlive the compound.

#include <initializer_list>
#include <string>
#include <vector>

#include "results/Result.h"

class CompoundResult : public Result {
public:
  CompoundResult(std::initializer_list<Result*> members) : members_(members) {}

  void make() override;
  void store(bool keep) override;
  std::string const& name() const override;
  // A scene of the space holding every member's picture for it, in order.
  plenar::GeomObj geomObj(plenar::Space const& space) const override;
  // Every member's, in order.
  void drawnUnseen(plenar::Space const& space) const override;

  std::vector<Result*> const& members() const { return members_; }

private:
  std::vector<Result*> members_;
};
