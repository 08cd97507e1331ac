/*
 * Fills registered variables from a text file of keys and values. Registration stores a typed
 * pointer per key; make then walks the file and passes tokens to match, whose readers take the
 * following values from the same tokeniser. The line buffer, the position in it and the open file
 * are therefore shared state: each value read moves the point where make goes on. Keys must be
 * registered before make, and define_in_out must run before it if the arguments are to count.
 */
#include "KeyMatch.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include "helia/ErrorLines.h"

// inputName and outputName copy members, not the moved-from parameters. This relies on the
// defaults being declared before them in the class.
KeyMatch::KeyMatch(std::string defaultInput_, std::string defaultOutput_)
    : defaultInput(std::move(defaultInput_)), defaultOutput(std::move(defaultOutput_)), inputName(defaultInput),
      outputName(defaultOutput) {}

namespace {

// slot selects the one Registry pointer that is set, the others staying null, so type must fit the
// slot: match picks the pointer by type. The target is not owned; it must outlive make and have
// room for count values.
template <class T>
void enrol(std::map<std::string, KeyMatch::Registry>& entries, T* KeyMatch::Registry::*slot, T* target,
           unsigned long count, const std::string& key, int type) {
  if (entries.count(key)) return;
  KeyMatch::Registry r;
  r.*slot = target;
  r.count = count;
  r.type = type;
  entries.emplace(key, r);
}

}  // namespace

void KeyMatch::register_entry(double* target, unsigned long count, const std::string& key) {
  enrol(entries, &Registry::d, target, count, key, 0);
}
void KeyMatch::register_entry(int* target, unsigned long count, const std::string& key) {
  enrol(entries, &Registry::i, target, count, key, 1);
}
void KeyMatch::register_entry(unsigned int* target, unsigned long count, const std::string& key) {
  enrol(entries, &Registry::u, target, count, key, 2);
}
void KeyMatch::register_entry(unsigned long* target, unsigned long count, const std::string& key) {
  enrol(entries, &Registry::ul, target, count, key, 3);
}
void KeyMatch::register_entry(std::string* target, unsigned long count, const std::string& key) {
  enrol(entries, &Registry::s, target, count, key, 4);
}

void KeyMatch::define_in_out(int argc, char** argv) {
  const char* syntax = "Syntax: -i in_file_name.extension -o out_file_name.extension ";
  inputName = defaultInput;
  outputName = defaultOutput;
  // argc includes the program name, so a full command line with both flags has 5 entries. A call
  // without arguments has 1 and reaches the last branch, which keeps the defaults.
  if (argc <= 0 || argc > 5) {
    std::cout << "Warning: Too many arguments.\n"
              << "The input and output files were defined by default.\n"
              << syntax << '\n';
    return;
  }
  auto is = [&](int i, const char* flag) { return std::strcmp(argv[i], flag) == 0; };
  // With argc 4 the last argument is ignored: only the flag and its name are used.
  if ((argc == 3 || argc == 4) && is(1, "-i")) {
    inputName = argv[2];
    std::cout << "Warning: The output file was defined by default.\n";
  } else if ((argc == 3 || argc == 4) && is(1, "-o")) {
    outputName = argv[2];
    std::cout << "Warning: The input file was defined by default.\n";
  } else if (argc == 5 && is(1, "-i") && is(3, "-o")) {
    inputName = argv[2];
    outputName = argv[4];
  } else if (argc == 5 && is(1, "-o") && is(3, "-i")) {
    inputName = argv[4];
    outputName = argv[2];
  } else {
    std::cout << "Warning: The input and output files were defined by default.\n" << syntax << '\n';
  }
}

// ------------------------------------------------------------------ reading

namespace {

// Lines are split at spaces only, so the newline stays in the text. In "key 1 \n" it forms a token
// of its own, which this test recognises.
bool blankOnly(const char* t) {
  for (; *t; ++t)
    if (!std::isspace(static_cast<unsigned char>(*t))) return false;
  return true;
}

}  // namespace

char* KeyMatch::nextToken(char** cursor) {
  for (char* t = strtok_r(nullptr, " ", cursor); t; t = strtok_r(nullptr, " ", cursor))
    if (!blankOnly(t)) return t;
  return nullptr;
}

// strtok_r writes zeros into the line's own buffer and the tokens point into it, so line must not
// change while a token is in use.
char* KeyMatch::firstToken(std::string& line, char** cursor) {
  *cursor = nullptr;
  char* t = strtok_r(line.data(), " ", cursor);
  return t && blankOnly(t) ? nextToken(cursor) : t;
}

bool KeyMatch::readLine(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  // A last line without a newline still counts as a line; false means that nothing at all was
  // read.
  return !line.empty();
}

int KeyMatch::read_double(std::FILE* f, char** cursor, char** endPointer, double* target) {
  if (char* t = nextToken(cursor)) {
    const double value = std::strtod(t, endPointer);
    // An end pointer still at the start means no number was found. Characters after a number are
    // accepted, which lets "1.5\n" at the end of a line pass.
    if (*endPointer == t) return 2;
    *target = value;
    return 0;
  }
  // The line is exhausted: the value may stand on a following line.
  double value;
  // fscanf skips newlines and reads past the line buffer, straight from the file. For a key with
  // three values and the lines "key 1" and "2 3", the 1 comes from the tokeniser, 2 and 3 from
  // here; make then continues with the rest of that second line.
  if (!f || std::fscanf(f, "%lf", &value) != 1) return 2;
  *target = value;
  return 0;
}

// Integers in the C forms: decimal, octal with a leading 0, hexadecimal with 0x.
int KeyMatch::read_int(std::FILE* f, char** cursor, char** endPointer, long long* target) {
  if (char* t = nextToken(cursor)) {
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // value.
    errno = 0;
    const long long value = std::strtoll(t, endPointer, 0);
    if (*endPointer == t || errno == ERANGE) return 2;
    *target = value;
    return 0;
  }
  long long value;
  if (!f || std::fscanf(f, "%lli", &value) != 1) return 2;
  *target = value;
  return 0;
}

// Reading through a signed type makes a minus sign visible: -1 gives 1 instead of wrapping to a
// huge value. With 32-bit unsigned int, 4294967296 gives 2.
int KeyMatch::read_uns(std::FILE* f, char** cursor, char** endPointer, unsigned int* target) {
  long long value = 0;
  const int r = read_int(f, cursor, endPointer, &value);
  if (r != 0) return r;
  if (value < 0) return 1;
  if (value > static_cast<long long>(UINT_MAX)) return 2;
  *target = static_cast<unsigned int>(value);
  return 0;
}

int KeyMatch::read_unsLong(std::FILE* f, char** cursor, char** endPointer, unsigned long* target) {
  long long value = 0;
  const int r = read_int(f, cursor, endPointer, &value);
  if (r != 0) return r;
  // A token above LLONG_MAX never gets here, as read_int already refuses it with 2.
  if (value < 0) return 1;
  *target = static_cast<unsigned long>(value);
  return 0;
}

int KeyMatch::read_string(std::FILE* f, std::string& line, char** cursor, char* buffer, std::size_t size) {
  char* t = nextToken(cursor);
  if (!t) {
    // Unlike the number readers, this one loads the next line into the shared buffer and restarts
    // the tokeniser there, so the rest of that line remains available. Only one line is tried: if
    // it is blank the result is 2.
    if (!f || !readLine(f, line)) return 3;
    t = firstToken(line, cursor);
    if (!t) return 2;
  }
  std::size_t length = std::strlen(t);
  while (length > 0 && (t[length - 1] == '\n' || t[length - 1] == '\r')) --length;
  // One byte is kept for the terminating zero: a buffer of 4 takes "abc" but not "abcd".
  if (!buffer || length + 1 > size) return 2;
  std::memcpy(buffer, t, length);
  buffer[length] = '\0';
  return 0;
}

int KeyMatch::readDouble(double* target) { return read_double(file.get(), &token, &endPointer, target); }

int KeyMatch::readInt(int* target) {
  long long value = 0;
  const int r = read_int(file.get(), &token, &endPointer, &value);
  if (r != 0) return r;
  // Values are read as long long, so the range of int has to be checked before narrowing.
  if (value < INT_MIN || value > INT_MAX) return 2;
  *target = static_cast<int>(value);
  return 0;
}

int KeyMatch::readUns(unsigned int* target) { return read_uns(file.get(), &token, &endPointer, target); }

int KeyMatch::readUnsLong(unsigned long* target) { return read_unsLong(file.get(), &token, &endPointer, target); }

int KeyMatch::readString(char* buffer, std::size_t size) {
  return read_string(file.get(), line, &token, buffer, size);
}

void KeyMatch::match(char* t) {
  // A key that ends its line carries the newline, which would make the lookup fail.
  std::string key(t);
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  const auto found = entries.find(key);
  // Tokens that are no registered key are passed over, so free text may stand between the entries.
  if (found == entries.end()) return;
  const Registry& r = found->second;
  if (r.type == 4) {
    std::cerr << "Warning: not able to read from key " << key << std::endl;
    return;
  }
  // An unreadable token is consumed and its slot keeps its old value: for two values, "key x 2"
  // warns once and stores 2 in the second. A negative number for an unsigned target gives 1 and
  // draws no warning.
  for (unsigned long k = 0; k < r.count; ++k) {
    int result = 2;
    switch (r.type) {
      case 0: result = readDouble(r.d + k); break;
      case 1: result = readInt(r.i + k); break;
      case 2: result = readUns(r.u + k); break;
      case 3: result = readUnsLong(r.ul + k); break;
      default: break;
    }
    if (result == 2) ErrorLines::warning("Please verify the syntax of key ", key, ".\n");
  }
}

void KeyMatch::make() {
  std::FILE* f = std::fopen(inputName.c_str(), "r");
  // Without an input file the targets keep the values they had.
  if (!f) {
    std::cerr << "Err: Input file has no input." << std::endl;
    return;
  }
  file.reset(f);
  stop = false;
  while (readLine(file.get(), line)) {
    char* t = firstToken(line, &token);
    while (t) {
      match(t);
      t = nextToken(&token);
    }
    // Setting stop, for instance in an override of match, ends the reading only after the
    // remaining tokens of the current line.
    if (stop || std::feof(file.get())) break;
  }
  line.clear();
  line.shrink_to_fit();
  // The position pointed into the buffer just released.
  token = nullptr;
  file.reset();
}
