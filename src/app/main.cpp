#include <random>

#include <CLI/CLI.hpp>

#include "app/options.h"

int main(int argc, char** argv) {
    CLI::App parser("Run a car-service garage with one finger.", "garage");
    App::Settings settings{.seed = std::random_device()()};
    AddCommonOptions(parser, settings);
    CLI11_PARSE(parser, argc, argv);

    App app(settings);
    app.Start();
    app.Quit();
}
