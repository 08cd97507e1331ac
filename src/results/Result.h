#pragma once
// The base of every result: a computation (Makeable) with pictures
// (GeomRepresentable), and its Octave/Matlab form.

#include <iosfwd>
#include <string>

#include "results/GeomRepresentable.h"
#include "results/Makeable.h"

class Result : public Makeable, public GeomRepresentable {
public:
  Result() = default;
  Result(Result const&) = default;
  Result& operator=(Result const&) = default;
  ~Result() override = default;

  // In the Octave/Matlab styles the Octave/Matlab form; in the internal
  // style nothing but the warning that it is not implemented, a refusal
  // that counts as a failed line.
  void insert(std::ostream& os) const override;
  std::string const& name() const override;
  virtual void insertMatlab(std::ostream& os) const;
};
