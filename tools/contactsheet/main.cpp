// Lays out every control with its skin, the screens, the logo, the spinner and both sticker atlases,
// as the app's theme draws them, into one PNG contact sheet.
//   vorlix_contactsheet OUT.png [WIDTHxHEIGHT]     (the device's size, 1080x1920 unless given)
#include "ContactSheet.h"
#include "SheetBuilder.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QSize screen(1080, 1920);
    bool usable = args.size() == 2 || args.size() == 3;
    if (args.size() == 3) {
        const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args[2]);
        screen = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        usable = match.hasMatch() && !screen.isEmpty();
    }
    if (!usable) {
        std::fprintf(stderr, "usage: vorlix_contactsheet OUT.png [WIDTHxHEIGHT]\n");
        return 2;
    }

    contactsheet::SheetBuilder builder(screen);
    if (!builder.loadTheme()) return 1;
    contactsheet::ContactSheet sheet(2300);
    builder.addButtons(sheet);
    builder.addListsAndLabels(sheet);
    builder.addScreens(sheet);
    builder.addEditorParts(sheet);
    builder.addSpinner(sheet);
    builder.addPictures(sheet);
    builder.addAtlases(sheet);
    if (!sheet.render().save(args[1])) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(args[1]));
        return 1;
    }
    std::fprintf(stderr, "%s: %d problem(s) seen\n", qPrintable(args[1]), builder.problems());
    return 0;
}
