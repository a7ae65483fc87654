#include "PuzzleOutput.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "core/FileReplace.h"

namespace {

// The game's own atomic writer: a fresh temporary created exclusively (a link planted at its
// name is removed, never followed), flushed, then renamed over the file (a link there is
// replaced, not written through). A failure leaves only whole puzzle files behind.
std::optional<std::string> WriteWhole(const std::filesystem::path& path, const std::string& text)
{
    const std::string problem = core::ReplaceFileAtomically(path, text);
    if (!problem.empty()) {
        return problem;
    }
    return std::nullopt;
}

}  // namespace

PuzzleOutput::PuzzleOutput(std::string folder, std::ostream& out, int count)
    : folder(std::move(folder)), out(out), count(count)
{
}

// Four digits at least; more when the count has more, so every name of a run sorts in order.
std::string PuzzleOutput::FileName(int index, int count)
{
    const int width = std::max(4, static_cast<int>(std::to_string(std::max(count, 1)).size()));
    const std::string number = std::to_string(index + 1);
    const std::size_t digits = static_cast<std::size_t>(width);
    return std::string(number.size() < digits ? digits - number.size() : 0, '0') + number + ".txt";
}

std::optional<std::string> PuzzleOutput::Prepare() const
{
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        return "--out: cannot make the folder " + folder + (error ? ": " + error.message() : "");
    }
    // A name no one can guess, created exclusively: nothing already there is touched.
    std::string probe = (std::filesystem::path(folder) / ".sudoku-maker-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return "--out: the folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::optional<std::string> PuzzleOutput::Write(int index, const std::string& text) const
{
    if (folder.empty()) {
        out << text << '\n';
        if (!out) {
            return std::string("cannot write to the standard output");
        }
        return std::nullopt;
    }
    return WriteWhole(std::filesystem::path(folder) / FileName(index, count), text + "\n");
}

// Buffered lines can fail after Write has reported success, so this result needs checking as well.
std::optional<std::string> PuzzleOutput::Flush() const
{
    out.flush();
    if (!out) {
        return std::string("cannot write to the standard output");
    }
    return std::nullopt;
}
