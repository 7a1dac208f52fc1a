/*
 * Counts losses in a sliding window. With losses_ 3, the third loss inside the window is refused.
 */
#include "platform/crash_budget.h"

namespace sortivo::platform {

bool CrashBudget::admit(Clock::time_point now) {
  while (!recent_.empty() && now - recent_.front() >= window_) recent_.pop_front();
  recent_.push_back(now);
  return static_cast<int>(recent_.size()) < losses_;
}

}  // namespace sortivo::platform
