/*
 * Keeps a cost's last use and the start of its exposure window, and saves changes to the
 * preferences. The constructor reads the stored times or saves a fallback; the Update methods
 * replace them with the current time. Writes go through Store, which returns the time it saved, so
 * member and preference are set in one step.
 */
#include "shop/catalogue/shop_product_cost_inst.h"

#include "engine/core/preferences.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopProductCostInst", "#d8bfd8");

DateTime Store(const std::string& key, DateTime time) {
    Preferences::SetString(key, time.ToString());
    return time;
}

// Missing or unreadable text counts as never stored and is overwritten with the fallback.
DateTime LoadOrStore(const std::string& key, DateTime fallback) {
    const std::optional<DateTime> stored = DateTime::TryParse(Preferences::GetString(key));
    return stored ? *stored : Store(key, fallback);
}

}  // namespace

ShopProductCostInst::ShopProductCostInst(const ShopCostData& rawData) : _rawData(&rawData) {
    // A cooldown of 60 seconds gives a first use 61 seconds ago.
    _lastUsed = LoadOrStore(LastUsedKey(), WallClock::Now().AddSeconds(-(CooldownSeconds() + 1.0)));
    LOG.Log("id: {0},  lastUsed: {1},  EndOfCoolDown: {2}", Id(), _lastUsed, EndOfCooldown());

    // Other styles keep the member's initial time and store nothing here.
    if (CostExposeStyleEnum() != EShopCostExposeStyle::ExposureWithInterval) return;
    _lastStartExpose = LoadOrStore(LastExposeKey(), WallClock::Now());
    LOG.Log("id: {0},  lastStartExposed: {1},  EndOfExposed: {2}", Id(), _lastStartExpose, EndOfExpose());
}

void ShopProductCostInst::UpdateLastUse() {
    _lastUsed = Store(LastUsedKey(), WallClock::Now());
    LOG.Log("업데이트 됨. id: {0},  lastUsed: {1},  EndOfCoolDown: {2}", Id(), _lastUsed, EndOfCooldown());
}

void ShopProductCostInst::UpdateLastExpose() {
    _lastStartExpose = Store(LastExposeKey(), WallClock::Now());
    LOG.Log("업데이트 됨. id: {0},  lastStartExposed: {1},  EndOfExposed: {2}", Id(), _lastStartExpose, EndOfExpose());
}

std::string ShopProductCostInst::LastUsedKey() const {
    return Text::Format("twk_s_spci_lu_{0}", Id());
}

std::string ShopProductCostInst::LastExposeKey() const {
    return Text::Format("twk_s_spci_le_{0}", Id());
}

}  // namespace Tarnwick
