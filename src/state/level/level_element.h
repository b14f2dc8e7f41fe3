#pragma once
#include "engine/scene/component.h"

namespace Levels {
class Level;
}

/// A level object that the level sets up at its start, in the order of its list. By then the player pawn exists and
/// every earlier element is ready.
class LevelElement : public engine::Component {
public:
    static void Describe(engine::Type<LevelElement>& type);

    /// An override calls this first.
    virtual void Initialize(Levels::Level& level, engine::Callback<> onInitialized);

    bool Initialized() const { return initialized; }
    /// Empty until `Initialize`.
    engine::Ref<Levels::Level> Level() const { return owningLevel; }

private:
    engine::Ref<Levels::Level> owningLevel;
    bool initialized = false;
};

/// The lists of `LevelSave` whose records are found by an element index.
enum class SaveList { Constructions, Interactables, PitStops, Storages, WorkerUpgrades, Cooks };

/// A level object with a record in the level's save. Describe its index as the field "elementIndex".
class ISavableElement {
public:
    virtual ~ISavableElement() = default;

    int ElementIndex() const { return elementIndex; }
    void SetElementIndex(int index) { elementIndex = index; }
    /// The content check uses it to find two objects that would share a record.
    virtual SaveList SavedIn() const = 0;

protected:
    int elementIndex = 0;  ///< Unique in its list within a level, and never changed once shipped.
};
