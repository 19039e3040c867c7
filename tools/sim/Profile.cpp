#include "Profile.h"

#include <array>

namespace {

Profile Active() {
    Profile p;
    p.name = "active";
    p.tapsPerSecond = 4.0;
    p.lookSeconds = 0.25;
    p.shopSeconds = 15.0;
    return p;
}

// About ten minutes every two hours, the app closed in between.
Profile Casual() {
    Profile p = Active();
    p.name = "casual";
    p.sessionSeconds = 600.0;
    p.breakSeconds = 7200.0 - 600.0;
    p.tapsPerSecond = 2.0;
    p.lookSeconds = 0.5;
    p.shopSeconds = 60.0;
    // Eighteen sessions: three hours with the game open, as long as the active player is given.
    p.stallSeconds = 36.0 * 3600.0;
    return p;
}

// Twice a day, a few minutes to sell and buy. The chain moves on only through its
// rewards, so the board is read too: ready rewards are taken and what the quests ask is done
// while the game is open (a level put in use, a lab, a trip, taps, a shake, free stars for a
// lab or a rare mineral), and labs are bought like upgrades (the gold save above all pays
// while away), but no events or taps for their own sake.
Profile Idle() {
    Profile p;
    p.name = "idle";
    // Five minutes: the gold saved, the board, a sale and the five shop lists take about three,
    // and the drill goes deeper only while the game is open.
    p.sessionSeconds = 300.0;
    p.breakSeconds = 12.0 * 3600.0 - 300.0;
    p.tapsPerSecond = 0.0;
    p.lookSeconds = 0.5;
    p.shopSeconds = 30.0;
    p.isEquipping = true;
    p.isBuyingLabs = true;
    p.isPlayingEvents = false;
    // Sixty sessions, five hours with the game open: without taps the drill and the cargo
    // fill more slowly than the others' three hours.
    p.stallSeconds = 30.0 * 24.0 * 3600.0;
    return p;
}

} // namespace

std::optional<Profile> Profile::Named(std::string_view name) {
    for (const Profile& p : std::array{Active(), Casual(), Idle()}) {
        if (p.name == name) {
            return p;
        }
    }
    return std::nullopt;
}
