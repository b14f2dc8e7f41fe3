/*
 * Plays a client character's animator through changes of its parameters and checks which animation
 * events it raises, and in what order. The fixture loads the character and gathers event names as
 * they come, leaving out footsteps; each test sets parameters, waits and compares what was
 * gathered meanwhile.
 */
#include "engine/motion/animator.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Clients wait without a time limit for these events of the shipped animator.
class CharacterClips : public EngineTest {
protected:
    CharacterClips() {
        LoadScene(R"([{"name": "Client", "use": "characters/client_1"}])");
        Client().onEvent.Add(Owner::Run(), [this](const std::string& name) {
            if (!name.starts_with("FootStep")) events.push_back(name);
        });
    }

    Animator& Client() { return Get<Animator>("Client"); }
    std::vector<std::string> EventsOfNextSeconds() {
        Wait(3);
        // Taking the list also empties it, so each expectation sees only the events since the one
        // before.
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
};

TEST_F(CharacterClips, ASeatedClientGetsOutAndBackInWhateverElseItDoes) {
    Client().SetTrigger("Driving");
    Client().SetBool("InCar", true);
    EXPECT_THAT(EventsOfNextSeconds(), ElementsAre());

    Client().SetBool("InCar", false);
    EXPECT_THAT(EventsOfNextSeconds(), ElementsAre("CarDoorOpen", "CarGetOut", "CarDoorClose"));

    Client().SetFloat("SpeedZ", 15);
    Client().SetInteger("ActionType", 1);
    Client().SetBool("InCar", true);
    EXPECT_THAT(EventsOfNextSeconds(), ElementsAre("CarDoorOpen", "CarGetIn", "CarDoorClose"));
}

TEST_F(CharacterClips, EachMealEndsOnce) {
    for (int meal = 0; meal < 2; ++meal) {
        Client().SetInteger("ActionType", 6);
        EXPECT_THAT(EventsOfNextSeconds(), ElementsAre("HotdogConsumed"));
        // Back to 0 with frames run in between, so that the next round's 6 is a change again.
        Client().SetInteger("ActionType", 0);
        Frames();
    }
}

}  // namespace
