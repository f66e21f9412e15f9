#include "files/FileReason.h"

#include "calc/Failure.h"

#include <cerrno>
#include <cstring>

namespace files {

std::string FileReason(int error)
{
    switch (error) {
    case ENOENT:
        return NoSuchFile;
    case ENOTDIR:
        return "часть пути не каталог";
    case ELOOP:
        return "ссылки на файл замкнуты в петлю";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это каталог, а не файл";
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "превышена квота на диске";
    case EFBIG:
        return "файл больше допустимого размера";
    case EROFS:
        return "диск только для чтения";
    case EIO:
        return "ошибка ввода-вывода";
    case ETXTBSY:
    case EBUSY:
        return "файл занят";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENOMEM:
        return "не хватает памяти";
    default:
        // No words of our own: the system's, with its number for a search.
        return "ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

void RefuseFor(int error) { throw calc::Failure(FileReason(error)); }

void RefuseUnlessRegular(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        RefuseFor(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw calc::Failure(NotARegularFile);
}

} // namespace files
