#include "files/TableFile.h"

#include "calc/Failure.h"
#include "files/FileReason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    const int fd;
};

} // namespace

std::string ReadTableFile(const std::string &path)
{
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        RefuseFor(errno);
    const Descriptor file(fd);
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        RefuseFor(errno);
    RefuseUnlessRegular(status);
    const auto tooLarge = [] { return calc::Failure("файл больше 1 МБ, это не таблица конденсатора"); };
    if (static_cast<unsigned long long>(status.st_size) > LargestTable)
        throw tooLarge();
    // The size may change while it is read: read to the end, but no further than the limit.
    std::string text(LargestTable + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(file.fd, text.data() + got, text.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            RefuseFor(errno);
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    if (got > LargestTable)
        throw tooLarge();
    text.resize(got);
    return text;
}

} // namespace files
