#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"

class OpManager;

// Shows the opening story's picture of the page the story is on: each frame the owner's
// image takes page n's picture while the story's page counter is n (the closing keeps the
// last page's picture).
class OpeningPageLook : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "OpeningPageLook"; }

    const OpManager* story = nullptr;

protected:
    void OnFrame() override;

private:
    int m_iShownPage = -1;
};
