#include "Flow.h"

#include <algorithm>
#include <stdexcept>

namespace plenar {

Flow::Flow(int x, int y, int w, int h, const char* label) : Fl_Group(x, y, w, h, label) {}

Flow::~Flow() = default;

void Flow::rule(Fl_Widget* widget, const std::string& text) {
  std::vector<Instruction> parsed;
  bool stretch = false;
  for (char c : text) {
    switch (c) {
      case '=':
        stretch = true;
        break;
      case '<':
      case '>':
      case '^':
      case 'v':
        parsed.push_back({widget, c, stretch});
        stretch = false;
        break;
      default:
        throw std::invalid_argument("Invalid instruction");
    }
  }
  add(widget);  // re-added as the last child
  // A widget keeps the size it chose itself: the first size seen, or a size
  // it took on its own since the flow last placed it.
  auto it = sizes_.find(widget);
  if (it == sizes_.end())
    sizes_[widget] = {widget->w(), widget->h(), widget->w(), widget->h()};
  else if (widget->w() != it->second.laidW || widget->h() != it->second.laidH)
    it->second = {widget->w(), widget->h(), widget->w(), widget->h()};
  instructions_.insert(instructions_.end(), parsed.begin(), parsed.end());
  pending_ = true;
}

void Flow::clear_rules() {
  instructions_.clear();
  pending_ = true;
}

void Flow::forgetGone() {
  for (auto it = sizes_.begin(); it != sizes_.end();) {
    if (find(it->first) >= children())
      it = sizes_.erase(it);
    else
      ++it;
  }
  std::erase_if(instructions_, [this](const Instruction& i) { return find(i.widget) >= children(); });
}

bool Flow::fits(const Fl_Widget* w, const std::vector<const Fl_Widget*>& placed) const {
  const int ex = w->x() - padding, ey = w->y() - padding;
  const int ew = w->w() + 2 * padding, eh = w->h() + 2 * padding;
  // Along an axis on which the padded widget is larger than the flow (a
  // small screen), it must cover the flow from edge to edge: it keeps to its
  // start on that axis, and is still free to move along the other, so it
  // takes a row (or column) of its own instead of blocking every widget.
  // A stretch never makes a widget larger than the flow.
  const auto natural = sizes_.find(w);
  const bool naturalW = natural == sizes_.end() || natural->second.naturalW == w->w();
  const bool naturalH = natural == sizes_.end() || natural->second.naturalH == w->h();
  const auto within = [](int e, int extent, int from, int length, bool unstretched) {
    if (unstretched && extent > length) return e <= from && e + extent >= from + length;
    return e >= from && e + extent <= from + length;
  };
  if (!within(ex, ew, x(), this->w(), naturalW) || !within(ey, eh, y(), h(), naturalH)) return false;
  for (const Fl_Widget* o : placed) {
    if (o == w) continue;
    // Touching counts: the padded widget may not even share an edge.
    const bool apartX = ex + ew < o->x() || o->x() + o->w() < ex;
    const bool apartY = ey + eh < o->y() || o->y() + o->h() < ey;
    if (!apartX && !apartY) return false;
  }
  return true;
}

void Flow::layout() {
  forgetGone();
  for (int i = 0; i < children(); ++i) {
    Fl_Widget* c = child(i);
    auto it = sizes_.find(c);
    const int cw = it != sizes_.end() ? it->second.naturalW : c->w();
    const int ch = it != sizes_.end() ? it->second.naturalH : c->h();
    c->resize(x() + w() - padding - cw, y() + h() - padding - ch, cw, ch);
  }
  std::vector<const Fl_Widget*> placed;
  for (const Instruction& in : instructions_) {
    Fl_Widget* c = in.widget;
    int dx = 0, dy = 0;
    switch (in.direction) {
      case '<': dx = -1; break;
      case '>': dx = 1; break;
      case '^': dy = -1; break;
      default: dy = 1; break;
    }
    // Each step is tried and undone when the widget no longer fits.
    while (true) {
      const int X = c->x(), Y = c->y(), W = c->w(), H = c->h();
      if (in.stretch) {
        if (dx < 0) c->resize(X - 1, Y, W + 1, H);
        else if (dx > 0) c->resize(X, Y, W + 1, H);
        else if (dy < 0) c->resize(X, Y - 1, W, H + 1);
        else c->resize(X, Y, W, H + 1);
      } else {
        c->resize(X + dx, Y + dy, W, H);
      }
      if (!fits(c, placed)) {
        c->resize(X, Y, W, H);
        break;
      }
    }
    if (std::find(placed.begin(), placed.end(), c) == placed.end()) placed.push_back(c);
  }
  for (int i = 0; i < children(); ++i) {
    Fl_Widget* c = child(i);
    auto it = sizes_.find(c);
    if (it != sizes_.end()) {
      it->second.laidW = c->w();
      it->second.laidH = c->h();
    }
  }
  pending_ = false;
}

void Flow::draw() {
  if (pending_) layout();
  Fl_Group::draw();
}

void Flow::resize(int x, int y, int w, int h) {
  // The group moves and sizes itself only: the children are placed anew.
  Fl_Widget::resize(x, y, w, h);
  layout();
  redraw();
}

}  // namespace plenar
