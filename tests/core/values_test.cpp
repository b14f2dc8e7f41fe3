/*
 * Reads small value types from JSON text and checks the value, the text written back and the
 * refusal of damaged input. `Read` is the common way in. `Pointing` exists so that one optional
 * can hold a reference inside a real component, which a copy of the scene object then has to
 * follow.
 */
#include <set>

#include "core/values/optional.h"
#include "core/values/override_float.h"
#include "core/values/range.h"
#include "core/values/serializable_dictionary.h"
#include "support/core_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// `T` needs a default constructor, because reading fills in a value that exists already. Bad
// content leaves by exception.
template <class T>
T Read(std::string_view text) {
    T value;
    engine::FromJson(engine::Json::Parse(text), value);
    return value;
}

struct Pointing : engine::Component {
    static void Describe(engine::Type<Pointing>& type) { type.Field("at", &Pointing::at); }
    Optional<engine::Ref<engine::SceneObject>> at;
};

using Values = CoreTest;

TEST_F(Values, AnOptionalIsReadInFullOrAsItsPlainValue) {
    // A plain 0 counts as a value that is present, so the 9 is not used.
    EXPECT_EQ(Read<Optional<int>>("0").ValueOr(9), 0);
    const auto switchedOff = Read<Optional<int>>(R"({"enabled":false,"value":4})");
    EXPECT_FALSE(switchedOff.Enabled());
    EXPECT_EQ(switchedOff.Value(), 4);
    EXPECT_EQ(engine::ToJson(switchedOff).Dump(), R"({"enabled":false,"value":4})");
    // A record's own "value" key does not make it the full form.
    EXPECT_EQ(Read<Optional<OverrideFloat>>(R"({"type":1,"value":3})").Value().GetOverride(10), 13);
    // An empty reference counts as switched off even when the flag says on.
    EXPECT_FALSE(Optional(engine::Ref<engine::SceneObject>(), true).Enabled());
}

TEST_F(Values, AnOptionalReferenceFollowsACopy) {
    Types().Add<Pointing>();
    LoadScene(R"([{"name":"A","components":{"Pointing":{"at":"Child"}},"children":[{"name":"Child"}]}])");
    const auto copy = engine::Instantiate(Get<Pointing>("A"));
    EXPECT_TRUE(copy->at.Enabled());
    // The copy has to point at its own child. If it still pointed at the child of the original,
    // changes made through it would hit the wrong object.
    EXPECT_EQ(copy->at.Value().Get(), &copy->Object().Child(0));
}

TEST_F(Values, ADictionaryIsStoredAsTwoListsAndRefusesDamagedOnes) {
    using Dictionary = Extensions::SerializableDictionary<int, long>;
    // The first value is 2^53 + 1, which a double cannot hold. It comes back unchanged only if
    // whole numbers never pass through floating point.
    const std::string stored = R"({"keys":[1,2],"values":[9007199254740993,5]})";
    EXPECT_EQ(engine::ToJson(Read<Dictionary>(stored)).Dump(), stored);
    EXPECT_THAT([] { Read<Dictionary>(R"({"keys":[1,2,3],"values":[1,2]})"); },
                ThrowsMessage<engine::DataError>(HasSubstr("there are 3 keys and 2 values after deserialization.")));
    // The lists are equally long here, so it is the repeated key that is refused.
    EXPECT_THROW(Read<Dictionary>(R"({"keys":[1,1],"values":[1,2]})"), engine::DataError);
}

TEST_F(Values, AWholeRangeDrawsBothEnds) {
    const auto range = Read<RangeI>("[1,2]");
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(range.GetRandom());
    EXPECT_THAT(drawn, ElementsAre(1, 2));
    // Each end is limited by itself: 20 is already above 0 and stays, and 30 is cut to 10. The
    // ends may therefore cross.
    EXPECT_EQ(Read<RangeI>(R"({"min":20,"max":30})").Clamp(0, 10), (RangeI{20, 10}));
    EXPECT_THROW(Read<RangeF>("[1,2,3]"), engine::DataError);
}

TEST_F(Values, OverridesReplaceAddMultiplyOrDoNothing) {
    using enum OverrideType;
    // With 3 applied to 10, `BaseMultiply` is the kind that leaves the number as it was.
    for (const auto [type, expected] : {std::pair{Override, 3}, {Add, 13}, {Multiply, 30}, {BaseMultiply, 10}}) {
        EXPECT_EQ(OverrideFloat(type, 3).GetOverride(10), expected);
    }
}

}  // namespace
