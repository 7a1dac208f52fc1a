/*
 * Runs the context build on a new thread with a set stack size and name, then joins it so the
 * result comes back on the calling thread. A failed thread start, a caught exception and success
 * come back as three distinct outcomes.
 */
#include "app/context_thread.h"

#include <pthread.h>

namespace sortivo::app {

namespace {

// build points at the caller's function, which outlives the thread because the caller joins before
// returning; result stays empty unless building succeeds.
struct ThreadJob {
  const std::function<config::AppContext()>* build;
  std::unique_ptr<config::AppContext> result;
};

void* thread_main(void* arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  // The name is 15 characters, within Linux's 16-byte limit including the terminator.
  pthread_setname_np(pthread_self(), kContextThreadName);
  try {
    job->result = std::make_unique<config::AppContext>((*job->build)());
  } catch (...) {
    // Any exception is swallowed so the thread ends normally; the caller then sees no context with
    // start error 0.
    job->result.reset();
  }
  return nullptr;
}

}  // namespace

ContextBuild build_on_context_thread(const std::function<config::AppContext()>& build) {
  ThreadJob job{&build, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextThreadStack);
  pthread_t thread;
  // pthread_create returns its error number rather than setting errno; job lives on this stack,
  // and the join below keeps it alive for the thread's whole run.
  const int error = pthread_create(&thread, &attributes, thread_main, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0) return ContextBuild{nullptr, error};
  pthread_join(thread, nullptr);
  return ContextBuild{std::move(job.result), 0};
}

}  // namespace sortivo::app
