#pragma once

namespace platform {
class Scene;
}

// The program's own first scene until the game's scenes exist: a dark background and a
// label with the version number.
class StartScene {
public:
    static constexpr const char* NAME = "Start";
    static void Build(platform::Scene& scene);
};
