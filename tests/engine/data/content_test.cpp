/*
 * Checks how JSON content and saves are read, from parse errors through templates and parameters
 * to loaded assets. The ContentRules fixture registers Part and points Content at a folder of its
 * own; its tests then hand in texts with Content::Provide and read them back through
 * Content::Check, Content::Load or LoadScene. A text has to be provided before the call that reads
 * it. The Saves test goes round Content: it parses JSON straight into a Part and writes it out
 * again.
 */
#include "engine/scene/probe.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// New is 3 and not 1, so a save that wrote the position in the list instead of the value would
// show. Content spells a grade by name ("New"), a save by number (3).
enum class Grade { Worn, New = 3 };

struct Part {
    // The order here is the order in which ToJson writes the fields, and the exact text expected
    // in the Saves test depends on it.
    static void Describe(Type<Part>& type) {
        type.Field("grade", &Part::grade)
            .Field("price", &Part::price)
            .Field("weight", &Part::weight)
            .Field("stamp", &Part::stamp)
            .Field("label", &Part::label)
            .Field("spare", &Part::spare);
    }

    Grade grade = Grade::Worn;
    // Not zero, so that a save without a price shows whether the default survives reading.
    int price = 5;
    float weight = 0;
    long stamp = 0;
    std::string label;
    Asset<Part> spare;
};

class ContentRules : public ProbeTest {
protected:
    ContentRules() {
        Types().Add<Part>();
        // Members are built before the constructor's body runs, so the folder exists by now
        // although it is declared further down.
        Content::SetFolder(empty.Path());
    }

    TempFolder empty;
};

TEST_F(ContentRules, EachMistakeIsOneLineWithItsFileAndPlace) {
    // Each text holds one mistake, paired with a part of the message that it must give. The last
    // one is a template that contains itself, which the check has to report instead of following
    // it for ever.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A",, })", "broken JSON"},
        {R"({"components": {"Porbe": {}}})", R"(no component type "Porbe")"},
        {R"({"components": {"Probe": {"nmuber": 1}}})", R"(Probe has no field "nmuber")"},
        {R"({"components": {"Probe": {"number": "one"}}})", "expected a number, found a text"},
        {R"({"components": {"Probe": {"other": "../Nobody"}}})", "leads nowhere"},
        {R"({"components": {"Probe": {"other": "@missing"}}})", "no file missing.jsonc"},
        {R"({"components": {"Animator": {"controller": "missing"}}})", "no file missing.jsonc"},
        {R"({"components": {"Probe": {"onPing": [{"target": ".", "call": "Jump"}]}}})", R"(has the action "Jump")"},
        {R"({"components": {"Probe": {"onPing": [{"target": ".", "call": "SetActive"}]}}})", "needs a value"},
        {R"({"postion": [0, 0, 0]})", R"(no field "postion")"},
        {R"({"layer": "Cra"})", R"(no layer "Cra")"},
        {R"({"name": "$title"})", R"(no parameter "title")"},
        {R"({"children": [{"use": "bad"}]})", "bad uses itself"},
    };
    Content::Provide("scene", R"({"objects": [{"use": "bad"}]})");
    for (const auto& [text, problem] : cases) {
        Content::Provide("bad", std::string("// A comment\n\n") + text);
        EXPECT_THAT(Content::Check().errors,
                    testing::ElementsAre(testing::AllOf(testing::StartsWith("bad.jsonc:3: "), HasSubstr(problem))));
    }
}

// "../Neighbour" is given on Outer and handed on twice, yet still leads from Outer. "../Own" is
// given on Inner, so it means Outer/Own, although the event that uses it sits on Core, one level
// deeper.
TEST_F(ContentRules, APathInAParameterStartsFromTheObjectThatGaveIt) {
    Content::Provide(
        "inner",
        R"({"params": {"friend": null, "size": 1, "targets": []}, "children": [{"name": "Core", "components": {"Probe":
        {"other": "$friend", "number": "$size", "onPing": [{"target": [".", "$...targets"], "call": "SetNumber"}]}}}]})");
    Content::Provide("outer", R"({"params": {"friend": null}, "children": [
        {"name": "Inner", "use": "inner", "with": {"friend": "$friend", "targets": ["../Own"]}}, {"name": "Own", "components": {"Probe": {}}}]})");
    // The child Own fills in the template's child of that name rather than adding a second one.
    LoadScene(R"([{"name": "Outer", "use": "outer", "with": {"friend": "../Neighbour"},
                   "children": [{"name": "Own", "components": {"Probe": {"number": 2, "other": "#Core"}}}]},
                  {"name": "Neighbour", "components": {"Probe": {}}}])");

    Probe& core = Get<Probe>("Outer/Inner/Core");
    EXPECT_EQ(core.other.Get(), &Get<Probe>("Neighbour"));
    EXPECT_EQ(Get<Probe>("Outer/Own").other.Get(), &core);
    // Core takes the default size of 1 and Own has 2. The spread "$...targets" puts Own beside "."
    // in the target list, so raising the event with 5 sets both and the sum becomes 10.
    EXPECT_EQ(core.number + Get<Probe>("Outer/Own").number, 3);
    core.onPing.Raise(5);
    EXPECT_EQ(core.number + Get<Probe>("Outer/Own").number, 10);
}

TEST_F(ContentRules, AssetsAreSharedAndCanBuildOnOneAnother) {
    // The kit takes the tyre's fields with its own name parameter, so its label reads "winter
    // tyre" and its grade stays New. Its spare names the tyre without parameters and gets the
    // shared "plain tyre".
    Content::Provide("parts", R"({"$type": "Part", "$params": {"name": "plain"}, "$entries": {
        "tyre": {"grade": "New", "label": "${name} tyre"},
        "kit": {"$use": "parts#tyre", "$with": {"name": "winter"}, "price": 9, "spare": "parts#tyre"}}})");
    const auto kit = Content::Load<Part>("parts#kit");
    EXPECT_EQ(kit->spare, Content::Load<Part>("parts#tyre"));
    EXPECT_EQ(kit->label + ", " + kit->spare->label, "winter tyre, plain tyre");
    EXPECT_EQ(kit->grade, Grade::New);
    EXPECT_EQ(kit->price, 9);
}

/// Two components that content can hold, and nothing else knows.
struct Marker : Component {
    static void Describe(Type<Marker>&) {}
};
struct Stray : Component {
    static void Describe(Type<Stray>&) {}
};

TEST_F(ContentRules, OnlyWhatTheShippedScenesReachCountsAsPlaced) {
    Types().Add<Marker>();
    Types().Add<Stray>();
    // The level holds a Probe, and names a template for the game to copy, which holds a Marker.
    Content::Provide("level", R"({"objects": [{"components": {"Probe": {"other": "@copied"}}}]})");
    Content::Provide("copied", R"({"components": {"Probe": {}, "Marker": {}}})");
    // A Stray is only in a scene that the game never loads, and in a template that nothing uses.
    Content::Provide("trial", R"({"objects": [{"components": {"Stray": {}}}]})");
    Content::Provide("spare", R"({"components": {"Stray": {}}})");

    const auto isUnplaced = [](const Content::Report& report, std::string_view type) {
        return std::ranges::count(report.unplaced, type) > 0;
    };
    const Content::Report shipped = Content::Check({.roots = {"level"}});
    EXPECT_THAT(shipped.errors, testing::IsEmpty());
    EXPECT_TRUE(isUnplaced(shipped, "Stray"));
    EXPECT_FALSE(isUnplaced(shipped, "Probe"));
    EXPECT_FALSE(isUnplaced(shipped, "Marker"));

    // An excuse removes Stray from the unplaced types, but one for a type that does not exist is
    // itself an error.
    const Content::Report excused =
        Content::Check({.roots = {"level"}, .unmet = {{"Stray", "a trial"}, {"Strey", "a slip of the pen"}}});
    EXPECT_FALSE(isUnplaced(excused, "Stray"));
    EXPECT_THAT(excused.errors, testing::ElementsAre(HasSubstr(R"("Strey" is listed as unmet)")));
}

TEST(Saves, AreReadLenientlyAndWrittenExactly) {
    Part part;
    // The unknown key "later" is skipped here, where content would report it. The stamp is 2^53 +
    // 1, which a double cannot hold, so whole numbers must not pass through one.
    FromJson(Json::Parse(R"({"later":1,"label":"é\"","stamp":9007199254740993,"weight":0.1,"grade":3})"), part);
    EXPECT_EQ(ToJson(part).Dump(),
              R"({"grade":3,"price":5,"weight":0.1,"stamp":9007199254740993,"label":"é\"","spare":null})");

    // In turn: one above the largest int, a fraction for an int, a number too large for a float, a
    // number for a text, an array for an object, no text at all, and text after the end.
    for (const char* bad :
         {R"({"price":2147483648})", R"({"price":1.5})", R"({"weight":1e99})", R"({"label":3})", "[]", "", "{} x"}) {
        EXPECT_THROW(FromJson(Json::Parse(bad), part), DataError) << bad;
    }
    // Nesting this deep must end in an error before a recursive parser could use up the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), DataError);
}

}  // namespace
