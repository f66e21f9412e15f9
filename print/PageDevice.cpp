#include "print/PageDevice.h"

#include <cerrno>
#include <unistd.h>

namespace print {

ssize_t PageDevice::WriteSome(const char *data, std::size_t size) { return ::write(descriptor, data, size); }

qint64 PageDevice::writeData(const char *data, qint64 size)
{
    if (firstError != 0)
        return -1;
    qint64 written = 0;
    while (written < size) {
        const ssize_t some = WriteSome(data + written, static_cast<std::size_t>(size - written));
        if (some < 0 && errno == EINTR)
            continue;
        if (some <= 0) {
            // Nothing written and no reason is a disk that takes no more.
            firstError = some < 0 ? errno : ENOSPC;
            return -1;
        }
        written += some;
    }
    return written;
}

} // namespace print
