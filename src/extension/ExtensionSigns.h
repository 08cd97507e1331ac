#pragma once
// The consult "Extension Signs": the distinct viscous-sign types of the
// points of a classified extension that correspond to the base-curve state
// nearest to the picked point. The base-curve states are the left states
// for the Sense Forward and the right states otherwise; the nearest one is
// snapped to a vertex (the segment's start, or its end past the middle),
// and the type names of its corresponding points are listed once each, in
// string order, joined by ", ".
#include <string>

#include "extension/ExtensionClassified.h"
#include "results/Consult.h"

class ExtensionSigns : public Consult {
public:
  ExtensionSigns(ExtensionClassified const& extension, Sense const& sense) : extension_(extension), sense_(sense) {}

  void make() override;
  std::string const& name() const override;
  // The text beside the consult point, when the last make found a valid
  // correspondence; nothing otherwise.
  plenar::GeomObj info(plenar::Space const& space) const override;

  std::string const& text() const { return text_; }
  bool found() const { return found_; }

private:
  ExtensionClassified const& extension_;
  Sense const& sense_;
  std::string text_ = "????";
  bool found_ = false;
};
