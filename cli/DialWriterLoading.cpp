#include "cli/DialWriterLoading.h"

#include "calc/Failure.h"
#include "print/DialWriterEntry.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace cli {
namespace {

std::filesystem::path Beside(const std::string &modulePath)
{
    const std::filesystem::path module(modulePath);
    if (module.is_absolute())
        return module;
    // Never relative to the working directory: a module there could be anyone's.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute())
        throw calc::Failure("шкала для печати не записывается: не найден каталог программы, где лежит ее модуль");
    return self.parent_path() / module;
}

[[noreturn]] void NotLoaded(const std::filesystem::path &path)
{
    const char *reason = dlerror();
    throw calc::Failure("шкала для печати не записывается: не загружается модуль «" + path.lexically_normal().string()
                        + "»" + (reason ? std::string(" (") + reason + ")" : std::string()));
}

print::DialWriterEntry *Entry(const std::string &modulePath)
{
    // Loaded once and kept for the rest of the run, as Qt's own libraries are.
    static print::DialWriterEntry *entry = nullptr;
    if (entry)
        return entry;
    const std::filesystem::path path = Beside(modulePath);
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        NotLoaded(path);
    entry = reinterpret_cast<print::DialWriterEntry *>(dlsym(module, print::DialWriterEntryName));
    if (!entry)
        NotLoaded(path);
    return entry;
}

} // namespace

DialWriter LoadedDialWriter(const std::string &modulePath)
{
    return
        [modulePath](const calc::PartsAnalysis &analysis, const calc::DialOptions &options, const std::string &path) {
            std::string failure;
            if (!Entry(modulePath)(analysis, options, path, failure))
                throw calc::Failure(failure);
        };
}

} // namespace cli
