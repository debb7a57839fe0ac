#pragma once

namespace Velmora {

// An object that is not a system but wants one call per rendered frame (through UpdateManager).
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void UpdateCallback() = 0;
};

} // namespace Velmora
