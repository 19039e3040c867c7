#pragma once

namespace platform {
class SpriteRegistry;
}

// The main scene's pictures, drawn as simple shapes: the planets' ground, sky and globe in
// each planet's palette, the ship's parts, the factory and depot, the wallet icons and the
// mineral gems. Each drawer fills the box it is given; the scene tints it white.
namespace MainSceneSprites {
void Register(platform::SpriteRegistry& sprites);
}
