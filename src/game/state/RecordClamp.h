#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/state/GameData.h"

// The small steps of range repair, for every part of the game that owns record members.
namespace RecordClamp {

inline void Int(int& value, int lo, int hi) {
    value = std::clamp(value, lo, hi);
}

// NaN reads 0 (or lo when 0 is out of range); infinities go to the nearer bound.
template <class T> void Real(T& value, T lo, T hi) {
    value = std::isnan(value) ? std::clamp(T(0), lo, hi) : std::clamp(value, lo, hi);
}

inline void Ints(std::vector<int>& values, int lo, int hi) {
    for (int& value : values) {
        Int(value, lo, hi);
    }
}

template <class T> void Reals(std::vector<T>& values, T lo, T hi) {
    for (T& value : values) {
        Real(value, lo, hi);
    }
}

inline void States(std::vector<GameDataState>& list, int lo, int hi) {
    for (GameDataState& entry : list) {
        Ints(entry.state, lo, hi);
    }
}

// Cuts a text to at most maxBytes without splitting a UTF-8 sequence.
inline void Cut(Text& text, size_t maxBytes) {
    if (!text || text->size() <= maxBytes) {
        return;
    }
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80) {
        --end;
    }
    text->resize(end);
}

} // namespace RecordClamp
