/*
 * Registers the lab controller as the shared instance and gives its popup, refinery and history
 * calls empty bodies. Only `DoublePow` computes something: a `powLv` of 2.5 gives three factors.
 */
#include "game/labs/LabManager.h"

LabManager* LabManager::instance = nullptr;

void LabManager::OnCreate() {
    RegisterInstance(instance);
}

void LabManager::ShowPopup(const std::string& /*name*/) {}

void LabManager::ShowOff() {}

void LabManager::SelectMineralRefinery(int /*idx*/) {}

void LabManager::AddHistory(int /*hKind*/, int /*mKind*/, double /*val*/) {}

float LabManager::GetLab11_Time() const {
    return 0.0f;
}

double LabManager::DoublePow(double dVal, double powLv) {
    double result = dVal;
    for (double n = 1; n < powLv; n += 1) {
        result *= dVal;
    }
    return result;
}
