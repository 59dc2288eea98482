// Linked into every test program of the ThreadSanitizer build. TSan checks the accesses of
// the threads the tests start (std::thread, and the main thread), Qt Core's calls in them
// included. The threads Qt starts for itself (QThread::start: the HTTP and bearer threads of
// Qt Network, Qt D-Bus's connection thread, Qt Test's watchdog, QThreadPool's workers) hand
// their work to ours through Qt's own locks, which on Linux wait on a futex TSan does not
// see: every object such a thread takes over or gives back looks raced, down to the bytes of
// a QByteArray. So TSan ignores the memory accesses of those threads, and only theirs; their
// locks, waits and thread start still order our threads as before.
#include <dlfcn.h>
#include <pthread.h>

#include <cstring>

extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace {

using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

struct Start
{
    void *(*routine)(void *);
    void *argument;
};

void *startUnchecked(void *start)
{
    const Start qtStart = *static_cast<Start *>(start);
    delete static_cast<Start *>(start);
    __tsan_ignore_thread_begin();
    void *const result = qtStart.routine(qtStart.argument);
    // TSan wants every ignore ended by the time the thread ends.
    __tsan_ignore_thread_end();
    return result;
}

bool isInQtCore(void *address)
{
    Dl_info info;
    return dladdr(address, &info) != 0 && info.dli_fname
        && std::strstr(info.dli_fname, "/libQt5Core.so") != nullptr;
}

} // namespace

// Qt Core calls pthread_create from QThread::start only; every other caller gets the real one.
extern "C" __attribute__((visibility("default"))) int
pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
               void *argument)
{
    static const Create next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!isInQtCore(__builtin_return_address(0)))
        return next(thread, attributes, routine, argument);
    Start *start = new Start {routine, argument};
    const int error = next(thread, attributes, startUnchecked, start);
    if (error != 0)
        delete start;
    return error;
}
