#include "PuzzleOutput.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::optional<std::string> WriteWhole(const std::filesystem::path& path, const std::string& text)
{
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return "cannot write " + temporary.string() + ": " + std::strerror(errno);
        }
        file << text;
        file.flush();
        if (!file) {
            return "cannot write " + temporary.string() + ": " + std::strerror(errno);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot write " + path.string() + ": " + error.message();
    }
    return std::nullopt;
}

}  // namespace

PuzzleOutput::PuzzleOutput(std::string folder, std::ostream& out) : folder(std::move(folder)), out(out) {}

std::string PuzzleOutput::FileName(int index)
{
    char name[32];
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

void PuzzleOutput::Flush() const
{
    out.flush();
}
