#include "app/IOFileHandler.h"

#include <algorithm>
#include <array>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

#include "helia/ErrorLines.h"
#include "helia/IO.h"
#include "settings/Version.h"
#include "commands/CommandLoop.h"
#include "commands/Parser.h"
#include "helia/label.h"
#include "settings/InfoMessage.h"
#include "settings/NotifierInserterControl.h"

IOFileHandler::IOFileHandler(Notifier<std::string>& input, Notifier<std::string>& output,
                             Notifier<std::string>& error)
    : inputNotifier_(input), outputNotifier_(output), errorNotifier_(error) {
  subscribe(inputNotifier_);
  subscribe(outputNotifier_);
  subscribe(errorNotifier_);
}

IOFileHandler::~IOFileHandler() {
  NotifierInserterPause pause;
  close_ifstream();
  close_ofstream(outputFile_, outputNotifier_, currentOutput_, std::cout);
  close_ofstream(errorFile_, errorNotifier_, currentError_, std::cerr);
}

std::string IOFileHandler::subscriberId() const { return "IOFileHandler"; }

void IOFileHandler::receive(Publisher& p) {
  if (&p == &inputNotifier_)
    open_ifstream();
  else if (&p == &outputNotifier_)
    open_ofstream(outputFile_, outputNotifier_, currentOutput_, std::cout, "output", outputId_);
  else if (&p == &errorNotifier_)
    open_ofstream(errorFile_, errorNotifier_, currentError_, std::cerr, "error capture", errorId_);
}

std::string const& IOFileHandler::inputFilename() const { return inputNotifier_.values_[0]; }
std::string const& IOFileHandler::outputFilename() const { return outputNotifier_.values_[0]; }
std::string const& IOFileHandler::errorFilename() const { return errorNotifier_.values_[0]; }

std::string IOFileHandler::cwd() {
  std::array<char, 1024> buffer{};
  if (getcwd(buffer.data(), buffer.size()) == nullptr) {
    ErrorLines::error("PATH_MAX_LENGTH is insufficient for getcwd()\n");
    return {};
  }
  return buffer.data();
}

void IOFileHandler::clearSetting(Notifier<std::string>& notifier) {
  notifier.values_[0].clear();
  NotifierInserterPause pause;
  notifier.notifyAllExcept(*this);
}

void IOFileHandler::restoreSetting(Notifier<std::string>& notifier, std::string const& value) {
  notifier.values_[0] = value;
  NotifierInserterPause pause;
  notifier.notifyAllExcept(*this);
}

bool IOFileHandler::identify(std::string const& name, FileId& id) {
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return false;
  id = FileId{st.st_dev, st.st_ino};
  return true;
}

bool IOFileHandler::isInputFile(std::string const& name) const {
  FileId id;
  // A file that does not exist yet cannot be the input.
  return !currentInput_.empty() && identify(name, id) && id == inputId_;
}

std::string IOFileHandler::writtenFile(std::string const& name) const {
  FileId id;
  if (!identify(name, id)) return {};
  if (!currentOutput_.empty() && id == outputId_) return "output";
  if (!currentError_.empty() && id == errorId_) return "error capture";
  return {};
}

void IOFileHandler::open_ifstream() {
  std::string const name = inputFilename();
  if (name == currentInput_) return;
  if (name.empty()) {
    if (inputFile_.is_open()) inputFile_.close();
    if (!currentInput_.empty()) {
      IO::restore_input();
      currentInput_.clear();
    }
    return;
  }
  // The new file is opened before the current one is let go: a name that
  // cannot be opened leaves the run reading where it was, so the lines after
  // the refused one still run.
  auto fail = [&](std::string const& text) {
    std::string const line = ErrorLines::text(ErrorLines::ERROR_MARKER, text);
    std::cout.flush();
    ErrorLines::report(line);
    InfoMessage::display_message(line);
    restoreSetting(inputNotifier_, currentInput_);
  };
  if (std::string const written = writtenFile(name); !written.empty()) {
    fail("input file '" + name + "' is the " + written + " file\n");
    return;
  }
  // The chain of input files of the command loop that runs now: a name read
  // by it that denotes one of them would start the chain again.
  bool const inLoop = CommandLoop::running();
  if (inLoop && chainLoop_ != CommandLoop::outermost()) {
    chainLoop_ = CommandLoop::outermost();
    inputChain_.clear();
    if (!currentInput_.empty()) inputChain_.push_back(inputId_);
  }
  if (FileId id;
      inLoop && identify(name, id) && std::find(inputChain_.begin(), inputChain_.end(), id) != inputChain_.end()) {
    fail("input file '" + name + "' has been read already in this read: input files that name each other in a "
         "cycle are refused\n");
    return;
  }
  std::ifstream next;
  try {
    next.exceptions(std::ios::failbit | std::ios::badbit);
    next.open(name);
    next.exceptions(std::ios::goodbit);
  } catch (std::ios_base::failure const&) {
    fail("cannot open '" + name + "' for input; cwd = '" + cwd() + "'\n");
    return;
  }
  InfoMessage::display_message("opened '" + name + "' for input\n");
  // Moving the new stream in closes the old file and keeps the stream's
  // buffer, so a redirection that is still in place needs no new one.
  inputFile_ = std::move(next);
  IO::redirect_input(inputFile_);
  std::cin.clear();
  currentInput_ = name;
  identify(name, inputId_);
  if (inLoop) inputChain_.push_back(inputId_);
  if (!label_.empty()) {
    std::cin >> label(label_);
    if (std::cin.fail()) {
      ErrorLines::warning("'" + label_ + "' line is missing from the input file\n");
      // A script written by hand has no label line: it is read from its
      // beginning rather than not at all.
      std::cin.clear();
      std::cin.seekg(0);
    }
  }
}

void IOFileHandler::open_ofstream(std::ofstream& file, Notifier<std::string>& notifier, std::string& current,
                                  std::ostream& stream, std::string const& purpose, FileId& id) {
  std::string const name = notifier.values_[0];
  if (name == current) return;
  // Another name of the open file: reopening would truncate what the run
  // has written into it, so the file stays open as it is.
  if (FileId same; !current.empty() && identify(name, same) && same == id) {
    current = name;
    return;
  }
  // A name that is refused leaves the file that is open now as it is (the
  // new file is opened before the old one is closed), so the journal goes on
  // into it; only an empty name closes it, and then fails as no file has
  // that name: standard output writes to its former target again.
  if (name.empty() && file.is_open()) {
    stream.flush();
    file.close();
  }
  auto fail = [&](std::string const& text) {
    std::string const line = ErrorLines::text(ErrorLines::ERROR_MARKER, text);
    stream.clear();
    std::cout.flush();
    ErrorLines::report(line);
    InfoMessage::display_message(line);
    if (!name.empty()) {
      restoreSetting(notifier, current);
      return;
    }
    file.clear();
    if (!current.empty()) {
      IO::restore_ostream(stream);
      current.clear();
    }
    clearSetting(notifier);
  };

  // Opening for writing truncates: neither the input file nor the other
  // file the run writes may be opened so.
  if (!name.empty() && isInputFile(name)) {
    fail(purpose + " file '" + name + "' is the input file\n");
    return;
  }
  if (std::string const other = name.empty() ? std::string() : writtenFile(name); !other.empty()) {
    fail(purpose + " file '" + name + "' is the " + other + " file\n");
    return;
  }
  std::ofstream next;
  try {
    next.exceptions(std::ios::failbit | std::ios::badbit);
    next.open(name, std::ios::out | std::ios::trunc);
    next.exceptions(std::ios::goodbit);
  } catch (std::ios_base::failure const&) {
    fail("cannot open '" + name + "' for " + purpose + "; cwd = '" + cwd() + "'\n");
    return;
  }
  // Moving the new stream in keeps the stream's buffer (closing the old
  // file), so a redirection still in place needs no new one.
  stream.flush();
  if (file.is_open()) file.close();
  file = std::move(next);
  InfoMessage::display_message("opened '" + name + "' for " + purpose + "\n");
  stream.clear();
  IO::redirect_ostream(stream, file);
  current = name;
  identify(name, id);
  // The label ends its line, so that the first journal line after it stands
  // on a line of its own and is read back when the file is replayed.
  stream << "# " << versionString() << '\n';
  if (!label_.empty()) stream << label_ << '\n';
  stream.flush();
}

void IOFileHandler::close_ifstream() {
  if (currentInput_.empty()) return;
  inputFile_.close();
  IO::restore_input();
  currentInput_.clear();
  clearSetting(inputNotifier_);
}

void IOFileHandler::close_ofstream(std::ofstream& file, Notifier<std::string>& notifier, std::string& current,
                                   std::ostream& stream) {
  if (current.empty()) return;
  stream.flush();
  IO::restore_ostream(stream);
  file.close();
  current.clear();
  clearSetting(notifier);
}
