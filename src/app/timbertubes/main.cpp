#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Timber Tubes: pour the coloured liquid until every tube holds one colour"};
    std::string dataDir;
    bool headless = false;
    app.add_option("--data-dir", dataDir, "Folder for saves (default $XDG_DATA_HOME/timbertubes)");
    app.add_flag("--headless", headless, "Run without a window, drawing offscreen");
    CLI11_PARSE(app, argc, argv);
    std::cout << "Timber Tubes\n";
    return 0;
}
