#pragma once

#include <string>
#include <string_view>

#include "data/kinds/ingame_button_type.h"
#include "ui/side_buttons/ingame_button_context.h"

namespace Engine {
class Json;
}

namespace Tarnwick {

class IngameButtonData;

/// A side button as others see it.
class IIngameButtonInst : public Engine::Object {
public:
    /// Whether its unlock presentation has been seen to the end.
    virtual bool IsPlayedCinematic() const = 0;
    virtual int ID() const = 0;
    virtual std::string Title() const = 0;
    virtual EIngameButtonType ButtonType() const = 0;
    /// The template of its icon.
    virtual Engine::RectTransform* IconOrigin() const = 0;
    virtual Engine::Vector3 ButtonWorldPosition() const = 0;
    virtual Engine::Vector2 ButtonPivot() const = 0;
    virtual Engine::Vector3 ButtonLocalScale() const = 0;
    virtual Engine::Vector2 ButtonSizeDelta() const = 0;
    virtual bool CheckUnlocked() const = 0;
};

/// One side button: its row, its owner's context, and what is saved of it.
class IngameButtonInst final : public IIngameButtonInst {
public:
    static constexpr std::string_view JNN_IS_PLAYED_CINEMATIC = "is_pl_cm";

    /// Without a row, which is logged, it is never unlocked.
    IngameButtonInst(const IngameButtonData* rawData, IngameButtonContext context);

    bool IsPlayedCinematic() const override { return _isPlayedCinematic; }
    int ID() const override;
    std::string Title() const override;
    EIngameButtonType ButtonType() const override;
    Engine::RectTransform* IconOrigin() const override;
    Engine::Vector3 ButtonWorldPosition() const override { return _context.ButtonWorldPosition(); }
    Engine::Vector2 ButtonPivot() const override { return _context.ButtonPivot(); }
    Engine::Vector3 ButtonLocalScale() const override { return _context.ButtonLocalScale(); }
    Engine::Vector2 ButtonSizeDelta() const override { return _context.ButtonSizeDelta(); }
    bool CheckUnlocked() const override;

    void SetPlayedCinematic(bool isPlayed) { _isPlayedCinematic = isPlayed; }
    void SetActiveButton(bool isActive);

    Engine::Json Save() const;
    void Load(const Engine::Json& node);

private:
    const IngameButtonData* _rawData;
    IngameButtonContext _context;
    bool _isPlayedCinematic = false;
};

/// Hears of something that happened to a button.
using IngameButtonAction = std::function<void(IIngameButtonInst*)>;

}  // namespace Tarnwick
