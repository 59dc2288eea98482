// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_RATEDOWNLOADMODULE_P_H
#define QUANTARO_RATEDOWNLOADMODULE_P_H

// The one entry point of the download module (libquantaro-download.so), which alone links Qt
// Network: the library opens the module the first time a download runs, so a process that
// downloads nothing maps none of Qt Network's libraries. Plain C types, and a name that
// changes with the contract, so a module of another version is simply not found.

#include <stddef.h>
// The C library's feature macros (__GLIBC__), which stddef.h, the compiler's own, does not
// bring.
#if defined(__has_include)
#if __has_include(<features.h>)
#include <features.h>
#endif
#endif

// Whether a download looks the bank's name up itself, within its deadline, through glibc's
// asynchronous lookup, so that a name server that never answers holds up neither the call
// nor the process's exit (Qt's own lookup threads are waited for at exit). Not under
// ThreadSanitizer: glibc's lookup threads start without its knowledge, and it crashes in them
// as they allocate; such a build leaves the lookup to Qt.
#if defined(__SANITIZE_THREAD__)
#define QUANTARO_BOUNDED_NAME_LOOKUP 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUANTARO_BOUNDED_NAME_LOOKUP 0
#endif
#endif
#if !defined(QUANTARO_BOUNDED_NAME_LOOKUP)
#if defined(__GLIBC__)
#define QUANTARO_BOUNDED_NAME_LOOKUP 1
#else
#define QUANTARO_BOUNDED_NAME_LOOKUP 0
#endif
#endif

// For the library's own tests: plain http allowed for the first address (never a redirect).
#define QUANTARO_DOWNLOAD_ALLOW_PLAIN_HTTP 1u

#define QUANTARO_DOWNLOAD_FUNCTION "quantaro_download_v1"

extern "C" {

// Fetches url (encoded, NUL-terminated) in the calling thread, within timeoutMs for the
// whole exchange, name lookup included. 1 when a complete, uncompressed 200 answer of at most
// largest bytes came: *body is then that answer in malloc()ed memory (NULL when it is empty),
// which the caller free()s, and *size its length. 0 on any failure, nothing allocated.
typedef int (*QuantaroDownloadFunction)(const char *url, long long timeoutMs, unsigned flags,
                                        long long largest, char **body, size_t *size);

} // extern "C"

#endif // QUANTARO_RATEDOWNLOADMODULE_P_H
