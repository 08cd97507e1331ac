#pragma once
// A reader of key/value input files for stand-alone drivers of the solver.
// Keys are registered with a target, a number of values and a type; `make`
// reads the input file line by line, splits each line at blanks and hands
// every token to `match`, which reads the values that follow a registered
// key. Values may continue on the following lines; a value that cannot be
// read is reported per value ("WARNING: Please verify the syntax of key ...")
// and leaves its target unchanged. The input and output file names come
// from the program's arguments ("-i" name, "-o" name) or the defaults.
//
// Reader results: 0 read, 1 negative value for an unsigned target (nothing
// stored), 2 syntax error or nothing to read, 3 end of file (strings only).

#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

class KeyMatch {
public:
  struct Registry {
    double* d = nullptr;
    int* i = nullptr;
    unsigned int* u = nullptr;
    unsigned long* ul = nullptr;
    std::string* s = nullptr;
    unsigned long count = 0;
    int type = 0;  // 0 double, 1 int, 2 unsigned int, 3 unsigned long, 4 string
  };

  KeyMatch(std::string defaultInput, std::string defaultOutput);
  virtual ~KeyMatch() = default;

  // A key already present keeps its first entry.
  void register_entry(double* target, unsigned long count, const std::string& key);
  void register_entry(int* target, unsigned long count, const std::string& key);
  void register_entry(unsigned int* target, unsigned long count, const std::string& key);
  void register_entry(unsigned long* target, unsigned long count, const std::string& key);
  void register_entry(std::string* target, unsigned long count, const std::string& key);

  void define_in_out(int argc, char** argv);
  void make();
  // Handles one key token and reads its values.
  virtual void match(char* token);

  int readDouble(double* target);
  int readInt(int* target);
  int readUns(unsigned int* target);
  int readUnsLong(unsigned long* target);
  // Copies the next token into buffer (size bytes, terminating zero
  // included); a token that does not fit is not copied and gives 2.
  int readString(char* buffer, std::size_t size);

  std::map<std::string, Registry> entries;
  std::string defaultInput, defaultOutput;
  std::string inputName, outputName;
  bool stop = false;

protected:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  // The next blank-separated token of the current line (blanks only
  // separate; a token of white space alone ends the line), or null.
  static char* nextToken(char** cursor);
  // The first token of a line (the tokeniser then works in it), or null.
  static char* firstToken(std::string& line, char** cursor);
  // Reads the next line, newline included, into line; false at end of file.
  static bool readLine(std::FILE* file, std::string& line);
  static int read_double(std::FILE* file, char** cursor, char** endPointer, double* target);
  static int read_int(std::FILE* file, char** cursor, char** endPointer, long long* target);
  static int read_uns(std::FILE* file, char** cursor, char** endPointer, unsigned int* target);
  static int read_unsLong(std::FILE* file, char** cursor, char** endPointer, unsigned long* target);
  static int read_string(std::FILE* file, std::string& line, char** cursor, char* buffer, std::size_t size);

  std::unique_ptr<std::FILE, Closer> file;
  char* endPointer = nullptr;  // where the last number conversion stopped
  std::string line;            // the current line, grown by the line reader
  char* token = nullptr;       // the tokeniser's position in the line
};
