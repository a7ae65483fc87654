#pragma once

#include <any>
#include <functional>
#include <vector>

namespace ui {

// The close callback of one popup opening: whether it was cancelled (the back key, a close
// button) and the popup's output, or nullptr when it gave none.
using PopupClosed = std::function<void(bool cancelled, const std::vector<std::any>* outData)>;

}  // namespace ui
