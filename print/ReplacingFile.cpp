#include "print/ReplacingFile.h"

#include "calc/Failure.h"
#include "files/FileReason.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace print {
namespace {

constexpr int TemporaryTries = 100;

using files::RefuseFor;
using files::RefuseUnlessRegular;

[[noreturn]] void Refuse(const std::string &reason) { throw calc::Failure(reason); }

// The file to replace: path itself, or where its links lead; none yet for a new file.
std::string TargetOf(const std::string &path, struct stat &status, bool &exists)
{
    exists = false;
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            RefuseFor(errno);
        return path;
    }
    exists = true;
    if (!S_ISLNK(status.st_mode)) {
        RefuseUnlessRegular(status);
        return path;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        if (errno == ENOENT)
            Refuse("ссылка ведет к несуществующему файлу");
        RefuseFor(errno);
    }
    if (::stat(resolved.get(), &status) != 0)
        RefuseFor(errno);
    RefuseUnlessRegular(status);
    return resolved.get();
}

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

ReplacingFile::ReplacingFile(const std::string &path)
{
    struct stat status {};
    bool exists = false;
    target = TargetOf(path, status, exists);
    const std::string folder = FolderOf(target);
    // A short name of its own: the target's name may already be as long as a name can be.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < TemporaryTries && descriptor < 0; ++attempt) {
        temporary = folder + "/.tuner-" + std::to_string(random() % 1000000000000ULL) + ".part";
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == ENOENT)
            Refuse("нет такого каталога");
        if (descriptor < 0 && errno != EEXIST)
            RefuseFor(errno);
    }
    if (descriptor < 0)
        RefuseFor(EEXIST);
    // The replaced file keeps who may read it; a new one gets the umask's say, as any new file.
    if (exists && ::fchmod(descriptor, status.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(descriptor);
        descriptor = -1;
        ::unlink(temporary.c_str());
        RefuseFor(error);
    }
}

ReplacingFile::~ReplacingFile()
{
    if (temporary.empty())
        return;
    if (descriptor >= 0)
        ::close(descriptor);
    ::unlink(temporary.c_str());
}

void ReplacingFile::Commit()
{
    const auto failed = [this](int error) {
        ::unlink(temporary.c_str());
        temporary.clear();
        RefuseFor(error);
    };
    if (::fsync(descriptor) != 0) {
        const int error = errno;
        ::close(descriptor);
        descriptor = -1;
        failed(error);
    }
    const int closed = ::close(descriptor);
    descriptor = -1;
    if (closed != 0)
        failed(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        failed(errno);
    temporary.clear();
}

} // namespace print
