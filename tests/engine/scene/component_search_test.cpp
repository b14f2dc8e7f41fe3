#include <utility>

#include "engine/scene/probe.h"

namespace {

using namespace engine;

/// An interface that components implement beside `Component`, so that finding it moves the pointer.
class Glowing {
public:
    virtual ~Glowing() = default;
    int brightness = 0;
};

/// `Glowing` after `Component`, so it lies above the component's address.
class Lamp : public Component, public Glowing {
public:
    static void Describe(Type<Lamp>&) {}
};
class Spotlight : public Lamp {};
/// `Glowing` first, so it lies below the component's address.
class Torch : public Glowing, public Component {
public:
    static void Describe(Type<Torch>&) {}
};
/// Through a virtual base, whose place the class alone fixes.
class Ember : public Component, public virtual Glowing {
public:
    static void Describe(Type<Ember>&) {}
};

/// Asks, while it dies, whether it is `Shining`: by then it is only an `Asker`, whatever class it was made as.
class Shining {
public:
    virtual ~Shining() = default;
};
class Asker : public Component {
public:
    ~Asker() override { answers.push_back(As<Shining>() != nullptr); }
    static inline std::vector<bool> answers;
};
class Lit : public Asker, public Shining {
public:
    static void Describe(Type<Lit>&) {}
};

/// Enough classes to outgrow the tables several times.
constexpr int ManyKinds = 160;
class Counted {
public:
    virtual ~Counted() = default;
    int number = 0;
};
template <int N>
class Numbered : public Component, public std::conditional_t<N % 3 == 0, Counted, Glowing> {
public:
    static void Describe(Type<Numbered>&) {}
};

class ComponentSearch : public ProbeTest {
protected:
    ComponentSearch() {
        Types().Add<Lamp>();
        Types().Add<Spotlight>();
        Types().Add<Torch>();
        Types().Add<Ember>();
    }

    template <class T>
    static std::vector<const Glowing*> GlowingOf(const std::vector<Ref<T>>& found) {
        std::vector<const Glowing*> glowing;
        for (const Ref<T>& each : found) glowing.push_back(each.Get());
        return glowing;
    }
};

TEST_F(ComponentSearch, FindsWhatIsOneThroughAnyBaseInOrderAndAtItsOwnAddress) {
    SceneObject& object = SceneObject::Create("Shelf");
    Inert& inert = object.AddComponent<Inert>();
    Torch& torch = object.AddComponent<Torch>();
    Lamp& lamp = object.AddComponent<Lamp>();
    Spotlight& spotlight = object.AddComponent<Spotlight>();
    Ember& ember = object.AddComponent<Ember>();
    torch.SetEnabled(false);
    const std::vector<const Glowing*> allGlowing{&torch, &lamp, &spotlight, &ember};

    // The second round answers from what the first learned.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object.GetComponent<Glowing>().Get(), static_cast<Glowing*>(&torch)) << "a switched-off one counts";
        EXPECT_EQ(GlowingOf(object.GetComponents<Glowing>()), allGlowing);
        EXPECT_EQ(object.GetComponent<Lamp>().Get(), &lamp);
        EXPECT_EQ(object.GetComponents<Lamp>(), (std::vector<Ref<Lamp>>{lamp, spotlight}));
        EXPECT_EQ(object.GetComponent<Spotlight>().Get(), &spotlight);
        EXPECT_EQ(object.GetComponent<Component>().Get(), &inert);
        EXPECT_FALSE(object.GetComponent<Probe>());
        EXPECT_EQ(inert.As<Glowing>(), nullptr);
        EXPECT_EQ(ember.As<const Glowing>(), static_cast<const Glowing*>(&ember));
    }

    // Another object of the same classes finds its own parts.
    SceneObject& other = SceneObject::Create("Other");
    Ember& otherEmber = other.AddComponent<Ember>();
    Torch& otherTorch = other.AddComponent<Torch>();
    otherEmber.brightness = 3;
    EXPECT_EQ(other.GetComponent<Glowing>()->brightness, 3);
    EXPECT_EQ(other.GetComponentInChildren<Torch>().Get(), &otherTorch);
    EXPECT_EQ(GlowingOf(other.GetComponents<Glowing>()), (std::vector<const Glowing*>{&otherEmber, &otherTorch}));

    // One that no object holds is asked afresh, and teaches nothing about the others.
    const Lamp looseLamp;
    const Inert looseInert;
    EXPECT_EQ(looseLamp.As<Glowing>(), static_cast<const Glowing*>(&looseLamp));
    EXPECT_EQ(looseInert.As<Glowing>(), nullptr);
}

TEST_F(ComponentSearch, OneThatDiesTeachesNothingAboutItsClass) {
    Types().Add<Lit>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        DestroyNow(SceneObject::Create("Old").AddComponent<Lit>().Object());
        Frames();
        EXPECT_EQ(Asker::answers, std::vector<bool>{false});
        Asker::answers.clear();

        Lit& lit = SceneObject::Create("New").AddComponent<Lit>();
        EXPECT_EQ(lit.As<Shining>(), static_cast<Shining*>(&lit));
        EXPECT_EQ(lit.Object().GetComponent<Shining>().Get(), static_cast<Shining*>(&lit));
        DestroyNow(lit.Object());
        Frames();
        Asker::answers.clear();
    }
}

TEST_F(ComponentSearch, KeepsTrackOfManyClasses) {
    SceneObject& object = SceneObject::Create("Crowd");
    std::vector<const Counted*> counted;
    std::vector<const Glowing*> glowing;
    // Each is asked about as it comes, so the tables grow while they hold answers.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (
            [&] {
                Types().Add<Numbered<N>>();
                auto& added = object.AddComponent<Numbered<N>>();
                if constexpr (N % 3 == 0) {
                    added.number = N + 1;
                    counted.push_back(&added);
                    ASSERT_EQ(added.template As<Counted>(), counted.back());
                    ASSERT_EQ(added.template As<Glowing>(), nullptr);
                } else {
                    glowing.push_back(&added);
                    ASSERT_EQ(added.template As<Glowing>(), glowing.back());
                    ASSERT_EQ(added.template As<Counted>(), nullptr);
                }
            }(),
            ...);
    }(std::make_integer_sequence<int, ManyKinds>{});

    std::vector<const Counted*> foundCounted;
    for (const Ref<Counted>& found : object.GetComponents<Counted>()) foundCounted.push_back(found.Get());
    EXPECT_EQ(foundCounted, counted);
    EXPECT_EQ(GlowingOf(object.GetComponents<Glowing>()), glowing);
    EXPECT_EQ(object.GetComponent<Counted>()->number, 1);
}

}  // namespace
