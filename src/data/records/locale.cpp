/*
 * Turns a text key into the player's language by finding its row and reading the column for the
 * current language. The language comes from a replaceable function that is asked on each
 * successful lookup, so a change shows from the next call on.
 */
#include "data/records/locale.h"

#include "data/statics/data_base.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;

namespace {

struct LanguageSource {
    std::function<ESystemLanguage()> get = [] { return ESystemLanguage::English; };
};

}  // namespace

void Locale::SetLanguageSource(std::function<ESystemLanguage()> source) {
    // The source must hold something callable, as it is called without a check.
    Global<LanguageSource>().get = std::move(source);
}

const std::string& Locale::In(ESystemLanguage language) const {
    switch (language) {
        case ESystemLanguage::Arabic: return ar;
        case ESystemLanguage::English: return en;
        case ESystemLanguage::French: return fr;
        case ESystemLanguage::German: return de;
        case ESystemLanguage::Indonesian: return id_;
        case ESystemLanguage::Italian: return it;
        case ESystemLanguage::Japanese: return ja;
        case ESystemLanguage::Korean: return ko;
        case ESystemLanguage::Portuguese: return po;
        case ESystemLanguage::Russian: return ru;
        case ESystemLanguage::Spanish: return es;
        case ESystemLanguage::Thai: return th;
        case ESystemLanguage::Turkish: return tu;
        case ESystemLanguage::ChineseSimplified: return zh_simp;
        case ESystemLanguage::ChineseTraditional: return zh_trad;
        // Only an unlisted language gives the key; an empty column is returned empty, with no
        // fallback to English.
        default: return key;
    }
}

std::string ExtensionMethod::Locale(std::string_view text) {
    if (text.empty()) return {};
    // The class name is qualified because plain Locale would mean this function here.
    const auto* row = DataBase::Get<Quillane::Locale>(text);
    if (!row) {
        Log::Info(Format("<color=#FF0000>Not Found : {0}</color>", text));
        return std::string(text);
    }
    // Tables write a line break as a backslash and an n, which become a real one here.
    return Engine::Text::Replace(row->In(Global<LanguageSource>().get()), "\\n", "\n");
}

}  // namespace Quillane
