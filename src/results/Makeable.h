#pragma once
// The computable object: made, stored, written and read as text.
//
// Every computation derives from Makeable (through Result). A command makes
// it, draws it and stores it; the save and read commands write and read its
// text form through the Insertable and Extractable interfaces. The defaults
// do nothing, and the text forms warn that they are not implemented (a
// counted refusal: a save or read of such a result fails its line).

#include <iosfwd>
#include <string>

#include "helia/Extractable.h"
#include "helia/Insertable.h"
#include "settings/AppEnums.h"

class Makeable : public Insertable, public Extractable {
public:
  Makeable() = default;
  Makeable(Makeable const&) = default;
  Makeable& operator=(Makeable const&) = default;
  ~Makeable() override = default;

  // Writes nothing and warns on standard error.
  void insert(std::ostream& os) const override;
  virtual void make();
  // Records the result (keep true: in the stored-result and JSON tables) and
  // updates the shared current state; the default does nothing.
  virtual void store(bool keep);
  // The display name of the class.
  virtual std::string const& name() const;
  // The class's name followed by ":", made once per class.
  std::string const& search_string() const override;
  // Reads nothing and warns on standard error.
  void extract(std::istream& is) override;

  // The process-wide style of saved results (Internal at first); the
  // "Output Style" setting watches this very value.
  static OutputStyle& outputStyle();
};
