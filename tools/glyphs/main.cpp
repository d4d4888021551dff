// Makes the distance fields of the default font's plain letters: bake_glyphs OUTPUT.fields

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/ui/text/font.h"

// Expects exactly one argument. It returns 2 for a wrong call and 1 when an exception stops the
// work, with the reason on the error stream.
int main(int argc, char** argv) {
    using Engine::Font;
    if (argc != 2) {
        std::cerr << "usage: bake_glyphs OUTPUT.fields\n";
        return 2;
    }
    try {
        std::u32string letters;
        // Both ends of the range are included, and all letters go into a single MakeFields call.
        for (char32_t code = Font::FIRST_PLAIN_LETTER; code <= Font::LAST_PLAIN_LETTER; ++code) letters += code;
        const std::string fields = Font(Font::DEFAULT_FILE).MakeFields(letters);

        const std::filesystem::path output = argv[1];
        std::filesystem::create_directories(output.parent_path());
        std::ofstream(output, std::ios::binary).write(fields.data(), static_cast<std::streamsize>(fields.size()));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
