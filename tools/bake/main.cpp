/*
 * Parses the command line into one of two subcommands and runs it from inside the parse, through
 * the callback bound to that subcommand. Both fill the shared content and output paths and leave
 * their errors in one list, which decides the exit code.
 */
#include "art/ArtBaker.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace tarnwick;

int main(int argc, char** argv)
{
    CLI::App app("Bakes Tarnwick's content into the form that the game loads.");
    app.require_subcommand(1);
    std::string content;
    std::string output;
    std::vector<std::string> errors;

    const auto addCommand = [&](const char* name, const char* description, const char* outputName) {
        CLI::App* command = app.add_subcommand(name, description);
        // The two commands can share these variables because exactly one subcommand runs.
        command->add_option("CONTENT_DIR", content)->required()->check(CLI::ExistingDirectory);
        command->add_option(outputName, output)->required();
        return command;
    };

    addCommand("art", "Bake the sprites that changed", "BAKED_DIR")->callback([&] {
        errors = art::BakeArt(content, output);
    });

    art::SheetOptions sheetOptions;
    CLI::App* sheet = addCommand("sheet", "Lay sprites out on a contact sheet", "PNG_FILE");
    sheet->add_option("PREFIX", sheetOptions.prefixes, "Only sprites whose names start like this");
    sheet->add_option("--zoom", sheetOptions.zoom)->check(CLI::Range(0.05, 8.0));
    sheet->add_option("--background", sheetOptions.background, "A colour such as '#223'");
    sheet->callback([&] { errors = art::WriteContactSheet(content, output, sheetOptions); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must be caught before std::exception, its base. A request for help arrives here too, and
        // exit() prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
}
