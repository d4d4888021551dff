/*
 * Passes each setter straight to one widget: progress, sprite and colour to the bar, the backdrop
 * sprite to its image, and the caption to a label that may be absent, in which case the text is
 * dropped.
 */
#include "ui/progress/progress_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/progress/progress_bar.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ProgressView)

void ProgressView::SetProgress(float progress) {
    _progressBar->SetProgress(progress);
}

void ProgressView::SetText(std::string_view text) {
    if (TMP_Text) TMP_Text->SetText(text);
}

void ProgressView::SetBGSprite(const Asset<Sprite>& sprite) {
    IMG_Bg->SetSprite(sprite);
}

void ProgressView::SetBarSprite(const Asset<Sprite>& sprite) {
    _progressBar->SetSprite(sprite);
}

void ProgressView::SetBarColor(Color color) {
    _progressBar->SetColor(color);
}

}  // namespace Tarnwick
