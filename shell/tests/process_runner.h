#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace sortivo::testing {

// A child process with its standard output and error captured to files.
class Process {
 public:
  // env_changes: "NAME=value" to set, "NAME" alone to remove.
  Process(const std::vector<std::string>& argv, const std::vector<std::string>& env_changes = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  int pid() const { return pid_; }

  // The exit status, or nothing if it is still running after timeout.
  // A death by signal is reported as 128 + the signal number.
  std::optional<int> wait_for(std::chrono::milliseconds timeout);

  std::string stdout_text() const;
  std::string stderr_text() const;

 private:
  int pid_ = -1;
  std::optional<int> status_;
  std::string out_path_;
  std::string err_path_;
};

// Runs a command to completion and returns what it printed on standard output.
std::string capture(const std::string& command);

}  // namespace sortivo::testing
