/*
 * Delivers each puzzle text to the stream or to its own file, depending on whether folder is
 * empty, and reports problems as returned text, with nullopt for success. Prepare should run
 * before the first Write, since Write does not create the folder.
 */
#include "PuzzleOutput.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Writes `text` beside `path` and renames it into place. On every failure the temporary is
// removed again, so a full disk leaves only whole puzzle files behind.
std::optional<std::string> WriteWhole(const std::filesystem::path& path, const std::string& text)
{
    // Being in the same folder keeps the rename within one file system, where it replaces an old
    // file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const auto failed = [&](const std::string& what) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return std::optional<std::string>("cannot write " + what);
    };
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return failed(temporary.string() + ": " + std::strerror(errno));
        }
        file << text;
        // Closed explicitly because buffered text may reach the disk only now, and a failure then
        // shows in the stream state tested next.
        file.close();
        if (!file) {
            return failed(temporary.string() + ": " + std::strerror(errno));
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        return failed(path.string() + ": " + error.message());
    }
    return std::nullopt;
}

}  // namespace

PuzzleOutput::PuzzleOutput(std::string folder, std::ostream& out) : folder(std::move(folder)), out(out) {}

std::string PuzzleOutput::FileName(int index)
{
    char name[32];
    // Four digits are a minimum: index 0 gives 0001.txt and index 9999 gives 10000.txt.
    std::snprintf(name, sizeof name, "%04d.txt", index + 1);
    return name;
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
    // The process id keeps runs sharing a folder from using the same probe name. The probe goes
    // through WriteWhole, so creating and renaming are both tried.
    const std::filesystem::path probe =
        std::filesystem::path(folder) / (".sudoku-maker-probe-" + std::to_string(getpid()));
    if (const std::optional<std::string> problem = WriteWhole(probe, "")) {
        return "--out: the folder " + folder + " cannot be written (" + *problem + ")";
    }
    std::filesystem::remove(probe, error);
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
    return WriteWhole(std::filesystem::path(folder) / FileName(index), text + "\n");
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
