/*
 * Gives each test its own temporary folder and reads or writes whole files in it.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace testsupport {

TempFolder::TempFolder()
{
    // The process id separates test processes running side by side, the counter the folders within
    // one.
    static std::atomic<int> counter{0};
    const std::string name = "sudoku-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path = std::filesystem::temp_directory_path() / name;
    std::error_code ignored;
    // Clears leftovers from an earlier process that had the same id.
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code form reports failure without throwing, as a destructor must.
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace testsupport
