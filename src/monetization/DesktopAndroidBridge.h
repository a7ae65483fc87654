#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "monetization/IAndroidBridge.h"

namespace monetization {

// The desktop stand-in for the Android side: whatever the class name, the object made is a
// file reader whose "rfile" method returns the text of the named file in `folder`, or ""
// when there is none (or it cannot be read). Names that would leave the folder (a path
// separator, "..") read as no file. Other methods return none.
class DesktopAndroidBridge final : public IAndroidBridge {
public:
    explicit DesktopAndroidBridge(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::unique_ptr<IAndroidObject> CreateObject(const std::string& className) override;

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace monetization
