#pragma once
// An item of a browser: a line that runs proc() when the user selects it.
// The line goes when the item goes.
#include <string>

namespace plenar {

class Browser;

class Browsable {
public:
  Browsable(Browser& browser, const std::string& text);
  virtual ~Browsable();
  Browsable(const Browsable&) = delete;
  Browsable& operator=(const Browsable&) = delete;

  virtual void proc() {}
  Browser& browser() const { return browser_; }

private:
  Browser& browser_;
};

}  // namespace plenar
