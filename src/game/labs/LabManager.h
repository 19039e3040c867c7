#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

// The research labs: their catalogue and purchases, the gold save, the history log and the
// mineral trading pages. Until those are built the labs page stays empty, no history is
// kept and the lab 11 cube finder has no cool-down.
class LabManager : public platform::Behaviour {
public:
    static LabManager* instance;

    // Opens a page of the lab popup ("lab", "labInfo", "labMineral", "labHistory").
    void ShowPopup(const std::string& name);
    // The lab popup closes.
    void ShowOff();
    // The refinery popup's mineral button `idx` is chosen.
    void SelectMineralRefinery(int idx);
    // Logs one history entry: its kind, the mineral or planet it names, and its amount.
    void AddHistory(int hKind, int mKind, double val);
    // Seconds of the cube finder's cool-down.
    float GetLab11_Time() const;
    // dVal multiplied by itself until the number of factors reaches or passes powLv; dVal
    // when powLv is at most 1.
    static double DoublePow(double dVal, double powLv);

protected:
    void OnCreate() override;
};
