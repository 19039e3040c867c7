#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

// A controller that writes each hook it receives to a shared journal as "name:Hook" and
// can run a test's action inside its per-frame step. The journal must outlive the
// runner: the probes report their destruction when the runner ends.
class Probe : public platform::Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_sName(std::move(name)) {}

    std::function<void()> onFrame;
    int frames = 0;

protected:
    void OnCreate() override { Note("Create"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnFrame() override {
        ++frames;
        Note("Frame");
        if (onFrame) {
            const auto action = onFrame; // the action may replace itself
            action();
        }
    }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const char* hook) { m_journal.push_back(m_sName + ":" + hook); }

    std::vector<std::string>& m_journal;
    std::string m_sName;
};
