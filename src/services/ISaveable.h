#pragma once

#include <string>

#include "core/SaveValue.h"

namespace services {

// A component that persists: it registers with the SaveManager when created, reads its own
// section once (SaveManager::LoadSave(*this)) and hands over its section whenever the file
// is written.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The key of this component's section in the save file; unique among all saveables.
    virtual std::string SaveId() const = 0;
    // The section as it goes into the file.
    virtual core::SaveMap Save() = 0;
};

}  // namespace services
