// Bakes a book of scores into WAV files: bake_sounds INSTRUMENTS.yaml BOOK.yaml OUTPUT_FOLDER

#include <iostream>

#include "score.h"

int main(int argc, char** argv) {
    using Modelling::Recipe;
    if (argc != 4) {
        std::cerr << "usage: bake_sounds INSTRUMENTS.yaml BOOK.yaml OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const Recipe orchestra = Recipe::Load(argv[1]);
        Sounds::Instruments instruments;
        // Scores keep pointers to these instruments, so the map has to be complete before the
        // first score and outlive them all.
        for (const auto& [name, layers] : orchestra.Entries()) instruments.emplace(name, Sounds::Instrument(layers));
        orchestra.RejectUnreadKeys();

        const Recipe book = Recipe::Load(argv[2]);
        for (const auto& [path, recipe] : book.Entries()) {
            const Sounds::Score score(recipe, instruments);
            // The Score constructor does the reading, so this check must follow it.
            recipe.RejectUnreadKeys();
            // A name such as "a/b" ends up in a subfolder, which WriteWav creates.
            Sounds::WriteWav(score.Perform(), std::filesystem::path(argv[3]) / (path + ".wav"));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
