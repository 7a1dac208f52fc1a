// A start-and-close of the real binary, watched from outside: which files it
// opens (strace), and, in a sanitized build, that it leaks nothing of its own
// (LeakSanitizer, with the toolkit's one-time allocations suppressed by
// lsan.supp). Needs a display with a window manager (scripts/with-display).

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "process_runner.h"

namespace sortivo::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Starts argv, waits for the window and the page, closes the window and
// returns the exit status.
std::optional<int> start_and_close(const Process& app) {
  const std::string id = wait_for_window(90s);
  if (id.empty() || !wait_for_page(id, 90s)) return std::nullopt;
  close_window(id);
  return const_cast<Process&>(app).wait_for(60s);
}

std::string env_or(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

bool under(const std::string& path, const std::string& dir) {
  if (dir.empty()) return false;
  const std::string prefix = dir.back() == '/' ? dir : dir + "/";
  return path == dir || path.starts_with(prefix);
}

// The path argument of an open call in one line of strace's output
// ("123 openat(AT_FDCWD, \"/path\", O_RDONLY) = 3"), or nothing.
std::optional<std::string> path_of_call(const std::string& line) {
  std::size_t at = std::string::npos;
  for (const char* call : {" open(", " creat(", " openat(", " openat2("}) {
    at = line.find(call);
    if (at != std::string::npos) break;
  }
  if (at == std::string::npos) return std::nullopt;
  const std::size_t quote = line.find('"', at);
  if (quote == std::string::npos) return std::nullopt;
  std::string path;
  for (std::size_t i = quote + 1; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;  // an escaped character
    path += line[i];
  }
  return path;
}

// Every path that the binary and its web engine processes opened (or tried
// to), relative ones resolved against the working folder.
std::vector<std::string> opened_paths(const std::string& trace) {
  const std::string cwd = fs::current_path().string();
  std::vector<std::string> paths;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::optional<std::string> path = path_of_call(line);
    if (!path) continue;
    if (!path->starts_with('/')) *path = cwd + "/" + *path;
    paths.push_back(*path);
  }
  return paths;
}

TEST(Audit, StartAndCloseOpensOnlySystemFilesAndCaches) {
  const std::string trace = (fs::temp_directory_path() / "sortivo-open-trace.XXXXXX").string();
  std::string log = trace;
  const int fd = mkstemp(log.data());
  ASSERT_GE(fd, 0);
  close(fd);

  Process app({"/usr/bin/strace", "-f", "-qq", "-e", "trace=open,openat,openat2,creat", "-e",
               "signal=none", "-o", log, SORTIVO_BINARY});
  ASSERT_EQ(start_and_close(app), 0) << app.stderr_text();

  const std::vector<std::string> paths = opened_paths(log);
  fs::remove(log);
  ASSERT_GT(paths.size(), 50u) << "the trace saw no opens";

  const std::string home = env_or("HOME", "/nonexistent");
  const std::string cache = env_or("XDG_CACHE_HOME", home + "/.cache");
  const std::string data = env_or("XDG_DATA_HOME", home + "/.local/share");
  const std::string config = env_or("XDG_CONFIG_HOME", home + "/.config");
  // Nothing of ours: not the sources, not the build, not the front end.
  const std::vector<std::string> forbidden = {fs::weakly_canonical(SORTIVO_REPO_DIR).string(),
                                              fs::weakly_canonical(SORTIVO_BUILD_DIR).string(),
                                              fs::weakly_canonical(SORTIVO_DIST_DIR).string()};
  // The system's libraries and data (fonts, locales, the toolkit's and the
  // engine's resources), the kernel's files, and per-user toolkit settings
  // and caches: fontconfig, Mesa's shader cache, X resources, and the web
  // engine's own cache and website data folders, named after the program.
  const std::vector<std::string> allowed = {"/lib",
                                            "/lib64",
                                            "/usr/lib",
                                            "/usr/lib64",
                                            "/usr/local/lib",
                                            "/usr/share",
                                            "/usr/local/share",
                                            "/etc",
                                            "/var/cache/fontconfig",
                                            "/var/lib/dbus",
                                            "/proc",
                                            "/sys",
                                            "/dev",
                                            "/run",
                                            cache,
                                            config,
                                            data,
                                            home + "/.fontconfig",
                                            home + "/.fonts",
                                            home + "/.icons",
                                            home + "/.themes",
                                            home + "/.Xdefaults",
                                            home + "/.Xresources",
                                            home + "/.drirc",
                                            env_or("XAUTHORITY", home + "/.Xauthority"),
                                            env_or("XDG_RUNTIME_DIR", "/run/user")};

  std::set<std::string> ours, unexpected;
  for (const std::string& path : paths) {
    for (const std::string& dir : forbidden) {
      if (under(path, dir)) ours.insert(path);
    }
    if (path.find("/dist/") != std::string::npos) ours.insert(path);
    bool known = false;
    for (const std::string& dir : allowed) known = known || under(path, dir);
    // X resources are looked up as ~/.Xdefaults-HOSTNAME too.
    known = known || path.starts_with(home + "/.Xdefaults-");
    if (!known) unexpected.insert(path);
  }
  const auto list = [](const std::set<std::string>& s) {
    std::string out;
    for (const std::string& p : s) out += "\n  " + p;
    return out;
  };
  EXPECT_TRUE(ours.empty()) << "opened files of the repository or the build:" << list(ours);
  EXPECT_TRUE(unexpected.empty()) << "opened files outside the system and caches:"
                                  << list(unexpected);
}

#ifdef SORTIVO_SANITIZED
// The leak reports that LeakSanitizer printed, minus those of objects that
// WebKit made with its own allocator (WTF/bmalloc in the JavaScriptCore
// library, the caller of malloc in frame #1): the engine keeps a few such
// objects from the web view's creation referenced only from memory that it
// maps itself, which LeakSanitizer does not scan. Our code never allocates
// through it, so a leak of ours always stays in the list. Suppressions
// cannot say this: they match any frame of a stack, and every callback from
// WebKit into our code has that library deeper down.
std::vector<std::string> leaks_of_our_making(const std::string& report) {
  std::vector<std::string> leaks;
  std::istringstream in(report);
  std::string block;
  bool engine = false;
  const auto flush = [&] {
    if (!block.empty() && !engine) leaks.push_back(block);
    block.clear();
    engine = false;
  };
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("Direct leak") || line.starts_with("Indirect leak")) {
      flush();
      block = line + "\n";
    } else if (!block.empty() && line.starts_with("    #")) {
      block += line + "\n";
      if (line.starts_with("    #1 ") &&
          line.find("libjavascriptcoregtk-4.1.so") != std::string::npos) {
        engine = true;
      }
    } else {
      flush();
    }
  }
  flush();
  return leaks;
}

TEST(Audit, StartAndCloseLeaksNothingOfItsOwn) {
  Process app({SORTIVO_BINARY},
              {"ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=40",
               std::string("LSAN_OPTIONS=suppressions=") + SORTIVO_LSAN_SUPPRESSIONS +
                   ":print_suppressions=1:exitcode=23"});
  const auto status = start_and_close(app);
  const std::string report = app.stderr_text();
  // 23: LeakSanitizer found leaks, which are sorted out below.
  ASSERT_TRUE(status == 0 || status == 23) << report;
  const std::vector<std::string> ours = leaks_of_our_making(report);
  std::string text;
  for (const std::string& leak : ours) text += leak + "\n";
  EXPECT_TRUE(ours.empty()) << text;
  // What the suppressions hid, for the log.
  const auto at = report.find("Suppressions used:");
  if (at != std::string::npos) std::cout << report.substr(at) << '\n';
}
#endif

}  // namespace
}  // namespace sortivo::testing
