#pragma once

#include "platform/scene/Scene.h"

namespace platform {

class InputState;

// The frame's pointer step. A press selects the control under it; a release over the
// control it pressed clicks it. A press that starts in a scroll view and moves further than
// the view's drag threshold drags the view's content instead and clicks nothing. The mouse
// wheel scrolls the scroll view under the mouse.
class PointerRouter {
public:
    static void Step(Scene& scene, const InputState& input);

private:
    // Follows the finger once it has moved far enough; from then on the press clicks nothing.
    static void Drag(Scene::Press& press, const Vector2& at);
};

} // namespace platform
