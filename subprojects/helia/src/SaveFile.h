#pragma once
// The one way the program saves a file.
//
// A regular file (the file a symbolic link names, for a link) is written
// beside its final name, under a temporary name in the same folder, and put
// in place by a rename when commit() finds everything written: a save that
// fails (a full disk, a folder that cannot be written, an exception on the
// way) leaves the file that was there as it was, never half written. A file
// that is replaced keeps its permissions; a new one gets those of every new
// file of the process. Where a save must never overwrite a file, the rename
// refuses a target that exists (also one made meanwhile by another process).
//
// A target that is no regular file (a pipe, a terminal, a device such as
// /dev/stdout) is written in place, created or truncated: it cannot be
// replaced by a rename.
#include <fstream>
#include <string>

class SaveFile {
public:
  enum class Replace { allowed, never };

  // Opens the file to write; is_open() tells whether that worked.
  explicit SaveFile(std::string name, Replace replace = Replace::allowed);
  // Removes the temporary file when commit() did not put it in place.
  ~SaveFile();
  SaveFile(SaveFile const&) = delete;
  SaveFile& operator=(SaveFile const&) = delete;

  bool is_open() const { return open_; }
  std::ostream& stream() { return file_; }
  std::string const& name() const { return name_; }

  // Closes the file and puts it in place of its name; false when writing or
  // the rename failed (then nothing of the save is left on disk, except in a
  // target written in place). Only the first call does anything.
  bool commit();

  // What went wrong in commit().
  enum class Failure { none, writing, renaming };
  Failure failure() const { return failure_; }

private:
  std::string name_;     // the name the caller gave
  std::string target_;   // the file replaced: name_, or the file its link names
  std::string written_;  // the file written: a temporary beside target_, or target_
  Replace replace_;
  std::ofstream file_;
  bool open_ = false;
  bool inPlace_ = false;
  bool done_ = false;
  Failure failure_ = Failure::none;
};
