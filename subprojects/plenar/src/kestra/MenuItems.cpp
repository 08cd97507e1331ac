/*
 * Turns a list of names into an FLTK menu array and, in the same pass, measures the names so that
 * the caller can size the widget showing them.
 */
#include "MenuItems.h"

#include "GUI.h"

#include <algorithm>

namespace plenar {

std::vector<Fl_Menu_Item> menuItems(const std::vector<std::string>& names, Fl_Callback* callback,
                                    const Fl_Widget& style, int& widest, int& tallest) {
  std::vector<Fl_Menu_Item> menu;
  menu.reserve(names.size() + 1);
  widest = tallest = 0;
  for (const std::string& name : names) {
    Fl_Menu_Item item{};
    // Only the pointer is stored, so changing or reallocating the names afterwards leaves the item
    // dangling.
    item.text = name.c_str();
    item.callback_ = callback;
    item.labeltype_ = FL_NORMAL_LABEL;
    item.labelfont_ = style.labelfont();
    item.labelsize_ = style.labelsize();
    item.labelcolor_ = style.labelcolor();
    menu.push_back(item);
    int w = 0, h = 0;
    GUI::measure(name, w, h);
    widest = std::max(widest, w);
    tallest = std::max(tallest, h);
  }
  // FLTK finds the end of a menu array by an item whose text is null; the extra slot reserved
  // above is for this one.
  menu.push_back(Fl_Menu_Item{});
  return menu;
}

}  // namespace plenar
