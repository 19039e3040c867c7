/*
 * Steps each layer of a controller through its states and clips. Advance visits the live layers in
 * index order: it takes transitions, moves the clock, raises the events passed, tries the clip-end
 * transitions and finally writes the tweens, so later layers blend over earlier ones. Event
 * bindings may call back into the animator, so each state change bumps a generation counter that
 * Advance and RaiseEvents compare after a callback. Track targets are cached as raw pointers and
 * dropped when the scene's destroy revision moves.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// A frame longer than this many loops of a clip raises each event at most this often.
constexpr int MAX_LOOPS_PER_STEP = 64;
// Transitions that lead on to further transitions settle within this many steps a frame.
constexpr int MAX_TRANSITIONS_PER_STEP = 8;

} // namespace

// Clearing the layers also drops their cached track targets, which point into m_targets. The
// generation is bumped here as well as in EnterState, because a null controller or one without
// layers enters no state, yet a binding that swaps the controller must still be noticed by the
// running Advance.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_layers.clear();
    arNextLive.clear();
    m_targets.clear();
    ++m_iGeneration;
    ++m_iWeightsRevision;
    if (!m_controller) {
        return;
    }
    const auto& layers = m_controller->Layers();
    m_layers.resize(layers.size());
    arNextLive.resize(layers.size());
    int next = static_cast<int>(layers.size());
    // Filled from the back so each entry can reuse the answer of the layer after it. With four
    // layers of which 1 and 3 are live, the result is 1, 1, 3, 3; a tail without live layers gets
    // the layer count, which ends the loop in Advance.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const auto& states = layers[i].states;
        const bool isLive = !layers[i].transitions.empty() ||
                            std::any_of(states.begin(), states.end(), [](const auto& st) { return st.clip; });
        next = isLive ? static_cast<int>(i) : next;
        arNextLive[i] = next;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        m_layers[i].weight = layers[i].defaultWeight;
        EnterState(static_cast<int>(i), layers[i].states.empty() ? nullptr : &layers[i].states.front());
    }
}

std::unique_ptr<Component> Animator::Clone() const {
    auto copy = std::make_unique<Animator>();
    copy->speed = speed;
    copy->updateMode = updateMode;
    copy->m_params = m_params;
    copy->m_triggers = m_triggers;
    copy->m_bindings = m_bindings;
    copy->SetController(m_controller);
    // Must follow SetController, which resets every weight to the controller's default.
    for (int i = 0; i < LayerCount(); ++i) {
        copy->SetLayerWeight(i, GetLayerWeight(i));
    }
    return copy;
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = m_params.find(name);
    return it == m_params.end() ? 0 : it->second;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return m_triggers.count(name) > 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) {
        const float clamped = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
        // The revision moves only on a real change after clamping, so setting the same weight
        // every frame does not make dependants work their results out again.
        if (m_layers[layer].weight != clamped) {
            ++m_iWeightsRevision;
        }
        m_layers[layer].weight = clamped;
    }
}

void Animator::Play(std::string_view stateName, int layer) {
    if (!m_controller || layer < 0 || layer >= LayerCount()) {
        return;
    }
    // An unknown state name leaves the layer as it is; naming the current state restarts it.
    if (const auto* state = m_controller->Layers()[layer].FindState(stateName)) {
        EnterState(layer, state);
    }
}

std::string Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !m_layers[layer].state) {
        return {};
    }
    return m_layers[layer].state->name;
}

std::string Animator::CurrentClipName(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !m_layers[layer].state || !m_layers[layer].state->clip) {
        return {};
    }
    return m_layers[layer].state->clip->Name();
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !m_layers[layer].state || !m_layers[layer].state->clip) {
        return 0.0f;
    }
    const float duration = m_layers[layer].state->clip->Duration();
    // A looping clip's time is not wrapped: 3 s into a 2 s clip gives 1.5. A clip of zero length
    // reports 1, as if finished.
    return duration > 0.0f ? m_layers[layer].time / duration : 1.0f;
}

// Layer weights are kept too, unlike in SetController.
void Animator::OnEnable() {
    // Shown again, the object starts its animation over; parameters keep their values.
    if (m_controller) {
        const auto& layers = m_controller->Layers();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            EnterState(static_cast<int>(i), layers[i].states.empty() ? nullptr : &layers[i].states.front());
        }
    }
}

// `state` may be null, for a layer without states; otherwise it points into the controller that
// m_controller keeps alive. The cached track targets are left alone, since ApplyTweens notices a
// changed clip itself.
void Animator::EnterState(int layer, const AnimatorController::State* state) {
    LayerState& l = m_layers[layer];
    l.state = state;
    l.time = 0.0f;
    l.isFresh = true;
    ++m_iGeneration;
}

// The first transition in list order that fires and whose target state exists wins, so the order
// is the priority. An empty `from` matches any current state.
bool Animator::TakeTransition(int layer, bool clipEnded) {
    const auto& def = m_controller->Layers()[layer];
    const LayerState& l = m_layers[layer];
    const std::string_view current = l.state ? std::string_view(l.state->name) : std::string_view{};
    for (const auto& t : def.transitions) {
        if (!t.from.empty() && t.from != current) {
            continue;
        }
        bool fires = false;
        switch (t.when) {
        case AnimatorController::When::IntEquals:
            // The integer keeps its value after the transition, so without the check on `to` a
            // matching transition would re-enter its own state again and again.
            fires = t.to != current && GetInteger(t.parameter) == t.value;
            break;
        case AnimatorController::When::Trigger:
            fires = IsTriggerSet(t.parameter);
            break;
        case AnimatorController::When::ClipEnd:
            fires = clipEnded;
            break;
        }
        if (!fires) {
            continue;
        }
        const auto* target = def.FindState(t.to);
        if (!target) {
            continue;
        }
        // Consumed only once the target is known to exist, so a transition that leads nowhere does
        // not use the trigger up. Once erased, it is no longer set for the layers that follow.
        if (t.when == AnimatorController::When::Trigger) {
            m_triggers.erase(t.parameter);
        }
        EnterState(layer, target);
        return true;
    }
    return false;
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom) {
    // A binding may call Play or SetController. After that the remaining events belong to a state
    // no longer playing, and the animator may have let go of the controller behind `clip`, so the
    // loops return without touching either.
    const std::uint64_t generation = m_iGeneration;
    const float duration = clip.Duration();
    const auto& events = clip.Events();
    // The window excludes `from` and includes `to`, so an event on the border of two steps is
    // raised once: at 0.2 it belongs to the step 0.1 to 0.2, not to 0.2 to 0.3. A fresh state
    // includes `from`, or events at time 0 would be lost.
    const auto due = [&](float t) { return (t > from || (inclusiveFrom && t == from)) && t <= to; };
    const auto raise = [&](const std::string& name) {
        // An empty function counts as unbound. The set lets each name be logged only once per
        // animator.
        const auto it = m_bindings.find(name);
        if (it != m_bindings.end() && it->second) {
            it->second();
        } else if (m_unboundWarned.insert(name).second) {
            Owner().GetScene().GetServices().log->Write("animation event \"" + name + "\" of " +
                                                        Owner().Path() + " has no binding");
        }
    };
    if (!clip.IsLooping() || duration <= 0.0f) {
        for (const auto& e : events) {
            if (due(e.time)) {
                raise(e.name);
                if (m_iGeneration != generation) {
                    return; // the operation changed what this animator plays
                }
            }
        }
        return;
    }
    // Looping time keeps growing, so event times are shifted by whole loops. For a 2 s clip
    // stepping from 3.8 to 4.6, loops 1 and 2 are tried; an event at 0.5 falls at 2.5 and 4.5, and
    // only the second is due.
    const int firstLoop = static_cast<int>(std::floor(from / duration));
    const int lastLoop =
        std::min(static_cast<int>(std::floor(to / duration)), firstLoop + MAX_LOOPS_PER_STEP);
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& e : events) {
            if (due(e.time + static_cast<float>(loop) * duration)) {
                raise(e.name);
                if (m_iGeneration != generation) {
                    return;
                }
            }
        }
    }
}

const AnimationClip::Target* Animator::ResolveTarget(const std::string& path) {
    // Cached targets hold raw pointers, so a moved destroy revision empties the whole cache before
    // any of them is used again.
    const std::uint64_t revision = Owner().GetScene().DestroyRevision();
    if (revision != m_iTargetsRevision) {
        m_targets.clear();
        m_iTargetsRevision = revision;
    }
    const auto it = m_targets.find(path);
    if (it != m_targets.end()) {
        return &it->second;
    }
    SceneObject* found = Owner().Find(path);
    if (!found) {
        return nullptr; // looked for again next time: the object may be made later
    }
    // Map nodes stay in place when others are added, so this address can be kept in a layer's
    // TrackTargets until m_targets is cleared.
    return &m_targets.emplace(path, AnimationClip::Target::Of(*found)).first->second;
}

void Animator::ApplyTweens(int layer) {
    LayerState& l = m_layers[layer];
    if (!l.state || !l.state->clip || l.weight <= 0.0f) {
        return;
    }
    const AnimationClip& clip = *l.state->clip;
    float t = clip.isFlashing && Owner().GetScene().isReducedMotion ? 0.0f : l.time;
    if (clip.IsLooping() && clip.Duration() > 0.0f) {
        t = std::fmod(t, clip.Duration());
    }
    const auto& tracks = clip.Tracks();
    TrackTargets& found = l.tracks;
    const std::uint64_t revision = Owner().GetScene().DestroyRevision();
    // The revision is the one ResolveTarget clears m_targets by, so these pointers are dropped
    // before they could outlive their entries. A null slot means not found yet, and is looked up
    // again on each call.
    if (found.clip != &clip || found.revision != revision || found.targets.size() != tracks.size()) {
        found.clip = &clip;
        found.revision = revision;
        found.targets.assign(tracks.size(), nullptr);
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationClip::Target*& target = found.targets[i];
        if (!target) {
            target = ResolveTarget(tracks[i].path);
        }
        if (target) {
            AnimationClip::ApplyTrack(tracks[i], *target, t, l.weight);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!m_controller) {
        return;
    }
    // A negative, infinite or NaN step becomes 0, so time never runs backwards; transitions and
    // events of a fresh state are still handled.
    const float dt = std::isfinite(seconds * speed) && seconds * speed > 0.0f ? seconds * speed : 0.0f;
    for (int layer = NextLiveLayer(0); layer < LayerCount(); layer = NextLiveLayer(layer + 1)) {
        LayerState& l = m_layers[layer];
        // Follows chains within one frame; the limit stops states whose conditions lead back to
        // each other from looping forever.
        for (int n = 0; n < MAX_TRANSITIONS_PER_STEP && TakeTransition(layer, false); ++n) {
        }
        if (!l.state || !l.state->clip) {
            continue;
        }
        const AnimationClip& clip = *l.state->clip;
        // Read after the transitions above, so only changes made by event bindings count.
        const std::uint64_t generation = m_iGeneration;
        const float duration = clip.Duration();
        const float from = l.time;
        const bool fresh = l.isFresh;
        float to = from + dt;
        bool ended = false;
        if (clip.IsLooping()) {
            // A loop ends when the step crosses a multiple of the duration: for 2 s, 3.8 to 4.1
            // goes from loop 1 to loop 2.
            ended = duration > 0.0f && std::floor(to / duration) > std::floor(from / duration);
        } else {
            to = std::min(to, duration);
            // True only on the step that arrives at the end, not while the clip rests there.
            // `fresh` covers a clip of zero length, where `from` already equals the duration.
            ended = to >= duration && (from < duration || fresh);
        }
        // Stored before the events are raised, so bindings read the new time and a state they
        // enter keeps its reset time and fresh flag.
        l.time = to;
        l.isFresh = false;
        if (l.weight > 0.0f) {
            RaiseEvents(clip, from, to, fresh);
            // SetController in a binding rebuilds m_layers, so `l` may dangle from here on and
            // must not be used before leaving this pass.
            if (m_iGeneration != generation) {
                if (!m_controller || layer >= LayerCount()) {
                    return;
                }
                continue; // an event moved this layer on; its new state starts next frame
            }
        }
        // The state just entered stands at time 0 with its first events still due, so it starts
        // with the next Advance.
        if (ended && TakeTransition(layer, true)) {
            continue;
        }
        ApplyTweens(layer);
    }
}

} // namespace platform
