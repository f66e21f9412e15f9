// The page is written whole or not at all: a disk that fills part-way, a name that is a pipe,
// a folder or a link to one, a link loop, a name too long. Each time the old file stays byte
// for byte, nothing is left beside it, and the message says why. A link to a regular file
// replaces that file and keeps the link; a name that is not UTF-8 is written under its bytes.
#include "tests/print/PageFiles.h"

#include "calc/Failure.h"
#include "print/DialPage.h"
#include "print/PageDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray OldPage = QByteArray(6000, 'k');

// A disk with room for `room` more bytes: the write that reaches the end falls short, the next
// one fails as a full disk does.
class FillingDisk : public print::PageDevice {
public:
    FillingDisk(int descriptor, std::size_t room) : PageDevice(descriptor), room(room) {}
    std::size_t written = 0;

protected:
    ssize_t WriteSome(const char *data, std::size_t size) override
    {
        if (written == room) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t some = PageDevice::WriteSome(data, std::min(size, room - written));
        if (some > 0)
            written += static_cast<std::size_t>(some);
        return some;
    }

private:
    const std::size_t room;
};

QByteArray Contents(const std::string &path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Put(const std::string &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QTemporaryDir &directory)
{
    return QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The names in a folder as the system gives them, bytes and all.
std::set<std::string> RawEntries(const std::string &folder)
{
    std::set<std::string> names;
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return names;
    while (const ::dirent *entry = ::readdir(listing))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.insert(entry->d_name);
    ::closedir(listing);
    return names;
}

// The refusal's message; "written" where the page went through.
std::string RefusalOf(const std::string &path, const print::PageDeviceMaker &device = {})
{
    try {
        if (device)
            print::WriteDialPageThrough(WorkedExample(), {}, path, device);
        else
            print::WriteDialPage(WorkedExample(), {}, path);
    } catch (const calc::Failure &failure) {
        return failure.Message();
    }
    return "written";
}

std::string CannotWrite(const std::string &path, const char *reason)
{
    return "Не удалось записать шкалу в файл «" + path + "»: " + reason;
}

TEST(FullDisk, LeavesTheOldFileAndSaysSo)
{
    for (const char *name : {"keep.pdf", "keep.svg"}) {
        for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{16384}}) {
            SCOPED_TRACE(std::string(name) + ", room " + std::to_string(room));
            QTemporaryDir directory;
            const std::string path = directory.filePath(QString::fromUtf8(name)).toStdString();
            Put(path, OldPage);
            const QStringList before = Entries(directory);
            const std::string message = RefusalOf(path, [&](int descriptor) {
                auto disk = std::make_unique<FillingDisk>(descriptor, room);
                return std::unique_ptr<print::PageDevice>(std::move(disk));
            });
            EXPECT_EQ(message, CannotWrite(path, "нет места на диске"));
            EXPECT_TRUE(Contents(path) == OldPage);
            EXPECT_EQ(Entries(directory), before);
        }
    }
}

// The same device with room to spare writes the page: the fault above is the disk's alone.
TEST(FullDisk, RoomEnoughWritesThePage)
{
    for (const char *name : {"keep.pdf", "keep.svg"}) {
        QTemporaryDir directory;
        const std::string path = directory.filePath(QString::fromUtf8(name)).toStdString();
        Put(path, OldPage);
        std::size_t written = 0;
        const std::string message = RefusalOf(path, [&](int descriptor) {
            struct Counted : FillingDisk {
                Counted(int descriptor, std::size_t &total) : FillingDisk(descriptor, 1 << 30), total(total) {}
                ~Counted() override { total = written; }
                std::size_t &total;
            };
            return std::unique_ptr<print::PageDevice>(std::make_unique<Counted>(descriptor, written));
        });
        EXPECT_EQ(message, "written") << name;
        const QByteArray page = Contents(path);
        EXPECT_EQ(static_cast<std::size_t>(page.size()), written) << name;
        EXPECT_GT(page.size(), 16384) << name; // larger than the rooms above: each of them cut it
        EXPECT_TRUE(page.startsWith("%PDF-") || page.startsWith("<?xml")) << name;
    }
}

// Only a new file or a regular file is replaced; anything else stays as it was, with the reason.
TEST(NotARegularFile, RefusedAndLeftAlone)
{
    QTemporaryDir directory;
    const auto at = [&](const char *name) { return directory.filePath(QString::fromUtf8(name)).toStdString(); };
    ASSERT_EQ(::mkfifo(at("pipe.svg").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe.svg", at("to-pipe.pdf").c_str()), 0);
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.pdf")));
    ASSERT_EQ(::symlink("folder.pdf", at("to-folder.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("loop-b.pdf", at("loop-a.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a.pdf", at("loop-b.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere.pdf", at("dangling.pdf").c_str()), 0);
    const std::string tooLong = at("") + std::string(300, 'n') + ".pdf";
    const struct {
        std::string path;
        const char *reason;
    } cases[] = {
        {at("pipe.svg"), "это не обычный файл"},
        {at("to-pipe.pdf"), "это не обычный файл"},
        {at("folder.pdf"), "это каталог, а не файл"},
        {at("to-folder.pdf"), "это каталог, а не файл"},
        {at("loop-a.pdf"), "ссылки на файл замкнуты в петлю"},
        {at("dangling.pdf"), "ссылка ведет к несуществующему файлу"},
        {tooLong, "слишком длинное имя файла"},
        {at("missing/dial.pdf"), "нет такого каталога"},
    };
    const QStringList before = Entries(directory);
    for (const auto &c : cases) {
        EXPECT_EQ(RefusalOf(c.path), CannotWrite(c.path, c.reason));
        EXPECT_EQ(Entries(directory), before) << c.path;
    }
    struct stat status {};
    ASSERT_EQ(::lstat(at("pipe.svg").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::lstat(at("to-pipe.pdf").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_TRUE(QDir(directory.filePath(QStringLiteral("folder.pdf"))).isEmpty());
}

// Through a link to a regular file, that file gets the page and keeps its permissions; the link stays.
TEST(LinkToARegularFile, ReplacesTheFileAndKeepsTheLink)
{
    QTemporaryDir directory;
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("pages")));
    const std::string target = directory.filePath(QStringLiteral("pages/dial.pdf")).toStdString();
    const std::string link = directory.filePath(QStringLiteral("dial.pdf")).toStdString();
    Put(target, OldPage);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("pages/dial.pdf", link.c_str()), 0);
    EXPECT_EQ(RefusalOf(link), "written");
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::lstat(target.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_TRUE(Contents(target).startsWith("%PDF-"));
    EXPECT_EQ(QDir(directory.filePath(QStringLiteral("pages"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("dial.pdf")});
}

// Old folders in KOI8-R or CP1251 give such names: the page goes under the very bytes given,
// and the file whose name shows the same stays as it was.
TEST(NameNotInUtf8, WrittenUnderItsBytes)
{
    QTemporaryDir directory;
    const std::string folder = QFile::encodeName(directory.path()).toStdString() + "/";
    const std::string raw = folder + "n\xfe.pdf";
    const std::string lookalike = folder + "n\xef\xbf\xbd.pdf";
    Put(lookalike, OldPage);
    EXPECT_EQ(RefusalOf(raw), "written");
    EXPECT_TRUE(Contents(lookalike) == OldPage);
    struct stat status {};
    ASSERT_EQ(::lstat(raw.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(RawEntries(folder), (std::set<std::string>{"n\xfe.pdf", "n\xef\xbf\xbd.pdf"}));
    ::unlink(raw.c_str()); // Qt cannot name it to remove it with the folder
}

} // namespace
