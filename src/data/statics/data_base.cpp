/*
 * Turns the JSON text of a table into rows and indexes them by id and key. The first item is the
 * header, and each later object is decoded, stored, indexed and then given its ParseJson call.
 * Meanwhile a log context describes the current row after whatever is reported about it. The rows
 * list owns the records; both indexes hold plain pointers into it, and all lookups and listings
 * read the indexes.
 */
#include "data/statics/data_base.h"

#include <span>

#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;

namespace {

struct DataBaseState {
    // Parse leaves this alone; it changes only through SetInitialized.
    bool isInitialized = false;
};

/// How often one fault is written in full for one table; a damaged table could otherwise write it for every row.
constexpr int REPEATED_FAULTS = 5;
constexpr std::size_t QUOTED_VALUE = 60;

bool IsNameCharacter(char character) {
    // Only ASCII counts, so a field name followed directly by Korean text in a message still
    // stands as a word.
    return character == '_' || (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

/// Whether `text` has `word` standing on its own, not as part of a longer name.
bool HasWord(std::string_view text, std::string_view word) {
    // Searching for icon in "icon_path icon" rejects the match at 0, as an underscore follows, and
    // goes on to accept the one at 10.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsNameCharacter(text[at - 1])) && (end == text.size() || !IsNameCharacter(text[end]))) {
            return true;
        }
    }
    return false;
}

std::string Quoted(const Engine::Json& cell) {
    std::string text = cell.IsArray() || cell.IsObject() ? cell.ToString(Engine::Json::Style::Plain) : cell.AsText();
    // The limit is in bytes. If a three-byte character fills bytes 59 to 61, the cut moves back
    // from 60 to 59 and drops it whole.
    if (text.size() > QUOTED_VALUE) {
        std::size_t end = QUOTED_VALUE;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // Whole characters only.
        text = text.substr(0, end) + "...";
    }
    return "'" + text + "'";
}

/// "file: row 3 (id 7), field icon_path 'Icons/Nope'": the fields that the fault names, and those whose cells do not
/// read as their type.
std::string DescribeRow(std::string_view where, std::size_t index, const Engine::Json& cells, std::string_view fault,
                        std::vector<std::pair<std::string, bool>> (*check)(const Engine::Json&)) {
    std::string text = Format("{0}: row {1}", where, static_cast<int>(index));
    if (cells.Has("id")) {
        text += Format(" (id {0})", Quoted(cells["id"]));
    } else if (cells.Has("key")) {
        text += Format(" (key {0})", Quoted(cells["key"]));
    }
    std::vector<std::string> fields;
    // The check runs only when a line is logged, so sound rows do not pay for it.
    for (const auto& [field, isMistyped] : check(cells)) {
        if (field == "id" || field == "key") continue;
        // A cell of the wrong type is listed even if the fault does not name it; other fields
        // appear only when it does.
        if (isMistyped) {
            fields.push_back(Format("{0} {1}, which is not of its type", field, Quoted(cells[field])));
        } else if (HasWord(fault, field)) {
            fields.push_back(Format("{0} {1}", field, cells.Has(field) ? Quoted(cells[field]) : "missing"));
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? ", field " : "; ") + fields[i];
    return text;
}

}  // namespace

bool DataBase::Initialized() {
    return Global<DataBaseState>().isInitialized;
}

void DataBase::SetInitialized() {
    Global<DataBaseState>().isInitialized = true;
}

bool DataBase::Table::Parse(std::string_view name, std::string_view source, std::string_view jsonString, Decoder decode,
                            CellCheck check) {
    const std::string where = source.empty() ? Format("the table {0}", name) : std::string(source);
    const Log::RepeatLimit limit(REPEATED_FAULTS);
    std::string error;
    const auto table = Engine::Json::Parse(jsonString, &error);
    // A header alone has size 1 and counts as empty. Past this point the first item can be taken
    // without a test.
    if (!table.IsArray() || table.Size() < 2) {
        Log::Error(Format("Static - {0}이 비어있습니다.", name));
        const std::string cause = !table            ? "is not JSON: " + error
                                  : table.IsArray() ? std::string("has a header and no rows")
                                                    : std::string("is not a list of rows");
        Log::Error(Format("{0}: {1}", where, cause));
        // True for valid JSON without usable rows, so the caller can tell an empty table from text
        // that failed to parse.
        return static_cast<bool>(table);
    }

    const Engine::Json& header = table.Items().front();
    const bool hasId = header.Has("id");
    const bool hasKey = header.Has("key");
    const std::span<const Engine::Json> items = table.Items();
    for (std::size_t index = 1; index < items.size(); ++index) {
        const Engine::Json& cells = items[index];
        // A skipped item still uses up its index, so the row numbers in the log match positions in
        // the file, with the header as 0.
        if (!cells.IsObject()) continue;
        // Whatever the row's own class reports about it is followed by where the row is.
        const Log::Context context(
            [&](const Engine::LogLine& line) { return DescribeRow(where, index, cells, line.text, check); });
        // Each record has its own allocation, so the pointer stays good when the list grows.
        Data* row = rows.emplace_back(decode(cells)).get();
        // Ids of 0 or below are not indexed, nor are empty keys; such rows are still stored and
        // parsed.
        if (hasId && row->id > 0) byId[row->id] = row;
        if (hasKey && !row->key.empty()) byKey[row->key] = row;
        // Comes after indexing, so the row can already be found by its id or key while it checks
        // itself.
        row->ParseJson();
    }
    return true;
}

Data* DataBase::Table::Find(int id) const {
    // The map gives a pointer to the stored pointer, or null when the id is absent, hence the
    // second step.
    Data* const* row = byId.TryGet(id);
    return row ? *row : nullptr;
}

Data* DataBase::Table::Find(std::string_view key) const {
    Data* const* row = byKey.TryGet(std::string(key));
    return row ? *row : nullptr;
}

std::vector<int> DataBase::Table::Ids() const {
    std::vector<int> ids;
    for (const auto& [id, row] : byId) ids.push_back(id);
    return ids;
}

std::vector<std::string> DataBase::Table::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, row] : byKey) keys.push_back(key);
    return keys;
}

Rows<Data> DataBase::Table::Values(TYPE_BY by) const {
    Rows<Data> values;
    if (by == TYPE_BY::ID) {
        // Walks the index and not the rows, so a row replaced by a later one with the same id, or
        // one without an id, is left out.
        for (const auto& [id, row] : byId) values.push_back(row);
    } else if (by == TYPE_BY::KEY) {
        for (const auto& [key, row] : byKey) values.push_back(row);
    }
    return values;
}

}  // namespace Quillane
