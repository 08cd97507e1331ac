#pragma once
// The help page of one topic. Pages are files in the directory "help" below
// the working directory, named by the topic with every blank replaced by
// "_" and an extension: ".html" (the default; opened in the system's
// browser), ".jpg" (the pages of a picture window) or any other, such as
// ".whatis" and ".nextaction" of the help mode (a text window showing the
// file). A caller may set the extension for one showing; every showing
// returns it to ".html".
//
// Without a "help" directory nothing is shown; the first showing that finds
// none writes one warning for the whole run (the answer is kept).
#include <memory>
#include <string>

namespace plenar {
class JPEGWin;
class TextWin;
}  // namespace plenar

class HelpWindow {
public:
  explicit HelpWindow(std::string topic);
  ~HelpWindow();
  HelpWindow(HelpWindow const&) = delete;
  HelpWindow& operator=(HelpWindow const&) = delete;

  void show() const;

  static std::string const& helpDirectory();
  static std::string const& defaultExtension();
  static bool hasHelpDirectory();

  std::string const& topic() const { return topic_; }
  std::string const& fileBase() const { return fileBase_; }
  // The page variant of the next showing.
  std::string& extension() const { return extension_; }
  plenar::TextWin* textWindow() const { return textWindow_.get(); }
  plenar::JPEGWin* jpegWindow() const { return jpegWindow_.get(); }

private:
  std::string topic_;
  std::string fileBase_;
  mutable std::string extension_;
  mutable std::unique_ptr<plenar::JPEGWin> jpegWindow_;
  mutable std::unique_ptr<plenar::TextWin> textWindow_;
};
