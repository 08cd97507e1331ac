#include "SaveFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Attempts at a free temporary name before the save gives up.
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

// A name beside `target` that no file has, made as an empty file of this
// process (so that no other save takes it); empty when none could be made.
std::string makeTemporary(std::string const& target) {
  static std::atomic<unsigned long> counter{0};
  std::filesystem::path const path(target);
  std::filesystem::path const folder = path.parent_path();
  for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
    std::string const leaf =
        "." + path.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".part";
    std::string const name = (folder / leaf).string();
    // 0666 less the process's umask: the permissions of every new file.
    int const fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

// Renames without replacing an existing file; false with errno set when it
// did not rename.
bool renameNoReplace(std::string const& from, std::string const& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the flag: a hard link fails on an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

SaveFile::SaveFile(std::string name, Replace replace) : name_(std::move(name)), target_(name_), replace_(replace) {
  struct stat st {};
  if (::lstat(name_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    std::filesystem::path const resolved = std::filesystem::weakly_canonical(name_, ec);
    if (!ec) target_ = resolved.string();
  }
  inPlace_ = ::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  if (inPlace_) {
    written_ = target_;
  } else {
    written_ = makeTemporary(target_);
    if (written_.empty()) return;
  }
  file_.open(written_, std::ios::out | std::ios::trunc);
  open_ = file_.is_open();
  if (!open_ && !inPlace_) std::remove(written_.c_str());
}

SaveFile::~SaveFile() {
  if (done_ || !open_) return;
  file_.close();
  if (!inPlace_) std::remove(written_.c_str());
}

bool SaveFile::commit() {
  if (done_ || !open_) return false;
  done_ = true;
  file_.flush();
  bool const written = bool(file_);
  file_.close();
  if (!written || file_.fail()) {
    failure_ = Failure::writing;
    if (!inPlace_) std::remove(written_.c_str());
    return false;
  }
  if (inPlace_) return true;
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::chmod(written_.c_str(), st.st_mode & 07777);
  bool const renamed = replace_ == Replace::never ? renameNoReplace(written_, target_)
                                                  : std::rename(written_.c_str(), target_.c_str()) == 0;
  if (!renamed) {
    failure_ = Failure::renaming;
    std::remove(written_.c_str());
  }
  return renamed;
}
