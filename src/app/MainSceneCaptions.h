#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class Text;
}

// Writes the fixed captions of the main scene's buttons and titles that no controller
// owns, from the text table, once the text controller has loaded it.
class MainSceneCaptions : public platform::Behaviour {
public:
    void Add(platform::Text* label, int idx) { m_captions.emplace_back(label, idx); }

protected:
    void OnFirstFrame() override;

private:
    std::vector<std::pair<platform::Text*, int>> m_captions;
};
