// Draws models and effects side by side into one PNG, each labelled with its name and its triangles:
//
//     gallery sheet.png targets shields                              named sets of meshes (see Exhibits.cpp)
//     gallery sheet.png Prefabs/Weapons/ --yaw 90                    every template whose path begins so
//     gallery sheet.png Prefabs/Particle/ --times 0.1 0.3 0.6        one picture for each moment
//     gallery sheet.png trophies --shatter --times 0.2               broken into fragments

#include <CLI/CLI.hpp>
#include <cstdio>

#include "Exhibits.h"
#include "Studio.h"
#include "content/Content.h"
#include "engine/scene/Engine.h"

int main(int argc, char** argv) {
    using namespace corvenly;
    std::string output;
    std::vector<std::string> subjects;
    StudioSettings settings;
    CLI::App app("Draws a contact sheet of models or templates");
    app.option_defaults()->always_capture_default();
    app.add_option("png", output, "The file to write")->required();
    app.add_option("subjects", subjects, "Names of sets, or beginnings of template paths")->required();
    app.add_option("--columns", settings.columns)->check(CLI::Range(1, 32));
    app.add_option("--shrink", settings.shrink, "A cell is 540 pixels divided by this")->check(CLI::Range(1, 6));
    app.add_option("--yaw", settings.yaw, "Degrees round from the front (+z)");
    app.add_option("--pitch", settings.pitch, "Degrees above level");
    app.add_option("--reach", settings.reach, "Half the width seen; 0 fits each exhibit's meshes");
    app.add_option("--times", settings.times, "Seconds after its making at which each exhibit is drawn");
    app.add_flag("--shatter", settings.shatter, "Break each exhibit first");
    CLI11_PARSE(app, argc, argv);

    try {
        Engine engine;
        RegisterContent();
        Studio studio(settings);
        for (const std::string& subject : subjects)
            for (const Template& exhibit : FindExhibits(subject)) studio.Photograph(exhibit);
        studio.SaveSheet(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        return 1;
    }
}
