/*
 * Answers text-method calls from a local folder: each object made gets its own copy of the folder
 * path, and a read checks the method, the file name and the file's existence before opening
 * anything.
 */
#include "monetization/DesktopAndroidBridge.h"

#include "engine/Files.h"

namespace monetization {

using namespace core;

namespace {

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

class DesktopFileReader final : public IAndroidObject {
public:
    explicit DesktopFileReader(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> CallText(const std::string& method, const std::string& argument) override
    {
        // None marks an unknown method; a file that is absent or unreadable gives an empty text
        // instead.
        if (method != "rfile") {
            return std::nullopt;
        }
        // With an empty folder the path would be relative and resolve against the working
        // directory.
        if (!IsPlainFileName(argument) || folder.empty()) {
            return std::string();
        }
        const std::filesystem::path path = folder / argument;
        if (!engine::Files::Exists(path)) {
            return std::string();
        }
        Result<std::string> text = engine::Files::ReadText(path);
        return text ? std::move(text).Value() : std::string();
    }

private:
    std::filesystem::path folder;
};

}  // namespace

std::unique_ptr<IAndroidObject> DesktopAndroidBridge::CreateObject(const std::string& className)
{
    (void)className;
    return std::make_unique<DesktopFileReader>(folder);
}

}  // namespace monetization
