#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace Testing {

/// While it lives, this thread cannot open the file, as where the disk fails to give it for a while: the file allows
/// nobody anything, and the thread lays down an administrator's right to pass over that. Nothing else changes, so what
/// the file holds is read again as soon as it ends.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file)
        : _file(std::move(file)), _permissions(std::filesystem::status(_file).permissions()) {
        syscall(SYS_capget, &_header, _rights);
        __user_cap_data_struct fewer[2] = {_rights[0], _rights[1]};
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            fewer[right / 32].effective &= ~(1u << (right % 32));
        }
        syscall(SYS_capset, &_header, fewer);
        std::filesystem::permissions(_file, std::filesystem::perms::none);
    }
    ~UnreadableFile() {
        syscall(SYS_capset, &_header, _rights);
        // Whatever moved the file meanwhile is for the test to find.
        std::error_code moved;
        std::filesystem::permissions(_file, _permissions, moved);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    std::filesystem::path _file;
    std::filesystem::perms _permissions;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _rights[2]{};
};

} // namespace Testing
