/*
 * Points the standard error descriptor at /dev/null and keeps a duplicate of the old one to put
 * back afterwards.
 */
#include "Desktop/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace Desktop {

MutedStandardError::MutedStandardError() : _original(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    dup2(_original, STDERR_FILENO);
    close(_original);
}

} // namespace Desktop
