// Running the built vaprix binary as a script does: arguments, bytes on standard input, and what
// it wrote to standard output and standard error with its exit status.
#pragma once

#include <string>
#include <vector>

namespace vaprix::testing {

struct Finished {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs the binary with the arguments; `outPath` replaces standard output (for /dev/full).
Finished RunVaprix(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& outPath = "");

// A temporary file with the given bytes, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes = "");
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }
  std::string Read() const;

 private:
  std::string path_;
};

// The lines of a text, without their newlines.
std::vector<std::string> Lines(const std::string& text);

}  // namespace vaprix::testing
