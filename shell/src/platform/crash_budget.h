#pragma once

#include <chrono>
#include <deque>

namespace sortivo::platform {

// Decides whether a lost page is loaded again: up to a number of losses
// within a time window; past that the page is taken to be failing for a
// reason a reload cannot fix, and reloading stops (no crash loop).
class CrashBudget {
 public:
  using Clock = std::chrono::steady_clock;

  CrashBudget(int losses, Clock::duration window) : losses_(losses), window_(window) {}

  // Records a loss at `now`; true while reloading may go on.
  bool admit(Clock::time_point now);

  // After the user asked for the page again: a fresh budget.
  void reset() { recent_.clear(); }

 private:
  int losses_;
  Clock::duration window_;
  std::deque<Clock::time_point> recent_;
};

}  // namespace sortivo::platform
