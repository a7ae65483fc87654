#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh, empty folder under the system's temporary folder, removed with everything in it
// when this object goes. Not copyable.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// Whole-file helpers for checks on the data folder; ReadFile gives "" for a missing file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace testsupport
