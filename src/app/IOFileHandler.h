#pragma once
// The file side of a run's input and output: a subscriber of the three file
// name settings ("Input Filename", "Output Filename", "Error Filename") that
// opens the named file and redirects standard input, standard output or
// standard error to it.
//
// An output or error-capture file begins with the header line ("# " and the
// version string) and the label line (the run's label text, which names the
// model); an input file is read from the line after its label line, so a
// run's output file replays as an input file from its first journal line.
//
// A name that cannot be opened is refused: an "ERROR: cannot open ..." line
// on standard error and in the info line, counted as a failed line. A refused
// input name leaves the input file that is open now as it is (the new file is
// opened before the old one is closed): the setting gets that file's name
// back (empty when none is open) without a journal line, and the run reads on
// where it was. A refused output or error-capture name likewise leaves the
// file open now in use, and the setting gets its name back. An empty output
// or error-capture name closes the open file and is refused (no file has that
// name): the setting stays empty and the former stream is in use again. An output or error-capture name that denotes
// the open input file (the same file on disk, however it is named) is refused
// the same way before anything is truncated: opening it for writing would
// destroy the input being read. An output name that denotes the open
// error-capture file is refused likewise (and the other way round), and
// another name of the file already open for the same purpose keeps that file
// open as it is. An input name that denotes an open output or error-capture
// file is refused: reading what the run writes as it reads would never end.
// So is an input name, given by a line that a command loop reads, that
// denotes an input file that loop has read already (the file it began with,
// or one a line of it switched to): input files that name each other in a
// cycle would be read for ever.
#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

#include <sys/types.h>

#include "helia/Publisher.h"
#include "helia/Subscriber.h"
#include "settings/Notifier.h"

class IOFileHandler : public Subscriber {
public:
  // The identity on disk of the file a name denotes, if it exists.
  struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(FileId const&) const = default;
  };
  IOFileHandler(Notifier<std::string>& input, Notifier<std::string>& output, Notifier<std::string>& error);
  // Closes every open file and gives the standard streams back.
  ~IOFileHandler() override;
  IOFileHandler(IOFileHandler const&) = delete;
  IOFileHandler& operator=(IOFileHandler const&) = delete;

  std::string subscriberId() const override;
  void receive(Publisher& p) override;

  std::string const& inputFilename() const;
  std::string const& outputFilename() const;
  std::string const& errorFilename() const;

  // The working directory; empty (after an error line) when it does not fit
  // the buffer.
  static std::string cwd();

  void close_ifstream();
  void close_ofstream(std::ofstream& file, Notifier<std::string>& notifier, std::string& current,
                      std::ostream& stream);

  Notifier<std::string>& inputNotifier_;
  Notifier<std::string>& outputNotifier_;
  Notifier<std::string>& errorNotifier_;
  std::string currentInput_;
  std::ifstream inputFile_;
  std::string currentOutput_;
  std::ofstream outputFile_;
  std::string currentError_;
  std::ofstream errorFile_;
  // The run's label line ("# <model> Model"); set once by the program entry
  // before any file is opened.
  std::string label_;

private:
  void open_ifstream();
  void open_ofstream(std::ofstream& file, Notifier<std::string>& notifier, std::string& current,
                     std::ostream& stream, std::string const& purpose, FileId& id);
  // Clears the setting without a journal line, telling its other subscribers.
  void clearSetting(Notifier<std::string>& notifier);
  // Gives the setting the value back (the name of the file still open)
  // without a journal line, telling its other subscribers.
  void restoreSetting(Notifier<std::string>& notifier, std::string const& value);
  static bool identify(std::string const& name, FileId& id);
  // True when `name` denotes the open input file.
  bool isInputFile(std::string const& name) const;
  // "output" or "error capture" when `name` denotes that open file, else empty.
  std::string writtenFile(std::string const& name) const;

  FileId inputId_;
  // The input files the outermost command loop `chainLoop_` has read.
  std::vector<FileId> inputChain_;
  unsigned long chainLoop_ = 0;
  FileId outputId_;
  FileId errorId_;
};
