// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program under Wayland: the GUI thread's destruction of a frame callback
// (any wl_callback) waits 30 ms before it happens. A window hidden while Qt's frame-event
// thread answers its last frame then meets that thread in the act in most runs, where
// without the wait it does so once in many runs; a program that hides a window only once
// the answer is in never destroys a frame callback there. libwayland-client is the Qt
// platform's (loaded by it, not for the program), so its functions are looked up in it.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

struct wl_proxy;

namespace {

using TDestroy = void (*)(wl_proxy*);
using TClassOf = const char* (*)(wl_proxy*);

bool OnTheMainThread() { return syscall(SYS_gettid) == getpid(); }

}  // namespace

extern "C" void wl_proxy_destroy(wl_proxy* Proxy) {
    static TDestroy Destroy = nullptr;
    static TClassOf ClassOf = nullptr;
    if (!Destroy) {
        void* Library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!Library) _exit(70);
        Destroy = reinterpret_cast<TDestroy>(dlsym(Library, "wl_proxy_destroy"));
        ClassOf = reinterpret_cast<TClassOf>(dlsym(Library, "wl_proxy_get_class"));
        if (!Destroy || !ClassOf) _exit(70);
    }
    if (OnTheMainThread() && std::strcmp(ClassOf(Proxy), "wl_callback") == 0) usleep(30000);
    Destroy(Proxy);
}
