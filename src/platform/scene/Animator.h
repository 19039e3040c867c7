#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AnimatorController.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays an AnimatorController on its object: integer parameters, triggers, layer weights,
// playback speed, scaled or unscaled time. Clip events call the operations bound to their
// names; a layer of weight 0 keeps time but neither tweens nor raises events.
class Animator final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    std::string_view Kind() const override { return "Animator"; }
    // The copy plays the same controller from its entry states with the same parameters and
    // event bindings (bindings are operations, so they still call what they called).
    std::unique_ptr<Component> Clone() const override;

    // Swaps the controller asset; every layer restarts in its entry state at its default
    // weight; parameters and triggers stay. The controller is not changed once it plays.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return m_controller; }

    void SetInteger(const std::string& name, int value) { m_params[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name) { m_triggers[name] = true; }
    void ResetTrigger(const std::string& name) { m_triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const {
        return layer >= 0 && layer < LayerCount() ? m_layers[layer].weight : 0.0f;
    }
    // Changes whenever a layer weight may have: what is worked out from the weights need be
    // worked out again only then.
    std::uint64_t WeightsRevision() const { return m_iWeightsRevision; }
    // Jumps a layer to a state from its start.
    void Play(std::string_view stateName, int layer = 0);

    // Binds a clip event name to the operation it calls.
    void BindEvent(const std::string& name, std::function<void()> action) {
        m_bindings[name] = std::move(action);
    }

    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;
    // A disabled animator stands still where it is.
    bool enabled = true;

    // What tests and controllers ask: the state and clip playing on a layer, and how far
    // into the clip it is (0..1, counting whole loops above 1 for looping clips).
    std::string CurrentStateName(int layer = 0) const;
    std::string CurrentClipName(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(m_layers.size()); }

    // Advances by `seconds` (already chosen scaled or unscaled), before the speed factor.
    // The scene calls this once per frame for active animators.
    void Advance(float seconds);

protected:
    void OnEnable() override;

private:
    // The targets of a clip's tracks, by track, as found under one destroy revision of the
    // scene; a track whose object was not found is looked for again.
    struct TrackTargets {
        const AnimationClip* clip = nullptr;
        std::uint64_t revision = 0;
        std::vector<const AnimationClip::Target*> targets;
    };
    struct LayerState {
        const AnimatorController::State* state = nullptr;
        float time = 0.0f;
        float weight = 1.0f;
        bool isFresh = true; // events at time 0 still due
        TrackTargets tracks;
    };
    void EnterState(int layer, const AnimatorController::State* state);
    // The first layer from `layer` on that can play or move on, LayerCount() when none can.
    int NextLiveLayer(int layer) const {
        return layer < static_cast<int>(arNextLive.size()) ? arNextLive[layer] : LayerCount();
    }
    bool TakeTransition(int layer, bool clipEnded);
    void RaiseEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom);
    void ApplyTweens(int layer);
    const AnimationClip::Target* ResolveTarget(const std::string& path);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerState> m_layers;
    // By layer, the first layer from it on with a clip or a transition; a layer with
    // neither (a level layer) never plays anything, so a step passes over it.
    std::vector<int> arNextLive;
    std::map<std::string, int, std::less<>> m_params;
    std::map<std::string, bool, std::less<>> m_triggers;
    std::map<std::string, std::function<void()>, std::less<>> m_bindings;
    std::map<std::string, AnimationClip::Target, std::less<>> m_targets;
    std::uint64_t m_iTargetsRevision = 0;
    std::uint64_t m_iGeneration = 0; // bumped whenever a layer changes state
    std::uint64_t m_iWeightsRevision = 0;
    std::set<std::string, std::less<>> m_unboundWarned;
};

} // namespace platform
