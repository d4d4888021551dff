/*
 * Shows a fixed message in white as a toast whenever something on the Player layer enters the
 * trigger.
 */
#include "world/field/chapter_obstacle.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "ui/toast/interval_toast_message.h"

namespace Tarnwick {

ENGINE_REGISTER(ChapterObstacle)

void ChapterObstacle::OnTriggerEnter(Engine::Collider*) {
    IntervalToastMessage::Show(Engine::Text::Format("<color=#FFFFFF>{0}</color>", MSG_STR));
}

}  // namespace Tarnwick
