#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "ui/side_buttons/ingame_button_inst.h"

namespace Tarnwick {

/// Keeps each side button hidden until its feature is unlocked and that has been presented once.
class IngameButtonManager {
public:
    using ContextDict = std::map<EIngameButtonType, IngameButtonContext>;
    using PlayList = std::vector<IIngameButtonInst*>;

    static constexpr std::string_view CANVAS_PATH = "IngameButton/IngameButtonsCanvas";
    static constexpr std::string_view FILE_NAME = "lb_btn_acs";
    static constexpr bool UseEncode = true;

    /// Once; the tables must be loaded, and each row needs a context.
    static void Init(const ContextDict& contextDict);
    static void Save();

    /// The buttons that are unlocked but not yet presented; false if there is none.
    static bool TryGetPlayList(PlayList& playList);
    /// Queues their presentations, with combat frozen. A refused call never calls back.
    static void Play(const PlayList& playList, std::function<void()> doneCallback = {});

private:
    static void Load(const ContextDict& contextDict);
    static void CreateCanvas();
    static void OnCompleteCinematic(IIngameButtonInst* iInst);
};

}  // namespace Tarnwick
