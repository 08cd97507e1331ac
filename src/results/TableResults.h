#pragma once
// The results that turn the stored-result table's operations into commands
// ("Display Table", "Erase Table", "Replay Table", "Vary RefState in Table
// at point", "Select First/Next/Previous/Last in Table", "Deselect Table",
// "Select Closest in Table at point"). Each runs its operation in make and
// stores nothing, so table commands never add entries.

#include <cstddef>
#include <string>

#include "numerics/basics/FixedVector.h"
#include "results/MultiSpaceResult.h"
#include "results/Result.h"

// Prints the table on standard output.
class DisplayResultTable : public Result {
public:
  void make() override;
};

// Erases every entry with its pictures.
class EraseResultTable : public Result {
public:
  void make() override;
};

// Replays every entry. Its picture is an empty scene in every space, so that
// drawing it re-renders the scenes of its list.
template <std::size_t N>
class ReplayResultTable : public MultiSpaceResult {
public:
  void make() override;
};

// Replaces the reference state in the key of the selected entry by a new
// one, then replays every entry.
template <std::size_t N>
class VaryRefStateResultTable : public ReplayResultTable<N> {
public:
  explicit VaryRefStateResultTable(VecMat::FixedVector<double, N> const& refState)
      : refState_(refState) {}
  void make() override;

private:
  VecMat::FixedVector<double, N> const& refState_;
};

// Moves the cursor: "First", "Next", "Previous" or "Last" (any other text
// does nothing).
class SelectInResultTable : public Result {
public:
  explicit SelectInResultTable(std::string const& which) : which_(which) {}
  void make() override;

private:
  std::string which_;
};

class DeselectResultTable : public Result {
public:
  void make() override;
};

// Selects the entry closest to a picked point.
class SelectClosestInResultTable : public Result {
public:
  explicit SelectClosestInResultTable(VecMat::FixedVector<double, 2> const& point)
      : point_(point) {}
  void make() override;

private:
  VecMat::FixedVector<double, 2> const& point_;
};

extern template class ReplayResultTable<2>;
extern template class VaryRefStateResultTable<2>;
