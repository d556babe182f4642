#pragma once

#include <sys/prctl.h>
#include <unistd.h>

// File permissions do not stop root, and the tests run as root in CI. While
// an OrdinaryUser is alive, a root process acts as the user "nobody" (uid and
// gid 65534) for every file access and permission check; the destructor takes
// root back. As any
// other user nothing changes, since the permissions already apply.
// Files and folders the test wants "nobody" to reach must be open to others
// (QTemporaryDir makes its folder 0700).
class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    // Real and effective ids both change (access() checks the real one); the
    // saved ids stay root's, which lets the process take root back.
    OrdinaryUser() : root_(geteuid() == 0)
    {
        active_ = !root_ || (setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0);
    }
    ~OrdinaryUser() { takeRootBack(); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool active() const { return active_; } // false: the test cannot run here and should be skipped

    // A change of identity clears the dumpable flag; setting it again keeps
    // /proc/self readable for the sanitizers' reports.
    void takeRootBack()
    {
        if (root_ && setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0)
            prctl(PR_SET_DUMPABLE, 1);
        root_ = false;
    }

private:
    bool root_;
    bool active_ = false;
};
