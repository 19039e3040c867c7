#pragma once

#include "platform/scene/Behaviour.h"

// The adverts: interstitials, and rewarded videos whose completion grants a reward. Until
// it is built no advert shows and nothing is granted.
class ADMananger : public platform::Behaviour {
public:
    static ADMananger* instance;

    // The reward asked for by the last rewarded advert: 0 and 1 the free stars, 2 the
    // one-touch skill.
    int m_iKind = 0;

    void ShowAd(int kind);
    void ShowInterstitial();

protected:
    void OnCreate() override;
};
