/*
 * Declares small class hierarchies and checks what the type registry makes of their bases. A base
 * counts as an interface because it was declared one, through REGISTER_INTERFACE or its own
 * Describe, and otherwise as a class. The tests query Type directly and then bind the same types
 * in a container, which relies on the same answers. Some hierarchies leave an interface undeclared
 * on purpose, and the resulting errors have to name the missing declaration.
 */
#include "Engine/Core/Fields.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;
using testing::ThrowsMessage;

/// Named like an interface, but a class: what the bridges to one platform share.
struct IOSBridge {
    virtual ~IOSBridge() = default;
    int calls = 0;
};

/// Interfaces whose names say nothing of it.
struct Reachable {
    virtual ~Reachable() = default;
    virtual bool IsReachable() const = 0;
};

struct Pingable : Reachable {};

template <class T>
struct Hears {
    // The template declares itself an interface here, so Hears<int> needs no REGISTER_INTERFACE
    // line of its own.
    static void Describe(Fields<Hears>& fields) { fields.Interface(); }
    virtual ~Hears() = default;
    virtual void Hear(T) = 0;
};

struct NativeBridge final : IOSBridge, Pingable, Hears<int> {
    bool IsReachable() const override { return true; }
    void Hear(int) override { ++calls; }
};

REGISTER_TYPE(IOSBridge);
REGISTER_INTERFACE(Reachable);
// The second argument is what lets NativeBridge, whose registration names just Pingable, be found
// as a Reachable too.
REGISTER_INTERFACE(Pingable, Reachable);
REGISTER_TYPE(NativeBridge, IOSBridge, Pingable, Hears<int>);

TEST(Interfaces, AreWhatIsDeclaredWhateverTheirNames) {
    const Type& bridge = TypeOf<NativeBridge>();
    EXPECT_FALSE(TypeOf<IOSBridge>().IsInterface());
    EXPECT_EQ(bridge.BaseClass(), &TypeOf<IOSBridge>());
    // An inherited interface follows the one that brings it in: Pingable, then its Reachable, then
    // Hears<int>.
    EXPECT_THAT(bridge.Interfaces(), ElementsAre(&TypeOf<Pingable>(), &TypeOf<Reachable>(), &TypeOf<Hears<int>>()));
    EXPECT_EQ(TypeOf<Pingable>().BaseClass(), nullptr);
}

TEST(Interfaces, TheContainerFindsAClassUnderItsInterfacesButNotUnderItsBaseClass) {
    TestWorld world;
    Container& container = world.GetContainer();
    container.BindSingle<NativeBridge>();
    NativeBridge& bridge = container.Resolve<NativeBridge>();

    EXPECT_EQ(&container.Resolve<Reachable>(), &bridge);
    EXPECT_EQ(&container.Resolve<Pingable>(), &bridge);
    EXPECT_EQ(&container.Resolve<Hears<int>>(), &bridge);
    EXPECT_FALSE(container.HasBinding(TypeOf<IOSBridge>()));
}

struct Chassis {
    virtual ~Chassis() = default;
};

/// An interface that is not declared, and one that is but extends it.
struct Steerable {
    virtual ~Steerable() = default;
    virtual void Steer() = 0;
};

struct Towable : Steerable {};

struct Cart final : Chassis, Steerable {
    void Steer() override {}
};

struct Trailer final : Chassis, Towable {
    void Steer() override {}
};

/// Its only base is the interface that is not declared.
struct Wheelbarrow final : Steerable {
    void Steer() override {}
};

REGISTER_TYPE(Cart, Chassis, Steerable);
// Declares Towable but not the Steerable it extends, so the gap lies one level above Trailer.
REGISTER_INTERFACE(Towable, Steerable);
REGISTER_TYPE(Trailer, Chassis, Towable);
REGISTER_TYPE(Wheelbarrow, Steerable);

TEST(Interfaces, OneThatIsNotDeclaredIsRefusedWithWhatToWrite) {
    // Builds a matcher that wants three things in one message: the type at fault, its other base
    // Chassis, and the line that would mend it.
    const auto naming = [](const char* type) {
        return ThrowsMessage<InvalidOperationException>(
            AllOf(HasSubstr(type), HasSubstr("Chassis"), HasSubstr("REGISTER_INTERFACE(Steerable)")));
    };
    EXPECT_THAT([] { TypeOf<Cart>().BaseClass(); }, naming("Cart has more than one base class"));
    EXPECT_THAT([] { TypeOf<Cart>().Interfaces(); }, naming("Cart"));
    EXPECT_THAT([] { TypeOf<Towable>().BaseClass(); },
                ThrowsMessage<InvalidOperationException>(
                    AllOf(HasSubstr("interface Engine::(anonymous namespace)::Towable extends"), HasSubstr("Steerable"),
                          HasSubstr("REGISTER_INTERFACE(Steerable)"))));
    // Towable is declared, so Chassis is the one base left and the question has an answer. Binding
    // Trailer further down still throws, as that leads on to Steerable.
    EXPECT_EQ(TypeOf<Trailer>().BaseClass(), &TypeOf<Chassis>());
    const auto alone = ThrowsMessage<InvalidOperationException>(
        AllOf(HasSubstr("Wheelbarrow"), HasSubstr("REGISTER_INTERFACE(Steerable)")));
    // With a single base there is no second one to clash with, so Steerable could pass silently
    // for the base class. An error is expected all the same.
    EXPECT_THAT([] { TypeOf<Wheelbarrow>().BaseClass(); }, alone);
    EXPECT_THAT([] { TypeOf<Wheelbarrow>().Interfaces(); }, alone);

    TestWorld world;
    EXPECT_THAT([&] { world.GetContainer().BindSingle<Cart>(); }, naming("Cart"));
    EXPECT_THAT([&] { world.GetContainer().BindSingle<Trailer>(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("REGISTER_INTERFACE(Steerable)")));
    EXPECT_THAT([&] { world.GetContainer().BindSingle<Wheelbarrow>(); }, alone);
}

/// A record of fields that a class takes in as its own, as a model does its root part.
struct Load {
    static void Describe(Fields<Load>& fields) { fields.Add("weight", &Load::weight); }
    float weight = 0;
};

struct Crate final : Chassis, Load {
    static void Describe(Fields<Crate>& fields) {
        // Comes before the class's own field, and the test below expects the names in that order:
        // weight, then label.
        fields.Includes<Load>();
        fields.Add("label", &Crate::label);
    }
    std::string label;
};

// Load is left out here; the type learns of it through Includes in Describe.
REGISTER_TYPE(Crate, Chassis);

TEST(Interfaces, AnIncludedRecordIsNeitherTheBaseClassNorAnInterfaceButLendsItsFields) {
    const Type& crate = TypeOf<Crate>();
    EXPECT_EQ(crate.BaseClass(), &TypeOf<Chassis>());
    EXPECT_THAT(crate.Interfaces(), testing::IsEmpty());
    // Is() answers yes for an included record, although neither BaseClass() nor Interfaces()
    // reports it.
    EXPECT_TRUE(crate.Is(TypeOf<Load>()));

    Crate read;
    std::vector<std::string> names;
    crate.ForEachPart(&read, [&](const Type::Members& members, void*) {
        for (const Type::Field& field : members.fields) {
            names.push_back(field.name);
        }
    });
    EXPECT_THAT(names, ElementsAre("weight", "label"));
}

} // namespace
} // namespace Engine
