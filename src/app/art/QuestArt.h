#pragma once

namespace platform {
class SpriteRegistry;
}

// The quest board's pictures: the reward emblem, the reward label ribbons, the final quest's
// crown, the depth icon and the star refinery's flask.
class QuestArt {
public:
    static void Register(platform::SpriteRegistry& sprites);
};
