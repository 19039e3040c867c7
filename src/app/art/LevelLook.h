#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
} // namespace platform

// Shows a part's level on its picture: each frame the owner's sprite becomes
// "<base>/<n>", n being the highest animator layer with a weight of at least one half
// (0 when none is), so level n shows as layer n whichever way the layers are weighted.
class LevelLook : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "LevelLook"; }

    std::string base;

    // The level the animator's layers show now.
    int ShownLevel() const;

protected:
    void OnFrame() override;

private:
    // The level the picture shows; -1 before the first frame. The picture is swapped only
    // when the level changes, and the level worked out again only when a weight may have.
    int m_iShownLevel = -1;
    // The owner's animator, looked up again only when the owner gains a component
    // (components are only ever added, so the first one found stays the first), and its
    // weights revision when the level was worked out.
    platform::Animator* m_animator = nullptr;
    std::size_t m_iComponentCnt = 0;
    std::uint64_t m_iWeightsRevision = 0;
};
