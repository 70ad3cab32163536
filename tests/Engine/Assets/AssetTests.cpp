/*
 * Tests how asset documents are read into typed objects, how templates are cloned, and how Json
 * writes, parses and keeps its members. The small types at the top describe their fields and are
 * registered by name, so that documents can create them. An asset test writes its files into a
 * TestWorld first and then loads them by name through Resources::Current(). Refusals are checked
 * by the text of their DataException, which names the file and mostly the field. The Json tests
 * work on values alone and need no world.
 */
#include "Engine/Assets/WiredEvent.h"
#include "Engine/Core/Fields.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

#include <chrono>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Testing::TestWorld;

// The gap between 0 and 4 lets the tests tell a number that names an enumerator from one that
// merely lies within the range, such as 2.
enum class Flavour { Plain, Spicy = 4 };

// Its fields are added as optional, so a document with nothing but the class is valid. The sides
// refer to the same type, which lets assets form circles.
struct Recipe final : Asset {
    static void Describe(Fields<Recipe>& fields) {
        fields.Add("servings", &Recipe::servings);
        fields.Add("flavour", &Recipe::flavour);
        fields.Add("glaze", &Recipe::glaze);
        fields.Add("sides", &Recipe::sides);
    }

    int servings = 1;
    Flavour flavour = Flavour::Plain;
    Color glaze;
    std::vector<Ref<Recipe>> sides;
};

// A plain record inside Menu, without a class of its own. The flavour has a default here and must
// still be written: a course with just a dish is refused.
struct Course {
    static void Describe(Fields<Course>& fields) {
        fields.Required("dish", &Course::dish);
        fields.Required("flavour", &Course::flavour);
    }

    Ref<Recipe> dish;
    Flavour flavour = Flavour::Plain;
};

// The required fields must hold something and not merely be present: an empty title, a null main,
// an empty list of sides and a null among them each fail. The courses may be left out.
struct Menu final : Asset {
    static void Describe(Fields<Menu>& fields) {
        fields.Required("title", &Menu::title);
        fields.Required("main", &Menu::main);
        fields.Required("sides", &Menu::sides);
        fields.Add("courses", &Menu::courses);
    }

    std::string title;
    Ref<Recipe> main;
    std::vector<Ref<Recipe>> sides;
    std::vector<Course> courses;
};

// The base through which Cook holds a tool. The record in the document names the class to create.
struct ITool {
    virtual ~ITool() = default;
};

// Holds a reference into the scene without being a component, so cloning has to look inside the
// tool as well to redirect the hook.
struct Ladle final : ITool {
    static void Describe(Fields<Ladle>& fields) { fields.Add("hook", &Ladle::hook); }

    Ref<Transform> hook;
};

// Brings together the kinds of reference that a clone must treat differently: an asset, another
// component, an object it owns through a pointer, and the targets of an event.
struct Cook final : Behaviour {
    static void Describe(Fields<Cook>& fields) {
        fields.Add("heat", &Cook::heat);
        fields.Add("recipe", &Cook::recipe);
        fields.Add("chef", &Cook::chef);
        fields.Add("tool", &Cook::tool);
        fields.Add("onReady", &Cook::onReady);
        // Makes the method callable by name from a WiredEvent. An event that names an operation
        // not listed here, such as Boil, is refused on loading.
        fields.Operation("SetHeat", &Cook::SetHeat);
    }
    void SetHeat(float value) { heat = value; }

    float heat = 0;
    Ref<Recipe> recipe;
    Ref<Cook> chef;
    std::shared_ptr<ITool> tool;
    WiredEvent onReady;
};

// The second argument is the base that a class is checked against where a document names it. Cook
// is registered as a Behaviour, so a document with the class Cook is refused as no Asset.
REGISTER_INTERFACE(ITool);
REGISTER_TYPE(Recipe, Asset);
REGISTER_TYPE(Menu, Asset);
REGISTER_TYPE(Ladle, ITool);
REGISTER_TYPE(Cook, Behaviour);

// Soup and Stew list each other as sides, and Stew also extends Soup. Loading must end and give
// one shared object for each file.
TEST(Assets, AreSharedExtendEachOtherAndMayReferInCircles) {
    TestWorld world;
    world.WriteAsset("Glazes.json", R"({"honey": "#ff000080"})");
    world.WriteAsset("Food/Soup.json", R"({"class": "Recipe", "servings": 4, "flavour": "Spicy",
                                           "glaze": "$Glazes.honey", "sides": ["Food/Stew"]})");
    world.WriteAsset("Food/Stew.json", R"({"extends": "Food/Soup", "servings": null,
                                           "sides": ["Food/Soup", {"class": "Recipe", "servings": 9, "flavour": 4}]})");
    // Both requests are made before any frame has run, and the step below is what completes them.
    // The one without a file also ends as done, with a null asset in place of an exception.
    const auto request = Resources::Current().LoadAsync("Food/Soup");
    const auto missing = Resources::Current().LoadAsync("Food/Nothing");
    EXPECT_FALSE(request->IsDone());
    world.Step();

    auto& stew = Resources::Current().Load<Recipe>("Food/Stew");
    EXPECT_EQ(stew.Name(), "Stew");
    // Stew's null takes back the 4 that Soup wrote, which leaves the field at its default of 1.
    // The flavour is not mentioned in Stew and is therefore inherited.
    EXPECT_EQ(stew.servings, 1);
    EXPECT_EQ(stew.flavour, Flavour::Spicy);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(stew.glaze, (Color{1, 0, 0, 128 / 255.0f}));
    // The direct load and the asynchronous request must yield the same object, hence the
    // comparison of addresses and not of contents.
    EXPECT_EQ(stew.sides[0].Get(), request->GetAsset());
    EXPECT_EQ(stew.sides[0]->sides[0].Get(), &stew);
    EXPECT_EQ(stew.sides[1]->servings, 9);
    EXPECT_EQ(stew.sides[1]->flavour, Flavour::Spicy) << "A record writes an enumerator as its number";
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetAsset(), nullptr);
}

// References between objects of the template must lead to their counterparts in the copy, while
// references to assets stay shared with the template.
TEST(Templates, AClonesInnerReferencesPointIntoTheClone) {
    TestWorld world;
    world.WriteAsset("Soup.json", R"({"class": "Recipe"})");
    world.WriteAsset("Station.json", R"({
        "components": {"Cook": {"heat": 1, "recipe": "Soup", "tool": {"class": "Ladle", "hook": "@Hook"}}},
        "children": {"Hook": {}}})");
    // Left and Right both extend Station. Left keeps its heat of 1 and has the root as chef, Right
    // has a heat of 2 and Left as chef, and the root's event sets the heat of Right to 7.
    auto& kitchen = world.Load<Cook>(R"({
        "components": {"Cook": {"onReady": {"calls": [{"target": "@Right:Cook", "operation": "SetHeat", "argument": 7}]}}},
        "children": {"Left": {"extends": "Station", "components": {"Cook": {"chef": "@.."}}},
                     "Right": {"extends": "Station", "components": {"Cook": {"chef": "@Left", "heat": 2}}}}})");

    Cook& clone = Instantiate(kitchen);
    // Cloning the clone shows that a copy carries all that is needed to be copied again, without
    // help from the document it came from.
    Cook& second = Instantiate(clone);
    for (Cook* copy : {&clone, &second}) {
        const auto cooks = copy->GetSceneObject().GetComponentsInChildren<Cook>();
        // The root's own Cook comes first, then those of Left and Right, which the indices below
        // rely on.
        ASSERT_EQ(cooks.size(), 3);
        EXPECT_EQ(cooks[1]->chef.Get(), copy);
        EXPECT_EQ(cooks[2]->chef.Get(), cooks[1]);
        // The hook lies inside the tool, which is not a component, and must still be the one below
        // this copy's own Right.
        EXPECT_EQ(dynamic_cast<Ladle&>(*cooks[2]->tool).hook.Get(), copy->GetTransform().Find("Right/Hook"));
        EXPECT_EQ(cooks[2]->recipe.Get(), &Resources::Current().Load<Recipe>("Soup"));
        // For the second copy this also shows that the event of the first, which has been invoked
        // by then, did not reach across and set its heat to 7.
        EXPECT_EQ(cooks[2]->heat, 2);
        copy->onReady.Invoke();
        EXPECT_EQ(cooks[2]->heat, 7);
        // Left keeps the heat that Station gave it, so the call reached its one target.
        EXPECT_EQ(cooks[1]->heat, 1);
    }
}

TEST(Assets, ABadOneFailsWithItsFileAndField) {
    // One point more than the 256 that a part may have, with x going back and forth between 0 and
    // 1.
    std::string lathe = R"({"class": "Model", "shape": "Lathe", "points": [)";
    for (int i = 0; i < 257; ++i) {
        lathe += fmt::format("{}[{}, {}]", i > 0 ? ", " : "", i % 2, i);
    }
    lathe += "]}";
    // 4 copies of 256 sides along 256 points of the path come to more points than a figure may have.
    std::string tube = R"({"class": "Model", "shape": "Tube", "sides": 256, "sharp": true, "count": 4, "path": [)";
    // 256 entries keep the path itself within bounds, so the total is what gets refused: 4 × 256 ×
    // 256 makes 262,144 points against 200,000.
    for (int i = 0; i < 256; ++i) {
        tube += fmt::format("{}[0, {}, 0, 0.1]", i > 0 ? ", " : "", i);
    }
    tube += "]}";
    // The table keeps bare pointers, among them those into lathe and tube, so both strings must be
    // finished before this and stay unchanged while the cases run.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"class": "Recipe",)", "Bad.json: parse error at line 1, column 20"},
        {R"({"class": "Recip"})", "Bad.json: class: unknown class \"Recip\""},
        {R"({"class": "Cook"})", "Bad.json: class: Cook is no Asset"},
        {R"({"class": "Recipe", "serving": 2})", "Bad.json: serving: Recipe has no such field"},
        {R"({"class": "Recipe", "servings": 1.5})", "Bad.json: servings: expected a whole number"},
        {R"({"class": "Recipe", "servings": 3000000000})", "Bad.json: servings: expected a number from"},
        {R"({"class": "Recipe", "flavour": "Sour"})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"class": "Recipe", "glaze": "#12345g"})", "Bad.json: glaze: expected a colour"},
        {R"({"class": "Recipe", "glaze": "$Good.tint"})", "Bad.json: glaze: there is no shared value $Good.tint"},
        {R"({"class": "Recipe", "glaze": "$Glazes.honey"})", "Bad.json: glaze: Glazes.json: honey: expected a colour"},
        {R"({"class": "Recipe", "glaze": "$Glazes.lime"})", "Bad.json: glaze: Sour.json: lime: expected a colour"},
        // A shared value in a longer field that sorts before the bad one.
        {R"({"class": "Recipe", "flavour": "$Glazes.heat", "glaze": "#12345g"})", "Bad.json: glaze: expected a colour"},
        {R"({"children": {"A": {"components": {"Cook": {"heat": "$Glazes.warm"}}}},
             "components": {"Cook": {"chef": "@Nobody"}}})",
         "Bad.json: components.Cook.chef: there is no Cook at"},
        {R"({"class": "Recipe", "sides": "$Glazes.sides"})",
         "Bad.json: sides[1]: Glazes.json: sides[1]: there is no asset \"Gone\""},
        {R"({"extends": "Glazed", "servings": 2})", "Bad.json: glaze: Glazes.json: honey: expected a colour"},
        {R"({"extends": "Glazed", "glaze": "#12345h"})", "Bad.json: glaze: expected a colour"},
        // A value that the document takes from one that it extends, named by the one that wrote it.
        {R"({"extends": "Spoilt", "flavour": "Plain"})", "Bad.json: servings: Spoilt.json: servings: expected a whole"},
        {R"({"extends": "Stale"})", "Bad.json: servings: Spoilt.json: servings: expected a whole number"},
        {R"({"children": {"A": {"extends": "Kitchen"}}})",
         "Bad.json: children.A.components.Cook.heat: Kitchen.json: components.Cook.heat: expected a number"},
        {R"({"extends": "Kitchen", "components": {"Cook": {"recipe": null}}})",
         "Bad.json: components.Cook.heat: Kitchen.json: components.Cook.heat: expected a number"},
        {R"({"class": "Recipe", "glaze": "$Pantry.honey"})", "Bad.json: glaze: Glazes.json: honey: expected a colour"},
        {R"({"class": "Recipe", "sides": ["Good", "Gone"]})", "Bad.json: sides[1]: there is no asset \"Gone\""},
        {R"({"extends": "Bad"})", "Bad.json: extends: \"Bad\" leads back to itself"},
        {R"({"class": "Menu", "main": "Good", "sides": ["Good"]})",
         "Bad.json: title: expected a text that is not empty"},
        {R"({"extends": "Lunch", "main": null})", "Bad.json: main: expected a reference"},
        {R"({"extends": "Lunch", "sides": []})", "Bad.json: sides: expected at least one element"},
        {R"({"extends": "Lunch", "sides": ["Good", null]})", "Bad.json: sides[1]: expected a reference"},
        {R"({"extends": "Lunch", "courses": [{"dish": "Good", "flavour": "Plain"}, {}]})",
         "Bad.json: courses[1].dish: expected a reference"},
        {R"({"extends": "Lunch", "courses": [{"dish": "Good"}]})",
         "Bad.json: courses[0].flavour: expected one of Plain, Spicy"},
        {R"({"children": {"A": {"components": {"Kook": {}}}}})", "Bad.json: children.A.components.Kook: unknown class"},
        {R"({"postion": [0, 0, 0]})", "Bad.json: postion: a scene object has no such field"},
        {R"({"components": {"Cook": {"chef": "@Nobody"}}})", "Bad.json: components.Cook.chef: there is no Cook at"},
        // Sizes of text that leave its measures undefined.
        {R"({"components": {"Text": {"fontSize": 0}}})",
         "Bad.json: components.Text.fontSize: expected a number from 1 to 1000"},
        {R"({"components": {"Text": {"fontSize": 40, "minFontSize": 50}}})",
         "Bad.json: components.Text.minFontSize: expected a number from 1 to the fontSize, 40"},
        {R"({"components": {"Text": {"outlineWidth": -1}}})",
         "Bad.json: components.Text.outlineWidth: expected a number from 0 to the fontSize, 48"},
        {R"({"components": {"Text": {"outlineWidth": 49}}})",
         "Bad.json: components.Text.outlineWidth: expected a number from 0 to the fontSize, 48"},
        {R"({"components": {"Cook": {"chef": "Good"}}})", "Bad.json: components.Cook.chef: \"Good\" is not a Cook"},
        {R"({"components": {"Cook": {"onReady": {"calls": [{"target": "@:Cook", "operation": "Boil"}]}}}})",
         "Bad.json: components.Cook.onReady.calls[0]: Cook has no operation \"Boil\""},
        // A value that a check refuses once the whole object is read, named where it was written.
        {R"({"children": {"A": {"extends": "Label"}}})",
         "Bad.json: children.A.components.Text.outlineWidth: Label.json: components.Text.outlineWidth: expected a "
         "number from 0 to the fontSize, 48"},
        {R"({"extends": "Label", "components": {"Text": {"fontSize": 20}}})",
         "Bad.json: components.Text.outlineWidth: Label.json: components.Text.outlineWidth: expected a number from 0 "
         "to the fontSize, 20"},
        {R"({"extends": "Numbered", "components": {"Cook": null}})",
         "Bad.json: components: Numbered.json: components: expected an object"},
        // A key written twice, at every depth, and in a document that this one takes from.
        {R"({"class": "Recipe", "servings": 1, "servings": 2})",
         "Bad.json: servings: the key is written twice in its object"},
        {R"({"children": {"A": {"components": {"Cook": {"heat": 1}, "Cook": {}}}}})",
         "Bad.json: children.A.components.Cook: the key is written twice in its object"},
        {R"({"class": "Recipe", "sides": [{"class": "Recipe"}, {"class": "Recipe", "flavour": 0, "flavour": 0}]})",
         "Bad.json: sides[1].flavour: the key is written twice in its object"},
        {R"({"class": "Recipe", "glaze": "$Twice.honey"})",
         "Bad.json: glaze: Twice.json: honey: the key is written twice in its object"},
        // An enumerator is a name, or the number of one.
        {R"({"class": "Recipe", "flavour": 99})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"class": "Recipe", "flavour": 2})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"class": "Recipe", "flavour": -1})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"class": "Recipe", "flavour": 4.5})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"class": "Recipe", "flavour": true})", "Bad.json: flavour: expected one of Plain, Spicy"},
        {R"({"components": {"Body": {"constraints": 1}}})",
         "Bad.json: components.Body.constraints: expected a sum of the flags in 126"},
        {R"({"components": {"Body": {"constraints": 128}}})",
         "Bad.json: components.Body.constraints: expected a number from 0 to 126"},
        // References that the code follows.
        {R"({"components": {"MeshRenderer": {}}})", "Bad.json: components.MeshRenderer.model: expected a reference"},
        {R"({"components": {"Animator": {"controller": null}}})",
         "Bad.json: components.Animator.controller: expected a reference"},
        // A component that follows another on its object, which the template leaves out.
        {R"({"components": {"Canvas": {}}})", "Bad.json: components.Canvas: needs a RectTransform on its object"},
        {R"({"children": {"Eye": {"components": {"PointerRaycaster": {}}}}})",
         "Bad.json: children.Eye.components.PointerRaycaster: needs a Camera on its object"},
        // Lengths, times and sizes beyond what a frame or the physics can play.
        {R"({"class": "AnimationClip", "length": 1e-13, "loops": true, "events": [{"operation": "Hit"}]})",
         "Bad.json: length: expected a number from 0.01 to 600"},
        {R"({"class": "AnimationClip", "events": [{"time": 1e30, "operation": "Hit"}]})",
         "Bad.json: events[0].time: expected a number from 0 to 600"},
        {R"({"class": "AnimationClip", "tracks": [{"bone": "Arm", "period": -1}]})",
         "Bad.json: tracks[0].period: expected a number from 0 to 600"},
        {R"({"components": {"SphereCollider": {"radius": 1e38}}})",
         "Bad.json: components.SphereCollider.radius: expected a number from 0.001 to 1000"},
        {R"({"components": {"CapsuleCollider": {"radius": 0}}})",
         "Bad.json: components.CapsuleCollider.radius: expected a number from 0.001 to 1000"},
        {R"({"components": {"BoxCollider": {"size": [1, -1, 1]}}})",
         "Bad.json: components.BoxCollider.size: expected a number from 0 to 1000"},
        {R"({"components": {"BoxCollider": {"size": 1e38}}})",
         "Bad.json: components.BoxCollider.size: expected a number from 0 to 1000"},
        {R"({"children": {"A": {"scale": [1, 1e38, 1]}}})",
         "Bad.json: children.A.scale: expected a number from -1000 to 1000"},
        // Numbers that size what is made of them.
        {R"({"class": "Model", "shape": "Ball", "sides": 1000000000})",
         "Bad.json: sides: expected a number from 3 to 256"},
        {R"({"class": "Model", "parts": [{"shape": "Plate", "rings": 65}]})",
         "Bad.json: parts[0].rings: expected a number from 1 to 64"},
        {R"({"class": "Model", "parts": [{"count": 1001}]})",
         "Bad.json: parts[0].count: expected a number from 0 to 1000"},
        {lathe.c_str(), "Bad.json: points: a part has at most 256 entries there"},
        {R"({"class": "Model", "shape": "Ball", "sides": 256, "count": 10})",
         "Bad.json: the model has more than 200000 points"},
        {R"({"class": "Model", "count": 1000, "parts": [{"count": 1000, "parts": [{"count": 1000}]}]})",
         "Bad.json: the model places more than 5000 parts"},
        {R"({"class": "Model", "count": 100, "use": "Leaf"})", "Bad.json: the model places more than 5000 parts"},
        // 1,000 and 6,000 mirrored, where 4,000 would be left without the mirror images.
        {R"({"class": "Model", "count": 1000, "parts": [{"count": 3, "mirror": true}]})",
         "Bad.json: the model places more than 5000 parts"},
        // 1,000 and 1,000 used, and 4,000 attached to what is used: 2,000 without those.
        {R"({"class": "Model", "count": 1000, "use": "Pebble", "parts": [{"count": 4}]})",
         "Bad.json: the model places more than 5000 parts"},
        {tube.c_str(), "Bad.json: the model has more than 200000 points"},
        {R"({"components": {"ParticleSystem": {"bursts": [{"count": 5001}]}}})",
         "Bad.json: components.ParticleSystem.bursts[0].count: expected a number from 0 to 5000"},
        {R"({"components": {"ParticleSystem": {"bursts": [{"corners": 65}]}}})",
         "Bad.json: components.ParticleSystem.bursts[0].corners: expected a number from 3 to 64"},
        {R"({"components": {"ParticleSystem": {"bursts": [{"count": 5000}, {"count": 5000}, {"count": 5000},
                                                          {"count": 5000}, {"count": 1}]}}})",
         "Bad.json: components.ParticleSystem.bursts: a particle system throws at most 20000 particles"},
        // Names that lead out of the asset folder, by each way that one file names another.
        {R"({"extends": "../Good"})", R"(Bad.json: extends: "../Good" leads out of the asset folder)"},
        {R"({"extends": "Food/../../Good"})", R"(Bad.json: extends: "Food/../../Good" leads out of the asset folder)"},
        {R"({"extends": "/Good"})", R"(Bad.json: extends: "/Good" leads out of the asset folder)"},
        {R"({"extends": "Food/"})", R"(Bad.json: extends: "Food/" leads out of the asset folder)"},
        {R"({"extends": ""})", R"(Bad.json: extends: "" leads out of the asset folder)"},
        {R"({"class": "Recipe", "sides": ["Good", "Food//Soup"]})",
         R"(Bad.json: sides[1]: "Food//Soup" leads out of the asset folder)"},
        {R"({"class": "Recipe", "glaze": "$Glazes\u0000x.honey"})",
         R"(Bad.json: glaze: "Glazes\u0000x" leads out of the asset folder)"},
        {R"({"class": "Model", "parts": [{"use": "../Leaf"}]})",
         R"(Bad.json: parts[0].use: "../Leaf" leads out of the asset folder)"},
        {R"({"components": {"ParticleGraphic": {"sprite": "../Spark.svg"}}})",
         R"(Bad.json: components.ParticleGraphic.sprite: "../Spark.svg" leads out of the asset folder)"},
    };
    for (const auto& [text, message] : cases) {
        // A new world for each case keeps an asset that was loaded for one from answering in the
        // next.
        TestWorld world;
        world.WriteAsset("Good.json", R"({"class": "Recipe"})");
        // Most of these values are wrong on purpose, and a case fails on the one it uses. The lime
        // is itself taken from Sour, so its error must name Sour.json, where the text stands, and
        // not Glazes.json on the way there.
        world.WriteAsset("Glazes.json", R"({"honey": "#12345g", "lime": "$Sour.lime", "sides": ["Good", "Gone"],
                                             "heat": "Spicy", "warm": 3})");
        world.WriteAsset("Sour.json", R"({"lime": "#1234567"})");
        world.WriteAsset("Glazed.json", R"({"class": "Recipe", "glaze": "$Glazes.honey"})");
        world.WriteAsset("Lunch.json", R"({"class": "Menu", "title": "Lunch", "main": "Good", "sides": ["Good"]})");
        // Used 100 times by a case, its own count of 100 makes 10,000 parts, although neither
        // document passes 5,000 alone.
        world.WriteAsset("Leaf.json", R"({"class": "Model", "shape": "Ball", "count": 100})");
        // A single part, so the total in the case that uses it comes from that case's own counts.
        world.WriteAsset("Pebble.json", R"({"class": "Model"})");
        world.WriteAsset("Spoilt.json", R"({"class": "Recipe", "servings": "many", "flavour": "Spicy"})");
        // Puts a second step between Bad and the faulty servings. The message must still name
        // Spoilt.json, which wrote the value, and leave out Stale.json, which just passes it on.
        world.WriteAsset("Stale.json", R"({"extends": "Spoilt", "flavour": "Plain"})");
        world.WriteAsset("Kitchen.json", R"({"components": {"Cook": {"heat": "hot", "recipe": "Good"}}})");
        // Hands on the honey of Glazes through extends, so a shared value is followed to its
        // writer as well.
        world.WriteAsset("Pantry.json", R"({"extends": "Glazes", "warm": 4})");
        world.WriteAsset("Label.json", R"({"components": {"Text": {"outlineWidth": -1}}})");
        world.WriteAsset("Numbered.json", R"({"components": 3})");
        world.WriteAsset("Twice.json", R"({"honey": "#123456", "honey": "#654321"})");
        world.WriteAsset("Bad.json", text);
        // The second attempt must not be served a half-read asset.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Object is asked for because the cases mix recipes, models, clips and scene objects;
            // a narrower type could fail for its own reason before the expected one.
            EXPECT_THAT([] { Resources::Current().Load<Object>("Bad"); },
                        testing::ThrowsMessage<DataException>(HasSubstr(message)));
        }
    }
}

// Dinner writes neither main nor sides, which Menu requires. The check must therefore look at the
// merged document and not at the text of the one file.
TEST(Assets, ARequiredFieldMayBeGivenByTheDocumentThatOneExtends) {
    TestWorld world;
    world.WriteAsset("Good.json", R"({"class": "Recipe"})");
    world.WriteAsset("Lunch.json", R"({"class": "Menu", "title": "Lunch", "main": "Good", "sides": ["Good"]})");
    world.WriteAsset("Dinner.json",
                     R"({"extends": "Lunch", "title": "Dinner", "courses": [{"dish": "Good", "flavour": "Spicy"}]})");
    const auto& dinner = Resources::Current().Load<Menu>("Dinner");
    EXPECT_EQ(dinner.title, "Dinner");
    EXPECT_EQ(dinner.main.Get(), &Resources::Current().Load<Recipe>("Good"));
    EXPECT_EQ(dinner.courses.size(), 1);
}

TEST(Assets, AFileFarLargerThanAnyContentIsRefusedUnread) {
    // The limit differs by kind of file: documents have one, while pictures and sounds share
    // another.
    struct Case {
        const char *file, *text, *message;
        std::size_t limit;
    };
    // The palette refers to itself by name, so it is read for a shared value; the other two are
    // reached as entries of a list. These are different ways to a file, and each must stop at its
    // limit.
    const Case cases[] = {
        {"Palette.json", R"({"class": "Recipe", "glaze": "$Palette.gold"})",
         "Bad.json: glaze: Palette.json: Cannot read ", MOST_DOCUMENT_BYTES},
        {"Spark.svg", R"({"class": "Recipe", "sides": ["Spark.svg"]})", "Bad.json: sides[0]: Spark.svg: Cannot read ",
         MOST_MEDIA_BYTES},
        {"Hum.wav", R"({"class": "Recipe", "sides": ["Hum.wav"]})", "Bad.json: sides[0]: Hum.wav: Cannot read ",
         MOST_MEDIA_BYTES},
    };
    for (const auto& [file, text, message, limit] : cases) {
        TestWorld world;
        // The file has to exist before it is enlarged, since Locate is asked for its path and the
        // result is dereferenced at once.
        world.WriteAsset(file, "");
        world.WriteAsset("Bad.json", text);
        // Sparse: it takes no room on the disk, and reading it would take a gigabyte of memory.
        std::filesystem::resize_file(*Resources::Current().GetFiles().Locate(file), std::uintmax_t(1) << 30);
        // The message must also state the limit that applies, which tells a refusal for size from
        // any other failure to read.
        EXPECT_THAT([] { Resources::Current().Load<Object>("Bad"); },
                    testing::ThrowsMessage<DataException>(
                        AllOf(HasSubstr(message), HasSubstr(fmt::format("is larger than {} bytes", limit)))))
            << file;
    }
}

// Tries the longest chain that is allowed and one document more, for each of the two ways in which
// one document leads to another.
TEST(Assets, ALongChainOfDocumentsIsRefusedWithTheFileWhereItStarts) {
    struct Case {
        const char* link;
        std::size_t documents;
        bool refused;
    };
    // The links are format strings themselves: doubled braces come out as single ones, and the
    // empty pair takes the number of the next document.
    const Case cases[] = {{R"({{"extends": "Chain/{}"}})", MOST_DOCUMENTS_IN_CHAIN, false},
                          {R"({{"extends": "Chain/{}"}})", MOST_DOCUMENTS_IN_CHAIN + 1, true},
                          {R"({{"class": "Recipe", "glaze": "$Chain/{}.glaze"}})", MOST_DOCUMENTS_IN_CHAIN, false},
                          {R"({{"class": "Recipe", "glaze": "$Chain/{}.glaze"}})", MOST_DOCUMENTS_IN_CHAIN + 1, true}};
    for (const auto& [link, documents, refused] : cases) {
        TestWorld world;
        // The document at the chain's start is Bad, the one at its end Chain/<documents - 1>.
        world.WriteAsset("Bad.json", fmt::format(fmt::runtime(link), 1));
        // Writes the links between the start and the end. With 4 documents these are Chain/1 and
        // Chain/2; together with Bad and Chain/3 that makes 4.
        for (std::size_t i = 1; i + 1 < documents; ++i) {
            world.WriteAsset(fmt::format("Chain/{}.json", i), fmt::format(fmt::runtime(link), i + 1));
        }
        // The last document has both a class and a glaze, so it can end a chain of extends as well
        // as one of shared values.
        world.WriteAsset(fmt::format("Chain/{}.json", documents - 1), R"({"class": "Recipe", "glaze": "#ff0000"})");
        const auto load = [] { Resources::Current().Load<Object>("Bad"); };
        // The message starts with the file that was asked for and names the document at which the
        // chain became too long, here the last one.
        if (refused) {
            EXPECT_THAT(load, testing::ThrowsMessage<DataException>(
                                  AllOf(testing::StartsWith("Bad.json: "),
                                        HasSubstr(fmt::format("\"Chain/{}\" makes a chain of extends and shared values "
                                                              "longer than {} documents",
                                                              documents - 1, MOST_DOCUMENTS_IN_CHAIN)))))
                << link;
        } else {
            EXPECT_NO_THROW(load()) << link;
        }
    }
}

// The limit counts values after copying. A short text can thus be refused when the documents it
// draws on are long, or draw on others in turn.
TEST(Assets, ADocumentIsRefusedWithItsFileAndFieldOnceTheCopiesOfWhatItSharesAreTooMany) {
    // The loop adds 998 zeros to the first, which makes 999. The list counts as a value too, hence
    // the 1,000.
    std::string numbers = "[0";
    for (int i = 1; i < 999; ++i) {
        numbers += ", 0";
    }
    numbers += "]";
    // Writes the first item before the loop, so the list has at least one entry even if times is
    // 0.
    const auto listOf = [](const std::string& item, int times) {
        std::string list = "[" + item;
        for (int i = 1; i < times; ++i) {
            list += ", " + item;
        }
        return list + "]";
    };
    // The list of numbers is 1,000 values, the object that holds it 1,001.
    const std::size_t fits = MOST_DOCUMENT_VALUES / 1001 - 1;
    struct Case {
        std::string text;
        const char* message;
    };
    // The smaller number of copies leaves more than 1,000 values free for the list and the object
    // around them. The larger is one more than the limit divided by 1,001, so that many copies of
    // the whole object cannot fit. A null message marks a document that must be read without
    // complaint.
    const Case cases[] = {
        {R"({"lists": )" + listOf(R"("$Long.numbers")", int(fits)) + "}", nullptr},
        {R"({"lists": )" + listOf(R"("$Long.numbers")", int(fits) + 2) + "}", "Bad.json: lists["},
        {R"({"lists": )" + listOf(R"({"extends": "Long"})", int(fits)) + "}", nullptr},
        {R"({"lists": )" + listOf(R"({"extends": "Long"})", int(fits) + 2) + "}", "Bad.json: lists["},
        // Copies within copies multiply.
        {R"({"lists": )" + listOf(R"("$Longer.lists")", 2) + "}", "Bad.json: lists[1]: the document holds"},
        {R"({"lists": "$Longest.lists"})", "Bad.json: lists: Longest.json: lists[1]: the document holds"},
    };
    for (const auto& [text, message] : cases) {
        TestWorld world;
        world.WriteAsset("Long.json", R"({"numbers": )" + numbers + "}");
        // 200 copies of 1,000 values, with the list and its object, come to 200,002. One such list
        // still fits, and the second copy, at lists[1], is where the limit is passed.
        world.WriteAsset("Longer.json", R"({"lists": )" + listOf(R"("$Long.numbers")", 200) + "}");
        // Too large by itself. The error must therefore name its own lists[1] behind the field of
        // Bad that asks for it.
        world.WriteAsset("Longest.json", R"({"lists": )" + listOf(R"("$Longer.lists")", 2) + "}");
        world.WriteAsset("Bad.json", text);
        // Reads the document without making an object of it. These texts name no class, so a full
        // load could fail for that and hide what is tested.
        const auto load = [] {
            SharedValueOrigins origins;
            Resources::Current().GetFiles().ReadDocument("Bad", origins);
        };
        if (message) {
            EXPECT_THAT(load, testing::ThrowsMessage<DataException>(AllOf(
                                  HasSubstr(message), HasSubstr(fmt::format("holds more than {} values, counting every "
                                                                            "copy",
                                                                            MOST_DOCUMENT_VALUES)))));
        } else {
            EXPECT_NO_THROW(load());
        }
    }
}

// A double is written with as few digits as lead back to the same value, and a whole one keeps its
// .0, which sets it apart from an integer.
TEST(Json, WritesNumbersThatReadBackExactly) {
    const std::pair<double, const char*> cases[] = {{50, "50.0"},           {0.1, "0.1"},
                                                    {-0.00001, "-0.00001"}, {2264.9371442738557, "2264.9371442738557"},
                                                    {1e33, "1.0e+33"},      {1.25e-7, "1.25e-07"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Json(number).ToString(), text);
        EXPECT_EQ(Json::Parse(text).Number(), number);
    }
    // As a double, 0.1f is about 0.10000000149. The short text shows that a float is written by
    // its own precision and not by that of a double.
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
    // JSON has no notation for infinity, so writing it must fail and not produce a text that
    // cannot be read back.
    EXPECT_THROW(Json(std::numeric_limits<double>::infinity()).ToString(), DataException);
}

TEST(Json, KeepsMemberOrderInBothLayoutsAndRefusesAbsurdDepth) {
    const std::string compact = R"({"z":[1,{"b":null}],"a":"é\n","e":[]})";
    // The keys z, a and e are not in alphabetical order, so a container that sorts its members
    // would fail here.
    EXPECT_EQ(Json::Parse(compact).ToString(), compact);
    EXPECT_EQ(Json::Parse(compact).ToString(Json::Layout::Indented),
              "{\n  \"z\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"a\": \"é\\n\",\n  \"e\": []\n}");
    // The brackets are balanced and the text is valid JSON, which leaves the depth as the reason
    // for refusing it.
    EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), DataException);
}

// Runs the same changes on objects of several sizes, because finding a member by its key must
// agree with the order of the members however many there are.
TEST(Json, KeepsMembersInTheirOrderThroughChangesCopiesAndRemovalsAtEverySize) {
    for (const int size : {3, 8, 9, 40}) {
        SCOPED_TRACE(fmt::format("{} members", size));
        const auto key = [](int i) { return fmt::format("k{}", i); };
        Json object = Json::Object();
        std::vector<std::string> order;
        for (int i = 0; i < size; ++i) {
            object.Set(key(i), i);
            order.push_back(key(i));
        }
        // Setting a key that exists replaces its value and leaves its place, so the expected order
        // is not touched. The second key and the last one are tried.
        object.Set(key(1), "again");
        object.Set(key(size - 1), "last");
        EXPECT_EQ(object.Keys(), order);
        EXPECT_EQ(object.Find(key(1))->Text(), "again");

        // A copy from before the removal. It must not follow the changes made to the object below,
        // or the comparison for inequality would fail.
        const Json before = object;
        EXPECT_TRUE(object.Remove(key(0)));
        // The second removal finds nothing and says so by its result, without throwing.
        EXPECT_FALSE(object.Remove(key(0)));
        object.Set(key(0), "back");
        // A key that is removed and set again goes to the end. With three members, k0, k1, k2
        // becomes k1, k2, k0, which is a rotation by one.
        std::ranges::rotate(order, order.begin() + 1);
        EXPECT_EQ(object.Keys(), order);
        EXPECT_NE(object, before);

        // An object built in one go with the same members is equal, and every copy finds what its keys name.
        Json direct = Json::Object();
        for (const std::string& name : order) {
            direct.Set(name, *object.Find(name));
        }
        EXPECT_EQ(direct, object);
        // Starts with other contents, so that the assignment has to replace both the members and
        // whatever is used to find them.
        Json copy = before;
        copy = object;
        const Json moved = std::move(direct);
        for (const Json* found : {&std::as_const(object), &std::as_const(copy), &moved}) {
            EXPECT_EQ(found->Keys(), order);
            for (std::size_t i = 0; i < order.size(); ++i) {
                // Compares addresses: the result must be the element inside this very object. A
                // copy that still searched in its source would find equal values and fail here.
                EXPECT_EQ(found->Find(order[i]), &found->Items()[i]) << order[i];
            }
            // The bare k is the beginning of each key but none itself, and the numbering stops one
            // short of the other key, so neither may be found.
            EXPECT_EQ(found->Find("k"), nullptr);
            EXPECT_EQ(found->Find(key(size)), nullptr);
        }
        // Equality after a round trip covers the order and the replaced values, which by now are a
        // mix of texts and numbers.
        EXPECT_EQ(Json::Parse(object.ToString()), object);
    }
}

// Compares two sizes on the same machine, since a fixed limit in seconds would depend on its
// speed.
TEST(Json, ParsesAnObjectInTimeThatGrowsWithItsSizeAlone) {
    // The text is built before the clock starts, so the measure covers parsing and the count of
    // the keys but not the formatting.
    const auto secondsToParse = [](int members) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            text += fmt::format("{}\"member{}\":{}", i > 0 ? "," : "", i, i);
        }
        text += "}";
        // The quickest of a few runs, so that a busy machine sways the figure little.
        double quickest = std::numeric_limits<double>::infinity();
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Json::Parse(text).Keys().size(), members);
            quickest =
                std::min(quickest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return quickest;
    };
    // Ten times the members costs about ten times as much; a search through them all for each would cost a hundred.
    const double small = secondsToParse(10'000);
    const double large = secondsToParse(100'000);
    // The bound of 35 lies between the factor of about 10 for steady growth and the 100 of a
    // search for each member, with room on both sides for an uneven machine.
    EXPECT_LT(large / small, 35) << small << " s for 10,000 members, " << large << " s for 100,000";
}

} // namespace
} // namespace Engine
