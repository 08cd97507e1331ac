#pragma once
// A group of settings edited in a panel: applied or reset as a whole.

namespace plenar {

class Settings {
public:
  virtual ~Settings() = default;
  virtual void apply() = 0;
  virtual void reset() = 0;
};

}  // namespace plenar
