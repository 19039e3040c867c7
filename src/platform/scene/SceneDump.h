#pragma once

#include <string>

namespace platform {

class Scene;

// A text picture of what is shown: one line per object active in the hierarchy, in tree
// order, tab-separated: path of names joined by '/', component kinds joined by ',',
// rectangle on the 1280x720 canvas as "x y w h" (rounded to whole pixels), and the text of
// its label without mark-up (line breaks as \n, tabs as \t, backslashes doubled).
// Inside scroll views the dump shows what is drawn: an object scrolled wholly out of view
// has no line (its children may have theirs), and the rectangle of one partly in view is
// the part of it that shows.
class SceneDump {
public:
    static std::string Write(const Scene& scene);
};

} // namespace platform
