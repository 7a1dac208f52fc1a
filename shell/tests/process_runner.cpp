/*
 * Helpers for tests that run the real binary. Process starts a program with posix_spawn, reading
 * stdin from /dev/null and writing stdout and stderr to temporary files. It then polls for the
 * exit status, and its destructor kills a child not yet reaped and deletes both files. The other
 * helpers drive an X display through xdotool, ImageMagick's import and wmctrl. They find the
 * window by title, decide the page is shown once enough pixels match one colour, and close the
 * window. A typical caller constructs a Process, then calls wait_for_window, wait_for_page,
 * close_window and finally wait_for.
 */
#include "process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// environ is the parent's environment, which the child inherits with the given changes.
extern char** environ;

namespace sortivo::testing {

namespace {

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string temp_path(const char* tag) {
  // mkstemp replaces the XXXXXX and creates the file. That is why the later redirection can open
  // it for writing without O_CREAT.
  std::string path = "/tmp/sortivo-process-" + std::string(tag) + "-XXXXXX";
  const int fd = mkstemp(path.data());
  close(fd);
  return path;
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env_changes)
    : out_path_(temp_path("out")), err_path_(temp_path("err")) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const std::string& change : env_changes) {
    // "NAME=value" replaces any inherited NAME. A change without '=' is a whole name, so it only
    // removes that variable.
    const std::string name = change.substr(0, change.find('='));
    // The prefix test uses name plus '=', so changing FOO leaves FOOBAR alone.
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  // These pointers point into env and args, which live until the constructor ends, after
  // posix_spawn has copied them.
  std::vector<char*> env_ptrs;
  for (std::string& e : env) env_ptrs.push_back(e.data());
  env_ptrs.push_back(nullptr);
  // A copy is made because posix_spawn takes non-const char pointers.
  std::vector<std::string> args = argv;
  std::vector<char*> arg_ptrs;
  for (std::string& a : args) arg_ptrs.push_back(a.data());
  arg_ptrs.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Reading stdin from /dev/null means the child can never block waiting for terminal input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path_.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err_path_.c_str(), O_WRONLY | O_TRUNC, 0);
  // posix_spawn does not search PATH, so argv[0] must be a path such as "/usr/bin/strace".
  posix_spawn(&pid_, arg_ptrs[0], &actions, nullptr, arg_ptrs.data(), env_ptrs.data());
  posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
  // Only a child not yet reaped is killed; waitpid then collects it so no zombie remains.
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::remove(out_path_.c_str());
  std::remove(err_path_.c_str());
}

std::optional<int> Process::wait_for(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int raw = 0;
    const pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      // A killed child reports 128 plus the signal, as shells do: SIGKILL, signal 9, gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    } else if (std::chrono::steady_clock::now() > deadline) {
      // After a timeout status_ stays empty. A later call may still wait, and the destructor kills
      // the child if it never ends.
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return status_;
}

std::string Process::stdout_text() const { return read_all(out_path_); }
std::string Process::stderr_text() const { return read_all(err_path_); }

// Strips trailing newlines and spaces, so command output compares as a bare id.
std::string trim_line(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// Runs the command through the shell and returns all of its stdout. The result is empty if the
// pipe cannot be opened.
std::string capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

std::string wait_for_window(std::chrono::milliseconds timeout, int pid) {
  // A positive pid restricts the search to windows of that process.
  const std::string owner = pid > 0 ? " --pid " + std::to_string(pid) : "";
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // The anchored pattern matches the whole title, and head keeps only the first matching window
    // id.
    const std::string id = trim_line(capture("xdotool search --onlyvisible" + owner +
                                             " --name '^Sortivo [|] Wexworks$' 2>/dev/null"
                                             " | head -n1"));
    if (!id.empty()) return id;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}

int brand_yellow_pixels(const std::string& window_id) {
  const std::string rgb =
      capture("import -silent -window " + window_id + " -depth 8 rgb:- 2>/dev/null");
  int count = 0;
  // The i + 2 bound ignores a partial pixel at the end of the output.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const auto r = static_cast<unsigned char>(rgb[i]);
    const auto g = static_cast<unsigned char>(rgb[i + 1]);
    const auto b = static_cast<unsigned char>(rgb[i + 2]);
    // The bytes are promoted to int before subtracting, so negative differences work with
    // std::abs. The tolerance is under 12 for red and green and under 20 for blue.
    if (std::abs(r - 0xf1) < 12 && std::abs(g - 0xc4) < 12 && std::abs(b - 0x0f) < 20) ++count;
  }
  return count;
}

bool wait_for_page(const std::string& window_id, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Fifty matching pixels count as the page being drawn; fewer means keep polling every 100 ms.
    if (brand_yellow_pixels(window_id) >= 50) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

void close_window(const std::string& window_id) {
  // -i makes wmctrl read the argument as a window id, and -c asks the window to close rather than
  // killing it.
  std::system(("wmctrl -i -c " + window_id).c_str());
}

}  // namespace sortivo::testing
