/*
 * Maps item types onto resource types and routes room checks, reads and additions to the matching
 * UserData accessor. Item calls convert first and then use the resource functions, so one switch
 * per question decides. No state is kept here; a type without a case ends as Unknown, false, -1 or
 * no change.
 */
#include "characters/items/item_type_extension.h"

#include "engine/core/math.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

EResourceType ItemTypeExtension::ConvertToResourceType(EItemType type) {
    switch (type) {
        case EItemType::Meat: return EResourceType::Meat;
        case EItemType::Amber: return EResourceType::Amber;
        case EItemType::Gem: return EResourceType::Gem;
        default: return EResourceType::Unknown;
    }
}

bool ItemTypeExtension::IsAbsorbable(EItemType type) {
    return ResourceTypeExtension::IsAbsorbable(ConvertToResourceType(type));
}

bool ResourceTypeExtension::IsAbsorbable(EResourceType type) {
    switch (type) {
        case EResourceType::Meat: return UserData::CheckAbsorbable(ECurrencyType::Meat);
        case EResourceType::Amber: return UserData::CheckAbsorbable(ECurrencyType::Amber);
        case EResourceType::Gem: return UserData::CheckAbsorbable(ECurrencyType::Gem);
        default: return false;
    }
}

void ResourceTypeExtension::CalResource(EResourceType type, int value) {
    // The setters take the new total, while AddExp takes the increment: 40 carried plus 5 stores
    // 45, but experience gets the bare 5. The sum saturates instead of wrapping round. Room is not
    // checked here; Absorber asks IsAbsorbable beforehand.
    const int carried = Engine::Math::SaturatingAdd(GetResource(type), value);
    switch (type) {
        case EResourceType::Meat: return UserData::SetMeatAbsorbed(carried);
        case EResourceType::Amber: return UserData::SetAmberAbsorbed(carried);
        case EResourceType::Gem: return UserData::SetGemAbsorbed(carried);
        case EResourceType::Exp: return UserData::AddExp(value);
        default: return;
    }
}

int ResourceTypeExtension::GetResource(EResourceType type) {
    switch (type) {
        case EResourceType::Meat: return UserData::MeatAbsorbed();
        case EResourceType::Amber: return UserData::AmberAbsorbed();
        case EResourceType::Gem: return UserData::GemAbsorbed();
        default: return -1;
    }
}

}  // namespace Tarnwick
