// vorlix_assetgen: renders the sticker atlases, icons, logo and launch image, and copies the font.

#include "AssetGenerator.h"

#include <QCommandLineParser>
#include <QGuiApplication>

// Reads five folder and file options, all required, and runs the generator with them. The exit
// code is 0 on success, 1 when the run fails and 2 when an option is missing.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Generates the app's pictures into an assets folder.");
    parser.addHelpOption();
    const QCommandLineOption emoji("emoji", "Fluent Emoji Flat iconify JSON.", "file");
    const QCommandLineOption symbols("symbols", "Material Symbols SVG folder.", "dir");
    const QCommandLineOption fonts("fonts", "Folder of the Comfortaa TTF files.", "dir");
    const QCommandLineOption licence("font-licence", "The fonts' licence text.", "file");
    const QCommandLineOption out("out", "Output assets folder.", "dir");
    parser.addOptions({emoji, symbols, fonts, licence, out});
    // Prints the help or an error for an unknown option and ends the program itself, so the code
    // below sees only a command line that parsed.
    parser.process(app);
    // This list repeats the one given to addOptions(); a new required option has to go into both.
    for (const auto& option : {emoji, symbols, fonts, licence, out}) {
        if (!parser.isSet(option)) {
            qCCritical(lcAssetgen) << "missing --" + option.names().first();
            return 2;
        }
    }

    // The values are passed by position, so their order matters: all five are strings and a swap
    // would compile.
    assetgen::AssetGenerator generator({parser.value(emoji), parser.value(symbols), parser.value(fonts),
                                        parser.value(licence), parser.value(out)});
    return generator.run() ? 0 : 1;
}
