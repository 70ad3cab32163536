#pragma once

namespace Desktop {

/// Discards standard error while it lives. System libraries print there for every device that they try in vain, which
/// would clutter the log.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int _original;
};

} // namespace Desktop
