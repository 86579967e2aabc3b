#include "base/json/Serialization.h"
#include "framework/typecache/GlobalTypeCache.h"
#include "support/EngineTest.h"

namespace {

using namespace TessoraCore::RuntimeTypeCache;
using namespace TessoraCore::RuntimeTypeCache::Serialized;
using testing::ElementsAre;
using testing::IsEmpty;

struct Mark {};
struct Removed {};

class Lamp {
public:
    void SetLevel(int level) { _level = level; }

private:
    int Level() const { return _level; }

    int _level = 0;
    BOOST_DESCRIBE_CLASS(Lamp, (), (SetLevel), (), (Level, _level))
};

using TypeCacheTest = EngineTest;

TEST_F(TypeCacheTest, AStoredCacheAnswersWithWhatStillResolves) {
    constexpr TypeId lamp = TypeId::Of<Lamp>();
    TypeRegistry& registry = TypeRegistry::Current();
    registry.Add(TypeId::Of<Mark>());
    registry.Add<Lamp>();
    const MemberInfo field = registry.FindMember(lamp, MemberKind::Field, "_level").value();
    const MemberInfo property = registry.FindMember(lamp, MemberKind::Property, "Level").value();
    const MemberInfo oncePublic{lamp, MemberKind::Method, "Level", BindingFlags::Public | BindingFlags::Instance};
    EXPECT_EQ(field.Flags, BindingFlags::NonPublic | BindingFlags::Instance);
    EXPECT_EQ(property.Flags, BindingFlags::Public | BindingFlags::Instance);

    SerializedTypeCache cache;
    TypeStore& store = cache.TypeStore;
    const auto mark = SerializedType::Serialize(TypeId::Of<Mark>(), store);
    const std::vector types{SerializedType::Serialize(TypeId::Of<Removed>(), store),
                            SerializedType::Serialize(lamp, store)};
    cache.TypesWithAttribute = {{mark, types}};
    cache.TypesDerivedFromType = {{mark, types}};
    cache.FieldsWithAttribute = {{mark, {SerializedField::Serialize(field, store)}}};
    cache.PropertiesWithAttribute = {{mark, {SerializedProperty::Serialize(property, store)}}};
    cache.MethodsWithAttribute = {{mark, {SerializedMethod::Serialize(oncePublic, store)}}};
    EXPECT_THROW(store[3], std::out_of_range);
    EXPECT_THROW(GlobalTypeCache::Source(), InvalidOperation);

    SerializedTypeCacheAsset::Install(DeserializeJson<SerializedTypeCache>(SerializeJson(cache)));
    EXPECT_THAT(GlobalTypeCache::GetTypesWithAttribute<Mark>(), ElementsAre(lamp));
    EXPECT_THAT(GlobalTypeCache::GetTypesDerivedFrom<Mark>(), ElementsAre(std::nullopt, lamp));
    EXPECT_THAT(GlobalTypeCache::GetFieldsWithAttribute<Mark>(), ElementsAre(field));
    EXPECT_THAT(GlobalTypeCache::GetPropertiesWithAttribute<Mark>(), ElementsAre(property));
    EXPECT_THAT(GlobalTypeCache::GetMethodsWithAttribute<Mark>(), IsEmpty());
    EXPECT_THAT(GlobalTypeCache::GetTypesWithAttribute<Lamp>(), IsEmpty());
}

}  // namespace
