#pragma once

namespace engine::sdl {

// Where the browser build keeps save.json: a folder WebPage.js mounts on IndexedDB and loads
// before the game starts.
inline constexpr const char* kWebPersistentFolder = "/persistent";

}  // namespace engine::sdl
