// Spawning the binary with its standard files redirected to temporary files.
#include "run_vaprix.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace vaprix::testing {

TempFile::TempFile(const std::string& bytes) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/vaprix-cli-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd >= 0) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fd);
  }
  path_ = pattern;
}

TempFile::~TempFile() {
  unlink(path_.c_str());
}

std::string TempFile::Read() const {
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Finished RunVaprix(const std::vector<std::string>& args, const std::string& input,
                   const std::string& outPath) {
  TempFile in(input), out, err;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.path().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO,
                                   (outPath.empty() ? out.path() : outPath).c_str(),
                                   O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.path().c_str(), O_WRONLY | O_TRUNC,
                                   0);
  std::vector<std::string> argv{VAPRIX_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  Finished finished;
  pid_t pid = -1;
  if (posix_spawn(&pid, VAPRIX_BINARY, &files, nullptr, pointers.data(), environ) == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) finished.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&files);
  finished.out = out.Read();
  finished.err = err.Read();
  return finished;
}

}  // namespace vaprix::testing
