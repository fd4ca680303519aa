#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// For its life the process acts as the unprivileged user "nobody" when it runs as root,
// so file permissions bind it as they bind a player; the real ids stay, to switch back.
class OtherUser {
public:
    OtherUser() {
        if (::geteuid() == 0) {
            groupSwitched_ = ::setegid(NOBODY) == 0;
            userSwitched_ = groupSwitched_ && ::seteuid(NOBODY) == 0;
        }
    }
    ~OtherUser() {
        if (userSwitched_) {
            static_cast<void>(::seteuid(0));
        }
        if (groupSwitched_) {
            static_cast<void>(::setegid(0));
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // Permissions bind the process now: it is not root, or it has switched.
    static bool permissionsBind() { return ::geteuid() != 0; }

private:
    static constexpr uid_t NOBODY = 65534;
    bool groupSwitched_ = false;
    bool userSwitched_ = false;
};

} // namespace testsupport
