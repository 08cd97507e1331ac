#pragma once
// Asks for one existing file with the platform's file chooser. show()
// blocks until the user has chosen or cancelled; the owner then reads
// `filename` (empty when cancelled).
#include <FL/Fl_Native_File_Chooser.H>

#include <memory>
#include <string>

namespace plenar {

class ChooserWin {
public:
  ChooserWin(std::string title, unsigned x, unsigned y, unsigned w, unsigned h);
  virtual ~ChooserWin();
  ChooserWin(const ChooserWin&) = delete;
  ChooserWin& operator=(const ChooserWin&) = delete;

  virtual bool showing() const;
  // Throws std::logic_error "ChooserWin" when the chooser reports an error.
  virtual void show();
  virtual void hide();

  void set_directory(std::string directory);
  void set_filters(std::string filters);
  // The chooser's current directory and filters (also stored).
  std::string directory() const;
  std::string filters() const;

  std::string filename;

private:
  mutable std::string directory_ = "./";
  mutable std::string filters_ = "All Files\t*.*";
  bool showing_ = false;
  // The chooser keeps the pointer to its title text, not a copy: the text
  // lives here, as long as the chooser.
  std::string title_;
  std::shared_ptr<Fl_Native_File_Chooser> chooser_;
};

}  // namespace plenar
