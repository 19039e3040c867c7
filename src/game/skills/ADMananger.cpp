#include "game/skills/ADMananger.h"

ADMananger* ADMananger::instance = nullptr;

void ADMananger::OnCreate() {
    RegisterInstance(instance);
}

void ADMananger::ShowAd(int kind) {
    m_iKind = kind;
}

void ADMananger::ShowInterstitial() {}
