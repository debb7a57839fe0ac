#pragma once
// Marks the end of a cloud synchronisation of the save. The game has no cloud save: nothing calls
// SetCloudSaveComplete and nothing reacts to the flag yet.

namespace Velmora {

class Contexts;

class SaveService final {
public:
    explicit SaveService(Contexts& contexts);

    // Creates a Meta entity carrying the CloudSaveSyncCompleted flag.
    void SetCloudSaveComplete();

private:
    Contexts& _contexts;
};

} // namespace Velmora
