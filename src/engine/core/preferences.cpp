/*
 * Holds the preferences as one JSON object in memory and mirrors each change to a file. The public
 * functions reach a single `Store` through `Global`; its constructor loads the file, and `Set`,
 * `Remove` and `Clear` end in `Save`, which hands the complete text to `Files::ReplaceLater`. The
 * report of that write sets a shared flag, and while it is true the next `Set` or `Remove`, or
 * `SaveUnsaved`, writes again.
 */
#include "engine/core/preferences.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

class Store {
public:
    Store() {
        if (!Files::Exists(_file)) {
            return;
        }
        // This first reason serves a text that parses well but holds something else, such as a
        // list.
        std::string reason = "it is not a JSON object";
        const std::optional<std::string> text = Files::Read(_file, &reason, Files::MAX_RECORD_BYTES);
        if (Json stored = text ? Json::Parse(*text, &reason) : Json(); stored.IsObject()) {
            _values = std::move(stored);
        } else {
            Log::Warning(Text::Format("{0} is damaged, so the preferences start empty: {1}", _file.string(), reason));
        }
    }

    void SaveUnsaved() {
        if (*_isUnsaved) {
            Files::Replace(_file, Content());
        }
    }

    const Json& Get(std::string_view key) const { return _values[key]; }

    void Set(std::string_view key, Json value) {
        // Setting an equal value costs no write, unless the last write failed: then even an
        // unchanged value is a reason to try again.
        if (_values[key] != value || *_isUnsaved) {
            _values.Set(key, std::move(value));
            Save();
        }
    }

    void Remove(std::string_view key) {
        if (_values.Remove(key) || *_isUnsaved) {
            Save();
        }
    }

    void Clear() {
        _values = Json::Object();
        Save();
    }

private:
    std::string Content() const { return _values.ToString(Json::Style::Indented) + '\n'; }

    void Save() {
        Files::ReplaceLater(_file, Content(), [file = _file, isUnsaved = _isUnsaved](const auto& failure) {
            *isUnsaved = failure.has_value();
            if (failure) {
                Log::Error(Text::Format("Cannot write {0}: {1}", file.string(), *failure));
            }
        });
    }

    std::filesystem::path _file = Application::Options().dataDir / "preferences.json";
    // Initialised before the constructor body runs, so a missing or damaged file leaves an empty
    // object that takes keys at once.
    Json _values = Json::Object();
    /// Shared with the reports of the writes, which may come after the store has gone.
    std::shared_ptr<bool> _isUnsaved = std::make_shared<bool>(false);
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return static_cast<bool>(Global<Store>().Get(key));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Global<Store>().Get(key);
    // The kind is checked first, so a stored text "5" gives the fallback and not 5.
    return value.GetKind() == Json::Kind::Number ? value.AsInt(fallback) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Global<Store>().Set(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Global<Store>().Get(key);
    return value.GetKind() == Json::Kind::String ? value.AsText() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Global<Store>().Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Global<Store>().Remove(key);
}

void Preferences::DeleteAll() {
    Global<Store>().Clear();
}

void Preferences::SaveUnsaved() {
    // A runtime that never read them has nothing to save.
    if (Store* store = Globals::Find<Store>()) store->SaveUnsaved();
}

}  // namespace Engine
