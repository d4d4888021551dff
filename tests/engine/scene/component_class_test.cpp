#include "engine/scene/register.h"
#include "support/engine_fixture.h"

namespace Testing {

using namespace Engine;

/// A line of classes as components come: listed ones, one left unlisted between them, a final one at the foot and an
/// interface beside.
class Shelter : public Component {
    ENGINE_COMPONENT(Shelter, Component)
};
class Nest : public Shelter {
    ENGINE_COMPONENT(Nest, Shelter)
};
class PlainNest : public Nest {};
class LastNest final : public PlainNest {
    ENGINE_COMPONENT(LastNest, PlainNest)
};
class Warmed {
public:
    virtual ~Warmed() = default;
};
class WarmNest : public Nest, public Warmed {
    ENGINE_COMPONENT(WarmNest, Nest)
};
/// Names a listed class above its nearest one, which a search for `Shelter` would pass over: it cannot be registered.
class Burrow : public Shelter {
    ENGINE_COMPONENT(Burrow, Component)
};

static_assert(Detail::NamesNearestListedBase<Nest> && Detail::NamesNearestListedBase<LastNest> &&
              Detail::NamesNearestListedBase<WarmNest>);
static_assert(!Detail::NamesNearestListedBase<Burrow>);

ENGINE_REGISTER(Shelter)
ENGINE_REGISTER(Nest)
ENGINE_REGISTER(LastNest)
ENGINE_REGISTER(WarmNest)

namespace {

using ComponentClassTest = EngineFixture;

template <class T>
bool IsFound(const SceneObject& object, const Component* component) {
    const std::vector<T*> found = object.GetComponents<T>();
    return std::ranges::find(found, dynamic_cast<const T*>(component)) != found.end();
}

// A search for a class finds what the language's own test finds, whichever way the class is told.
TEST_F(ComponentClassTest, ASearchForAClassFindsEveryComponentOfItAndNoOther) {
    SceneObject& object = Spawn("{name: a}");
    const Component* components[] = {object.AddComponent<Shelter>(), object.AddComponent<Nest>(),
                                     object.AddComponent<PlainNest>(), object.AddComponent<LastNest>(),
                                     object.AddComponent<WarmNest>()};
    for (const Component* component : components) {
        const std::string name(component->GetType().name);
        EXPECT_EQ(IsFound<Shelter>(object, component), dynamic_cast<const Shelter*>(component) != nullptr) << name;
        EXPECT_EQ(IsFound<Nest>(object, component), dynamic_cast<const Nest*>(component) != nullptr) << name;
        EXPECT_EQ(IsFound<PlainNest>(object, component), dynamic_cast<const PlainNest*>(component) != nullptr) << name;
        EXPECT_EQ(IsFound<LastNest>(object, component), dynamic_cast<const LastNest*>(component) != nullptr) << name;
        EXPECT_EQ(IsFound<Warmed>(object, component), dynamic_cast<const Warmed*>(component) != nullptr) << name;
    }
    EXPECT_EQ(object.GetComponents<Shelter>().size(), 5u);
    EXPECT_EQ(object.GetComponents<Nest>().size(), 4u);
}

}  // namespace
}  // namespace Testing
