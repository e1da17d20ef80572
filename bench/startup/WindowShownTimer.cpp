// Starts a program and measures, without polling, the milliseconds from its start until a
// top-level window whose title begins with TITLE is mapped on the X display. With a second
// title it then waits until the window's title begins with that one, reports the program's
// peak resident memory at that moment, and stops the program with SIGINT.
// Usage: window-shown-timer TITLE [LATER_TITLE] -- COMMAND [ARG ...]
// Prints: "shown_ms=N" and, with a later title, "peak_kib=N".
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace
{
std::string windowTitle(Display* display, Window window)
{
    const auto utf8 = XInternAtom(display, "UTF8_STRING", False);
    const auto netName = XInternAtom(display, "_NET_WM_NAME", False);
    for (const auto& [property, type] :
         {std::pair{netName, utf8}, std::pair{XA_WM_NAME, (Atom)AnyPropertyType}})
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                               &remaining, &data) == Success &&
            data != nullptr)
        {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!title.empty())
                return title;
        }
    }
    return {};
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (startsWith(line, "VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (separator < 2 || separator > 3 || separator + 1 >= argc)
    {
        std::fprintf(stderr, "usage: %s TITLE [LATER_TITLE] -- COMMAND [ARG ...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const std::string laterTitle = separator == 3 ? argv[2] : "";

    auto* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const auto root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const auto child = fork();
    if (child == 0)
    {
        execvp(argv[separator + 1], argv + separator + 1);
        std::perror("exec");
        _exit(127);
    }

    Window shown = None;
    long peakKib = -1;
    for (XEvent event; XNextEvent(display, &event) == 0;)
    {
        if (shown == None && event.type == MapNotify &&
            startsWith(windowTitle(display, event.xmap.window), title))
        {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::printf("shown_ms=%lld\n",
                        (long long)std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
            if (laterTitle.empty())
                break;
            shown = event.xmap.window;
            XSelectInput(display, shown, PropertyChangeMask);
        }
        // Checked after selecting the events too: the title may have changed in between.
        if (shown != None && startsWith(windowTitle(display, shown), laterTitle))
        {
            peakKib = peakResidentKib(child);
            std::printf("peak_kib=%ld\n", peakKib);
            break;
        }
    }
    XCloseDisplay(display);
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    return 0;
}
