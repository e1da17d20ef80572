// Starts a program and measures, without polling, the milliseconds from its start until a
// top-level window whose title begins with TITLE is mapped on the X display, and until the
// program first draws into that window (the DAMAGE extension reports the first drawing; the
// framework's windows have no background the server would paint, so that is the first paint).
// With a second title it then waits until the window's title begins with that one, reports the
// program's peak resident memory at that moment, and stops the program with SIGINT.
// Usage: window-shown-timer TITLE [LATER_TITLE] -- COMMAND [ARG ...]
// Prints: "shown_ms=N", "painted_ms=N", with a later title "peak_kib=N", and "start_clock_ms=N",
// the moment of the start on the steady clock, to put a program's own marks on the same line.
// A program that has not got that far within a minute (a dialog waiting for an answer) is
// stopped, and the timer ends with status 1.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;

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

constexpr auto timeLimit = std::chrono::minutes(1);

// Waits for the next event until the deadline; false when the deadline passed first.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (XPending(display) == 0)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, (int)left.count());
    }
    XNextEvent(display, &event);
    return true;
}

// Windows vanish and input-only windows cannot be watched for drawing: neither is a fault here.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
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
    int damageEventBase = 0, damageErrorBase = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEventBase, &damageErrorBase))
    {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const auto root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const auto child = fork();
    if (child == 0)
    {
        execvp(argv[separator + 1], argv + separator + 1);
        std::perror("exec");
        _exit(127);
    }
    const auto report = [start](const char* name, Clock::time_point when)
    {
        std::printf("%s=%lld\n", name,
                    (long long)std::chrono::duration_cast<std::chrono::milliseconds>(when - start).count());
    };

    // Every new top-level window is watched for drawing from its creation on, before it can be
    // mapped and painted; the first drawing of each is remembered.
    std::map<Window, Clock::time_point> firstDrawn;
    Window shown = None;
    bool painted = false;
    bool laterTitleSeen = laterTitle.empty();
    bool timedOut = false;
    for (XEvent event; !(painted && laterTitleSeen);)
    {
        if (!nextEvent(display, event, start + timeLimit))
        {
            timedOut = true;
            break;
        }
        const auto now = Clock::now();
        if (event.type == CreateNotify)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        if (event.type == damageEventBase + XDamageNotify)
            firstDrawn.emplace(reinterpret_cast<XDamageNotifyEvent&>(event).drawable, now);

        if (shown == None && event.type == MapNotify &&
            startsWith(windowTitle(display, event.xmap.window), title))
        {
            report("shown_ms", now);
            shown = event.xmap.window;
            if (!laterTitle.empty())
                XSelectInput(display, shown, PropertyChangeMask);
        }
        if (shown != None && !painted && firstDrawn.count(shown) != 0)
        {
            report("painted_ms", firstDrawn[shown]);
            painted = true;
        }
        // Checked after selecting the events too: the title may have changed in between.
        if (shown != None && !laterTitleSeen && startsWith(windowTitle(display, shown), laterTitle))
        {
            std::printf("peak_kib=%ld\n", peakResidentKib(child));
            laterTitleSeen = true;
        }
    }
    std::printf("start_clock_ms=%.1f\n",
                std::chrono::duration<double, std::milli>(start.time_since_epoch()).count());
    XCloseDisplay(display);
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    return timedOut ? 1 : 0;
}
