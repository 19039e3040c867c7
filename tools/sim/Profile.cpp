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

// Twice a day, a couple of minutes to sell and buy. The chain moves on only through its
// rewards, so the board is read too: ready rewards are taken and what the quests ask is done
// while the game is open (a level put in use, a lab, a trip, taps or a shake), but no labs,
// events or taps for their own sake.
Profile Idle() {
    Profile p;
    p.name = "idle";
    p.sessionSeconds = 180.0;
    p.breakSeconds = 12.0 * 3600.0 - 180.0;
    p.tapsPerSecond = 0.0;
    p.lookSeconds = 0.5;
    p.shopSeconds = 30.0;
    p.isEquipping = true;
    p.isBuyingLabs = false;
    p.isPlayingEvents = false;
    // Sixty sessions: three hours with the game open (depth grows only then), as for the others.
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
