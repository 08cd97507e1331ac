#pragma once
// A group that places its children by rules of directions instead of
// coordinates. A rule is a string of directions, each applied in turn to
// one widget: '<' left, '>' right, '^' up, 'v' down; a direction preceded
// by '=' stretches the widget on that side instead of moving it.
//
// Placement (on the first drawing after the rules changed and on every
// resize): every child gets back its natural size and starts at the
// bottom-right corner, `padding` pixels from both edges; then the
// instructions run in the order given. A move shifts its widget one pixel
// at a time, a stretch grows it one pixel at a time, until the widget,
// enlarged by the padding on every side, would leave the flow or touch a
// widget already placed; that last step is undone. A widget counts as
// placed once an instruction for it has run. So widgets end `padding`
// pixels from the edges they stopped against and padding + 1 pixels from
// the widgets they stopped against. A widget wider (or higher) than the flow
// keeps its start along that axis (its leading part hangs over the left or
// top edge) and still moves along the other one.
#include <FL/Fl_Group.H>

#include <map>
#include <string>
#include <vector>

namespace plenar {

class Flow : public Fl_Group {
public:
  static constexpr int padding = 5;

  Flow(int x, int y, int w, int h, const char* label = nullptr);
  ~Flow() override;

  // Adds the widget to the flow (as its last child) and appends one
  // instruction per direction of the rule. Throws std::invalid_argument
  // "Invalid instruction" for a character that is not a direction or '='
  // (the rule is then not applied at all).
  void rule(Fl_Widget* widget, const std::string& text);
  // Forgets every instruction; the children stay.
  void clear_rules();
  // Places the children now.
  void layout();

  void draw() override;
  void resize(int x, int y, int w, int h) override;

  std::size_t instructions() const { return instructions_.size(); }

private:
  struct Instruction {
    Fl_Widget* widget;
    char direction;
    bool stretch;
  };
  struct Sizes {
    int naturalW, naturalH;  // the size the widget chose itself
    int laidW, laidH;        // the size the last placement gave it
  };

  bool fits(const Fl_Widget* w, const std::vector<const Fl_Widget*>& placed) const;
  void forgetGone();

  std::vector<Instruction> instructions_;
  std::map<const Fl_Widget*, Sizes> sizes_;
  bool pending_ = true;
};

}  // namespace plenar
