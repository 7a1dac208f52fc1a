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

// s without the line ends and blanks at its end.
std::string trim_line(std::string s);

// The first visible window with the product's title (of pid, if given), or
// "" after timeout. Uses xdotool on the current display.
std::string wait_for_window(std::chrono::milliseconds timeout, int pid = 0);

// Pixels of the brand yellow (#f1c40f) in a screenshot of the window.
int brand_yellow_pixels(const std::string& window_id);

// Waits until the window shows the page (brand yellow on screen).
bool wait_for_page(const std::string& window_id, std::chrono::milliseconds timeout);

// Asks the window manager to close the window, as its close button does.
void close_window(const std::string& window_id);

}  // namespace sortivo::testing
