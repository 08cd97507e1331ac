#pragma once
// The menu of a drop-down list of names: one item per name (its text points
// into the names, which must outlive the menu) in the style of the widget
// that shows it, and a terminating item.
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

namespace plenar {

// widest and tallest receive the largest measured width and height of the
// names.
std::vector<Fl_Menu_Item> menuItems(const std::vector<std::string>& names, Fl_Callback* callback,
                                    const Fl_Widget& style, int& widest, int& tallest);

}  // namespace plenar
