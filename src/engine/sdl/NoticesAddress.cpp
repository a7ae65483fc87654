/*
 * Finds the notices for the player and returns them as an address string. The browser build
 * answers with a fixed relative name. The desktop build tries two candidates under the data
 * folder's parent, in order, and passes the first regular file to FileAddress, which
 * percent-encodes the path byte by byte.
 */
#include "engine/sdl/NoticesAddress.h"

#include <array>
#include <system_error>

namespace engine::sdl {

std::string NoticesAddressFor(const std::filesystem::path& gameDataDir)
{
#ifdef __EMSCRIPTEN__
    (void)gameDataDir;
    return "THIRD-PARTY-NOTICES.txt";
#else
    std::error_code error;
    const std::filesystem::path data = std::filesystem::absolute(gameDataDir, error).lexically_normal();
    if (error)
        return {};
    // lexically_normal keeps a trailing separator as an empty last part.
    const std::filesystem::path above = (data.has_filename() ? data : data.parent_path()).parent_path();
    const std::array<std::filesystem::path, 2> candidates = {above / "doc" / "sudoku" / "copyright",
                                                             above / "LICENSE"};
    for (const std::filesystem::path& candidate : candidates) {
        // With the error_code overload a candidate that cannot be checked counts as absent instead
        // of throwing.
        if (std::filesystem::is_regular_file(candidate, error))
            return FileAddress(candidate);
    }
    return {};
#endif
}

std::string FileAddress(const std::filesystem::path& file)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : file.generic_string()) {
        // Plain char may be signed; as an unsigned byte the value stays within 0 to 255, so both
        // halves index Hex properly. A space, 0x20, becomes %20.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                                c == '/';
        if (unreserved) {
            address += c;
        } else {
            address += '%';
            address += Hex[byte >> 4];
            address += Hex[byte & 0x0F];
        }
    }
    return address;
}

}  // namespace engine::sdl
