/*
 * Fills a layered state machine through chainable calls that append to the last layer, so call
 * order decides where states and transitions land.
 */
#include "platform/scene/AnimatorController.h"

namespace platform {

const AnimatorController::State* AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (const State& s : states) {
        if (s.name == stateName) {
            return &s;
        }
    }
    // Names are not checked for duplicates: the first match wins, and an unknown name gives null.
    return nullptr;
}

AnimatorController::Layer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
    m_layers.push_back({std::move(name), defaultWeight, {}, {}});
    // The reference points into m_layers, so adding another layer may invalidate it.
    return m_layers.back();
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip) {
    if (m_layers.empty()) {
        AddLayer("Base Layer");
    }
    m_layers.back().states.push_back({std::move(name), std::move(clip)});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    if (m_layers.empty()) {
        AddLayer("Base Layer");
    }
    m_layers.back().transitions.push_back(std::move(transition));
    return *this;
}

} // namespace platform
