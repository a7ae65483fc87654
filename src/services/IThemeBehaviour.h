#pragma once

namespace services {

// An element that recolours itself when the active theme changes.
class IThemeBehaviour {
public:
    virtual ~IThemeBehaviour() = default;
    virtual void NotifyThemeChanged() = 0;
};

}  // namespace services
