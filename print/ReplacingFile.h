#pragma once

#include <string>

namespace print {

// A new file at path, or the regular file there (or the regular file a link there leads to,
// the link kept) replaced whole: the bytes go to a temporary file beside it, renamed over it
// once all of them are on the disk. Anything else at path (a device, a pipe, a folder) is
// refused and left alone. The path is the name's bytes as given. Throws calc::Failure with the
// reason alone; the caller names the file.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string &path);
    // A temporary file not committed is removed: the old file stays as it was.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    int Descriptor() const { return descriptor; }
    // The bytes on the disk, then the temporary file in the target's place.
    void Commit();

private:
    std::string target;
    std::string temporary;
    int descriptor = -1;
};

} // namespace print
