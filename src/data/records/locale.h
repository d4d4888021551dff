#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/kinds/system_language.h"
#include "data/statics/data.h"
#include "engine/core/text.h"

namespace Quillane {

/// One text in every language, read by key. The game is in English only, and loads no such table.
class Locale final : public Data {
public:
    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;
    std::string ru;

    /// Tells `ExtensionMethod::Locale` how to learn the player's language, which is English until then.
    static void SetLanguageSource(std::function<ESystemLanguage()> source);

    /// The column of a language; the key for a language that has none.
    const std::string& In(ESystemLanguage language) const;

    TABLE_COLUMNS(Locale, en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru)
};

namespace ExtensionMethod {

/// The text with this key in the player's language; the key itself when there is no row.
std::string Locale(std::string_view text);

/// The same, with "{0}" and so on filled in.
template <class... Parameters>
std::string Locale(std::string_view text, const Parameters&... parameters) {
    return Engine::Text::Format(Locale(text), parameters...);
}

}  // namespace ExtensionMethod

}  // namespace Quillane
