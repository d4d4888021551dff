#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "world/treasure/temp_box_data.h"

namespace Tarnwick {

class TreasureBoxPopupView;

/// What happens between a box's opening and its closing: the popup, the video and the rewards.
///
/// The popup holds its box's timer and switches off damage and the joystick. Every way out of it gives them back.
class TreasureBoxPayout : public Engine::Object {
public:
    /// Told when a box has begun to pay.
    using PayingCallback = std::function<void(int boxId)>;

    /// Hides the view. `onShowPopupAction` switches the joystick.
    void Init(TreasureBoxPopupView* view, std::function<void(bool)> onShowPopupAction, PayingCallback onPaying);

    /// False from one box's popup until that box is gone, and during a presentation.
    bool CanOpen() const;
    /// Pays an opened box out and closes it: a hidden one at once, any other through the popup.
    void ShowPopupView(const TempBoxData& record);
    /// To be called whenever a box leaves the field.
    void OnBoxRemoved(const TempBoxData& record);

private:
    bool TryShowPopup(const TempBoxData& record);
    void SpendBoxReward(bool isExReward, const TempBoxData& record);
    /// Grants a reward group from where the box stands, and closes the box.
    void Finish(const TempBoxData& record, std::optional<int> rewardGroup);
    bool OwnsPopup(const TempBoxData& record) const { return _isShowPopup && record.Box == _popupBox; }
    void SetJoystick(bool isEnabled);
    void ResumeBattle();

    Engine::Ref<TreasureBoxPopupView> _view;
    std::function<void(bool)> _onShowPopupAction;
    PayingCallback _onPaying;
    Engine::Ref<TreasureBoxObject> _popupBox;
    bool _isShowPopup = false;
    bool _isBattlePaused = false;
    bool _isJoystickOff = false;
};

}  // namespace Tarnwick
