/*
 * Gives other views one object to talk to for a whole gauge. Progress, bar sprite and bar colour
 * go on to the bar component, the background sprite goes to its own image, and the text goes to a
 * caption that may be absent.
 */
#include "ui/progress/legacy_progress_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/progress/legacy_progress_bar.h"

namespace Tarnwick::Legacy {

using namespace Engine;

ENGINE_REGISTER_AS(ProgressView, "LegacyProgressView")

float ProgressView::Progress() const {
    // Reads back the clamped value: after SetProgress(1.5) this returns 1.
    return _progressBar->Percent();
}

void ProgressView::SetProgress(float progress) {
    // The call is virtual, so the bar that is attached decides whether to fill an image or pad a
    // mask.
    _progressBar->SetProgress(progress);
}

std::string ProgressView::Text() const {
    return _tmpText ? _tmpText->GetText() : std::string();
}

void ProgressView::SetText(std::string_view text) {
    // Without a caption the text is dropped silently, so callers need not know which gauges have
    // one.
    if (_tmpText) _tmpText->SetText(text);
}

void ProgressView::SetTextActive(bool isActive) {
    if (_tmpText) _tmpText->GetObject().SetActive(isActive);
}

const Asset<Sprite>& ProgressView::BG() const {
    return _imgBg->GetSprite();
}

void ProgressView::SetBG(const Asset<Sprite>& sprite) {
    _imgBg->SetSprite(sprite);
}

const Asset<Sprite>& ProgressView::Bar() const {
    return _progressBar->Bar();
}

void ProgressView::SetBar(const Asset<Sprite>& sprite) {
    _progressBar->SetBar(sprite);
}

Color ProgressView::BarColor() const {
    return _progressBar->BarColor();
}

void ProgressView::SetBarColor(Color color) {
    _progressBar->SetBarColor(color);
}

}  // namespace Tarnwick::Legacy
