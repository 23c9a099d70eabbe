// What the Qt backend's timers take from the system, replaceable by tests: reading a timerfd, and
// the file that names the local time zone.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace orvane::tk::qt {

// Reads a timer's timerfd: the bytes read into `expirations`, or -1 with errno set (ECANCELED: the
// system clock was set). Tests put their own here to report a set clock without setting the
// machine's clock.
extern ssize_t (*ReadTimerFd)(int fd, std::uint64_t* expirations);

// Watches `path` (by default /etc/localtime) for a new time zone: when it is made, replaced,
// written or removed, every wall-clock timer hears of it. Watching another path ends the watch of
// the one before.
void WatchTimeZoneFile(const std::string& path);

}  // namespace orvane::tk::qt
