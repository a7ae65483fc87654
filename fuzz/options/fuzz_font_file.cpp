// Input: the bytes of a font file named by --font or SUDOKU_FONT. Whatever they hold, the
// check says "a font" or names the problem; it never crashes or hangs.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/ILogSink.h"
#include "core/Log.h"
#include "engine/sdl/TextPainter.h"

namespace {

class NullLogSink final : public core::ILogSink {
public:
    void Write(core::LogLevel, std::string_view) override {}
};

// One file for the whole run, rewritten for each input.
const std::string& FontPath()
{
    static const std::string path = [] {
        std::string name = "/tmp/fuzz-font-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            std::abort();
        }
        ::close(fd);
        return name;
    }();
    static const bool removedAtExit = std::atexit([] { ::unlink(path.c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static NullLogSink sink;
    core::Log::SetSink(&sink);
    std::FILE* file = std::fopen(FontPath().c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const std::string problem = engine::sdl::TextPainter::FontFileProblem(FontPath());
    if (size == 0 && problem.empty()) {
        std::abort();  // an empty file is no font
    }
    return 0;
}
