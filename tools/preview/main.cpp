/*
 * Turns the command line into PNG files. The arguments are expanded into subjects, a Stage
 * photographs them one after another in a single headless runtime, and the shots are then saved
 * one by one, as a lone picture, or as one captioned sheet. Errors thrown on the way end in main,
 * which prints them and returns a failure status.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "engine/scene/resources.h"
#include "preview/contact_sheet.h"
#include "preview/stage.h"

// Graphics drivers keep memory until the process ends, which must not fail a sanitized build that bakes thumbnails.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

using namespace Engine;
using namespace Preview;

struct Subject {
    std::string name;
    std::string path;
};

/// A data folder that lasts for this run.
struct ScratchFolder {
    // The process id keeps runs that overlap from sharing a folder.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("tarnwick-preview-{}", getpid());

    ~ScratchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// NAME=PATH is tested first, so a path given with a name is one subject even if it ends in a
// slash.
std::vector<Subject> ListSubjects(const std::vector<std::string>& arguments) {
    std::vector<Subject> subjects;
    for (const std::string& argument : arguments) {
        if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            subjects.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else if (argument.ends_with('/')) {
            // The set sorts the paths across all four extensions, so the order of the pictures
            // does not depend on the order of the searches.
            std::set<std::string> paths;
            for (const char* extension : {".yaml", ".glb", ".svg", ".png"}) {
                const std::vector<std::string> found =
                    Resources::List(argument.substr(0, argument.size() - 1), extension);
                paths.insert(found.begin(), found.end());
            }
            if (paths.empty()) throw std::runtime_error("there is nothing to show below " + argument);
            for (const std::string& path : paths) subjects.push_back({path.substr(argument.size()), path});
        } else {
            // Only the last extension goes: "models/fox.glb" is called "fox".
            subjects.push_back({std::filesystem::path(argument).stem().string(), argument});
        }
    }
    return subjects;
}

void SaveEach(const std::vector<Shot>& shots, const std::filesystem::path& folder) {
    for (const Shot& shot : shots) {
        const std::filesystem::path file = folder / (shot.caption + ".png");
        // A caption may contain slashes when the subject comes from a folder, so its subfolders
        // are made here.
        std::filesystem::create_directories(file.parent_path());
        shot.picture.SavePng(file);
    }
}

void Run(const PreviewOptions& options) {
    // Declared before the runtime and so destroyed after it, once nothing in the runtime uses the
    // folder.
    const ScratchFolder scratch;
    Runtime runtime({.dataDir = scratch.path, .assetDirs = options.assetDirs, .seed = 1, .isHeadless = true});
    ContactSheet sheet;
    const std::vector<Subject> subjects = ListSubjects(options.subjects);
    // Several --at places are not counted here, because SizeFor gives such pictures the phone size
    // either way.
    Stage stage(runtime, options, subjects.size() > 1 || options.frames > 1 || options.views > 1);

    std::vector<Shot> shots;
    for (const Subject& subject : subjects) {
        std::ranges::move(stage.Shoot(subject.name, subject.path), std::back_inserter(shots));
    }
    if (!options.eachFolder.empty()) return SaveEach(shots, options.eachFolder);

    for (const auto& [caption, picture, stats] : shots) {
        fmt::print("{}: {} triangles ({} outlined), {} batches\n", caption, stats.triangles, stats.outlineTriangles,
                   stats.batches);
    }
    (shots.size() == 1 ? shots[0].picture : sheet.Compose(shots, options.columns)).SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = PreviewOptions::Parse(argc, argv);
        if (const int* exitStatus = std::get_if<int>(&parsed)) return *exitStatus;
        Run(std::get<PreviewOptions>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
