#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Quillane {

/// Which type of widget a field prefix such as "BTN" stands for.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    ENGINE_FIELDS(TokenData, Key, ClassName, Namespace)
};

/// The naming rules by which a view's `_Base` class is written.
class UIGeneratorSettings {
public:
    /// Loaded on first use. When that fails it is logged, there is none, and the next call tries again.
    static const UIGeneratorSettings* Instance();

    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    /// The prefixes that get no field.
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

private:
    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;

public:
    ENGINE_FIELDS(UIGeneratorSettings, _tokenDataList, _ignoreTokenList)
};

}  // namespace Quillane
