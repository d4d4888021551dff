/*
 * Saves one camera's view as a square PNG on disk. SaveScene checks its arguments in order and
 * stops at the first bad one. Capture then supplies the pixels, the bilinear scaler runs over
 * small pictures, and the encoded result is written under the final path. A failed check or write
 * is logged through Refuse.
 */
#include "foundation/developer/screen_shot_util.h"

#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "foundation/developer/texture_scale_util.h"

namespace Quillane::ScreenShotUtil {
namespace {

/// Smaller pictures are passed through the bilinear scaler, which softens their edges a little.
constexpr int SHARP_SIZE = 1024;

void Refuse(const std::string& reason) {
    Engine::Log::Error("[ScreenShotUtil.SaveScene] " + reason);
}

/// Points a camera at a texture, and back at the screen however the scope is left.
class BorrowedCamera {
public:
    BorrowedCamera(Engine::Camera& camera, int size) : _camera(camera) {
        _camera.SetTargetTexture(std::make_shared<Engine::RenderTexture>(size, size));
    }
    // This leaves the camera with no target rather than an earlier one, so it suits a camera that
    // had none. Capture ensures that by returning sooner for the others.
    ~BorrowedCamera() { _camera.SetTargetTexture(nullptr); }
    BorrowedCamera(const BorrowedCamera&) = delete;
    BorrowedCamera& operator=(const BorrowedCamera&) = delete;

private:
    Engine::Camera& _camera;
};

Engine::Bitmap Capture(Engine::Camera& camera, int size) {
    if (const auto& ownTarget = camera.TargetTexture()) {
        return ownTarget->Pixels().Crop(0, 0, size, size);
    }
    const BorrowedCamera borrowed(camera, size);
    camera.Render();
    // The pixels are read before `borrowed` is destroyed, while the camera still holds the
    // texture.
    return camera.TargetTexture()->Pixels();
}

}  // namespace

void SaveScene(std::string folder, std::string fileName, Engine::Camera* camera, int outputSize) {
    // The folder is made as part of this check, so a call refused for a later argument can still
    // leave a new folder behind.
    if (folder.empty() || !Engine::Files::CreateFolder(folder)) {
        return Refuse("폴더 경로가 정상적이지 않습니다.");
    }
    if (fileName.empty()) {
        return Refuse("파일 이름이 지정되지 않았습니다.");
    }
    if (camera == nullptr) {
        return Refuse("카메라가 지정되지 않았습니다.");
    }
    if (outputSize <= 0) {
        return Refuse("outputSize 가 정상적이지 않습니다.");
    }
    if (folder.ends_with('/')) {
        folder.pop_back();
    }
    if (fileName.find(".png") == std::string::npos) {
        fileName += ".png";
    }

    Engine::Texture picture(Capture(*camera, outputSize));
    if (outputSize < SHARP_SIZE) {
        TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize, true);
    }
    const std::string path = folder + "/" + fileName;
    const std::vector<std::uint8_t> png = picture.EncodeToPng();
    if (std::string reason; !Engine::Files::Replace(path, std::string(png.begin(), png.end()), &reason)) {
        return Refuse(Engine::Text::Format("{0}: {1}", path, reason));
    }
    Engine::Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
}

}  // namespace Quillane::ScreenShotUtil
