// Files and folders that refuse the test, whoever runs it.
#pragma once

#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// A test may run as a user who reads every folder whatever its permissions; while this lives, its thread does not.
class HeedingPermissions {
public:
    HeedingPermissions() {
        syscall(SYS_capget, &_header, _saved.data());
        auto heeding = _saved;
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            heeding[capability / 32].effective &= ~(1u << (capability % 32));
        }
        syscall(SYS_capset, &_header, heeding.data());
    }
    HeedingPermissions(const HeedingPermissions&) = delete;
    HeedingPermissions& operator=(const HeedingPermissions&) = delete;
    ~HeedingPermissions() { syscall(SYS_capset, &_header, _saved.data()); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _saved{};
};
