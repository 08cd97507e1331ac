/*
 * Stores the item itself as its line's datum, so that the destructor finds the line even after its
 * number has shifted.
 */
#include "Browsable.h"

#include "Browser.h"

namespace plenar {

Browsable::Browsable(Browser& browser, const std::string& text) : browser_(browser) {
  browser.add(text.c_str(), this);
}

Browsable::~Browsable() {
  for (int i = 1; i <= browser_.size(); ++i) {
    if (browser_.data(i) == this) {
      browser_.remove(i);
      return;
    }
  }
}

}  // namespace plenar
