#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AnimationClip.h"

namespace platform {

// A swappable set of clips and the rules that choose between them: one or more layers,
// each a small state machine. Shared between animators (a worker's look is one of these).
class AnimatorController {
public:
    // When a transition fires: an int parameter equals a value, a trigger is set, or the
    // current non-looping clip has reached its end (a looping one: each time it wraps).
    enum class When { IntEquals, Trigger, ClipEnd };

    struct Transition {
        // The state it leaves; "" leaves any state (it does not re-enter the current state
        // except through a trigger).
        std::string from;
        std::string to;
        When when = When::IntEquals;
        std::string parameter;
        int value = 0;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip; // may be null: a state that shows nothing
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        std::vector<State> states;           // the first is the entry state
        std::vector<Transition> transitions; // first match wins
        const State* FindState(std::string_view stateName) const;
    };

    explicit AnimatorController(std::string name) : m_sName(std::move(name)) {}

    const std::string& Name() const { return m_sName; }
    Layer& AddLayer(std::string name, float defaultWeight = 1.0f);
    const std::vector<Layer>& Layers() const { return m_layers; }

    // Shorthands for the common shape: one layer, a state per value of "state".
    // AddState adds to the last layer (making a base layer when there is none).
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    AnimatorController& AddTransition(Transition transition);

private:
    std::string m_sName;
    std::vector<Layer> m_layers;
};

} // namespace platform
