/*
 * Declares the command line with CLI11 and fills a PreviewOptions from it. Most options write
 * straight into their field, whose initial value remains when the option is absent. Size and
 * background pass through a callback, and the places are kept as text until parsing has succeeded.
 */
#include "preview/preview_options.h"

#include <CLI/CLI.hpp>

#include "engine/platform/launch_options.h"
#include "engine/scene/content_reader.h"

namespace Preview {

using namespace Engine;

std::variant<PreviewOptions, int> PreviewOptions::Parse(int argc, char** argv) {
    PreviewOptions options;
    const auto setSize = [&](const std::string& text) {
        options.size = ParsePixelSize(text);
        if (!options.size) throw CLI::ValidationError("--size", "expected WxH");
    };
    const auto setBackground = [&](const std::string& text) {
        // The quotes are needed because a bare # would start a YAML comment and leave no value.
        options.background = ReadContent<Color>(ContentNode::Parse('"' + text + '"', "--background"));
    };
    std::vector<std::string> places;

    CLI::App app("Draws models, templates, scenes and pictures into a PNG file.");
    app.add_option("subjects", options.subjects,
                   "Resource paths, folders (ending in /) or .glb files; NAME=PATH names one")
        ->required();
    app.add_option("-o,--output", options.output, "The picture, or the captioned sheet when there are several");
    app.add_option("--each", options.eachFolder, "Write FOLDER/NAME.png for each subject instead");
    // An option bound to a vector would otherwise take every argument that follows, and swallow
    // the subjects in "--assets DIR fox.glb". The same holds for --at.
    app.add_option("--assets", options.assetDirs, "Searched before the shipped assets")->allow_extra_args(false);
    app.add_option_function<std::string>("--size", setSize, "WxH of each picture");
    app.add_option("--columns", options.columns, "Pictures in each row of a sheet");
    app.add_option_function<std::string>("--background", setBackground, "#rrggbb");
    app.add_flag_callback("--transparent", [&] { options.background = Color::Clear(); }, "No background");
    app.add_option("--yaw", options.yaw, "The camera's heading (45)");
    app.add_option("--pitch", options.pitch, "How far the camera looks down (50)");
    app.add_option("--fov", options.fieldOfView, "The vertical field of view (32)");
    app.add_option("--at", places, "X,Y,Z to look at, instead of framing the subject; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--distance", options.distance, "From that point (55), instead of framing the subject");
    // Zoom scales the slope that the framing divides by, so zero must be refused.
    app.add_option("--zoom", options.zoom, "Above 1, frames closer than the whole subject")->check(CLI::PositiveNumber);
    app.add_flag("--own-camera", options.usesOwnCamera, "Look through the subject's own camera");
    app.add_option("--turn", options.turn, "The subject's yaw (180 for a posed model, so that it shows its face)");
    app.add_option("--views", options.views, "Pictures from all around the subject")->check(CLI::PositiveNumber);
    app.add_option("--material", options.material, "Replaces the material of every mesh renderer");
    // The exclamation mark makes this a negated flag: giving it stores false.
    app.add_flag("!--no-outline", options.isOutlined, "Draw a bare model without its outline");
    app.add_option("--clip", options.clip, "The model's clip to pose it with");
    app.add_option("--frames", options.frames, "Pictures across the clip, or else across --time")
        ->check(CLI::PositiveNumber);
    app.add_option("--time", options.time, "Seconds into the clip, or else to run before the picture");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, for which exit prints the text and returns 0. Its various
        // error codes are all replaced by one status.
        return app.exit(error) == 0 ? 0 : LaunchOptions::BAD_OPTION_STATUS;
    }
    for (const std::string& place : places) {
        // Brackets turn "1,0,2" into the YAML list [1,0,2], which reads as a vector.
        options.places.push_back(ReadContent<Vector3>(ContentNode::Parse("[" + place + "]", "--at")));
    }
    // A non-empty list of places is what switches the stage from framing to a fixed distance. A
    // distance alone therefore needs a place, and gets the origin.
    if (options.distance && options.places.empty()) options.places.push_back(Math::ZERO);
    return options;
}

}  // namespace Preview
