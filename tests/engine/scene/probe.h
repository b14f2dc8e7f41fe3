/*
 * Records the lifecycle of components as text and lets a test step in at a chosen hook. The hooks
 * of a probe all go through one private method, which writes to a static journal and then looks in
 * a static script for an action under the same key. Tests fill the script before the hook fires
 * and empty the journal afterwards. The fixture registers both component types first, so that
 * scenes can name them.
 */
#pragma once
#include "support/engine_test.h"

/// Writes each hook into a journal, and can be told what to do in one.
class Probe : public engine::Component {
public:
    static void Describe(engine::Type<Probe>& type) {
        type.Field("other", &Probe::other)
            .Field("number", &Probe::number)
            .Field("onPing", &Probe::onPing)
            .Action("SetNumber", &Probe::SetNumber)
            .Action("SetOther", &Probe::SetOther);
    }

    void SetNumber(int value) { number = value; }
    void SetOther(engine::Ref<Probe> probe) { other = probe; }

    static inline engine::PerRun<std::string> journal;
    static inline engine::PerRun<std::map<std::string, std::function<void(Probe&)>>> script;

    engine::Ref<Probe> other;
    int number = 0;
    engine::Event<int> onPing;

private:
    void Note(std::string_view hook) {
        // The key is the object's name, a dot and the hook, so an object "A" being destroyed gives
        // "A.destroy".
        const std::string entry = Object().Name() + "." + std::string(hook);
        *journal += entry + " ";
        // The entry is written before the action runs, so whatever hooks the action sets off stand
        // after it in the journal.
        if (const auto action = script->find(entry); action != script->end()) action->second(*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A component that does nothing: another kind beside the probe.
class Inert : public engine::Component {
public:
    static void Describe(engine::Type<Inert>&) {}
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        Types().Add<Probe>();
        Types().Add<Inert>();
    }

    // Taking empties the journal, so the next call returns only what was written in between.
    static std::string TakeJournal() { return std::exchange(*Probe::journal, {}); }
    // An entry holds one action, and a second call for it replaces the first. The action stays
    // after it has run and fires again whenever that hook does.
    static void On(const std::string& entry, std::function<void(Probe&)> action) {
        (*Probe::script)[entry] = std::move(action);
    }
};
