#pragma once

#include <functional>

// What the economy needs from the rest of the game: the game controller's current planet,
// sale multiplier and selling indicator, and the notifications it sends (sound, history,
// alarms, save). The game controller fills these in at its creation. An unset read gives
// a new game's value and an unset notification does nothing, so the rules also run alone.
struct EconomyEvents {
    // Reads of the game controller.
    std::function<int()> GetNowPlanet;    // m_iNowPlanet
    std::function<int()> GetLab10Val;     // m_iLab10_Val
    std::function<int()> GetSellingState; // "state" of animSelling: 1 while the cargo is full

    // Notifications, under the names of the operations they stand for.
    std::function<void(int idx)> PlayEffect;
    std::function<void(int hKind, int mKind, double val)> AddHistory;
    std::function<void(int idx)> ShowAlarm;
    std::function<void(int mKind, int cnt)> ShowAlarmBuyStarMinearl;
    std::function<void()> Save;

    int NowPlanet() const { return GetNowPlanet ? GetNowPlanet() : 0; }
    int Lab10Val() const { return GetLab10Val ? GetLab10Val() : 1; }
    int SellingState() const { return GetSellingState ? GetSellingState() : 0; }

    // Calls `fn` when it is set.
    template <typename Fn, typename... Args> static void Notify(const Fn& fn, Args... args) {
        if (fn) {
            fn(args...);
        }
    }
};
