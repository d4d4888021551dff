#pragma once

#include <string>

namespace Engine {
class Camera;
}

namespace Quillane::ScreenShotUtil {

/// Writes the camera's view as a square PNG, making the folder if need be; a name without ".png" gets it appended.
/// A camera that draws into a texture of its own gives that texture's lower left corner, as last drawn.
void SaveScene(std::string folder, std::string fileName, Engine::Camera* camera, int outputSize);

}  // namespace Quillane::ScreenShotUtil
