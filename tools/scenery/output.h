#pragma once

#include <filesystem>
#include <string>

#include "modelling/model.h"
#include "scenery/prop_library.h"

namespace Scenery {

/// The folder of baked assets. Files that would not change are left untouched.
class Output {
public:
    explicit Output(std::filesystem::path root) : _root(std::move(root)) {}

    /// Writes `Models/Scenery/<name>` and returns the template text of a component that draws it, with
    /// `fields` added to it.
    std::string WriteModel(const std::string& name, const Mesh& mesh, const std::string& fields,
                           Modelling::Texture texture = {}) const;
    void WriteTemplate(const std::string& path, const std::string& text) const;

private:
    std::filesystem::path _root;
};

/// Writes the prop's models and the template `Props/<name>`.
void WriteProp(const std::string& name, const Prop& prop, const Output& output);

/// `[x, y, z]`, to a hundredth.
std::string ToText(glm::vec3 vector);

}  // namespace Scenery
