/*
 * Activates its object and then closes the Window found on it, or reports that there is none.
 */
#include "game/ui/windows/CloseWindowOnGameStart.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void CloseWindowOnGameStart::Init() {
    GetSceneObject().SetActive(true);
    // Close only hides the window's group, so the object stays active.
    if (Window* window = GetSceneObject().GetComponent<Window>()) window->Close();
    else UiProblems::Report(GetSceneObject(), "CloseWindowOnGameStart", "window", "no Window on the object");
}

} // namespace Velmora
