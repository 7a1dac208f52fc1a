// Preloaded into the binary by the process tests: creating a thread with an
// 8 MiB stack fails the way it does when the system is out of threads or
// memory. Other threads (the libraries' own) are created as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>

typedef int (*create_fn)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                   void* arg) {
  size_t stack = 0;
  if (attr != NULL && pthread_attr_getstacksize(attr, &stack) == 0 && stack == 8u << 20) {
    return EAGAIN;
  }
  create_fn real = (create_fn)dlsym(RTLD_NEXT, "pthread_create");
  return real(thread, attr, start, arg);
}
