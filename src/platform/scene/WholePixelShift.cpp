#include "platform/scene/WholePixelShift.h"

#include "platform/scene/SceneObject.h"

namespace platform {

WholePixelShift WholePixelShift::Of(const SceneObject& top) {
    WholePixelShift above; // nothing above the top moves it
    above.isExact = true;
    return above.Then(top);
}

} // namespace platform
