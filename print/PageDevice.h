#pragma once

#include <QIODevice>

#include <cstddef>
#include <sys/types.h>

namespace print {

// The page's temporary file, by its descriptor, as the painters' device: every byte reaches the
// file, or the first failure is kept and the file is given up. Qt's PDF and SVG writers do not
// look at what a write returns, so the writer asks here once the page is painted.
class PageDevice : public QIODevice {
public:
    explicit PageDevice(int descriptor) : descriptor(descriptor) {}

    // The errno of the first write that failed or fell short; 0 while every byte went.
    int FirstError() const { return firstError; }

protected:
    // One write(2) of at most size bytes: what it wrote, or −1 with errno.
    virtual ssize_t WriteSome(const char *data, std::size_t size);

    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

    const int descriptor;

private:
    int firstError = 0;
};

} // namespace print
