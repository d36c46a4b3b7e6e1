/*
 * Tests text from the bare renderer up to the label control. Expected sizes come from Qt's font
 * metrics for the same format, not from fixed numbers, so they hold for whichever default font is
 * installed. The renderer tests need no stage, and alignment is judged by drawing into an image
 * and looking for ink. The label tests use the fixture, since a label takes its format from a
 * theme and its size from validation.
 */
#include "UiFixture.h"

#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/TextRenderer.h"
#include "ui/Theme.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using uitest::UiFixture;

const QString sentence = QStringLiteral("Pick a photo, add stickers and share the fun with your friends");

TEST(TextRendererTest, MeasuresOneLineWithoutWrap) {
    ui::TextRenderer text(QStringLiteral("Hello"), ui::TextFormat({}, 30));
    const QFontMetricsF metrics(text.textFormat().toFont());
    EXPECT_NEAR(text.width(), metrics.horizontalAdvance(QStringLiteral("Hello")), 1.5);
    EXPECT_NEAR(text.height(), metrics.height(), 1.5);
    EXPECT_EQ(text.numLines(), 1);
    EXPECT_GT(text.baseline(), 0);
    EXPECT_LT(text.baseline(), text.height());
}

TEST(TextRendererTest, WrapsWithinTheMaximumWidth) {
    ui::TextRenderer text(sentence, ui::TextFormat({}, 24));
    // Taken before wrapping is switched on. The last check uses it to confirm that the sentence
    // really is wider than the limit.
    const double oneLine = text.width();
    text.setWordWrap(true);
    text.setMaxWidth(200);
    EXPECT_LE(text.width(), 200);
    EXPECT_GT(text.numLines(), 2);
    EXPECT_GT(text.height(), 2 * QFontMetricsF(text.textFormat().toFont()).height() - 1);
    // Without word wrap the limit does not break lines.
    text.setWordWrap(false);
    // The maximum width of 200 is still set here; switching word wrap off is enough to return to a
    // single line.
    EXPECT_EQ(text.numLines(), 1);
    EXPECT_GT(oneLine, 200);
}

TEST(TextRendererTest, LineBreaksInTheTextStartNewLines) {
    ui::TextRenderer text(QStringLiteral("one\ntwo\nthree"), ui::TextFormat({}, 20));
    EXPECT_EQ(text.numLines(), 3);
}

TEST(TextRendererTest, EmptyTextHasNoSize) {
    ui::TextRenderer text;
    EXPECT_EQ(text.width(), 0);
    EXPECT_EQ(text.height(), 0);
}

TEST(TextRendererTest, AlignsLinesWithinAnExplicitWidth) {
    // Where the ink lies in a 400-wide box, per alignment.
    auto inkSpan = [](ui::HorizontalAlign align) {
        ui::TextRenderer text(QStringLiteral("Mid"), ui::TextFormat({}, 40, Qt::black, true, align));
        text.setWidth(400);
        // The cast cuts off a fraction of the height, so one more row is added: a height of 47.6
        // gives 48 rows.
        QImage image(400, int(text.height()) + 1, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content, and leftover pixels would be mistaken for ink.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        text.render(painter, 1);
        painter.end();
        // Starting values that any ink pixel will replace. If nothing is drawn the result stays
        // (400, -1), which the assertion on r1 below detects.
        int left = image.width(), right = -1;
        // Scans the whole image for the outermost columns with ink; pixels up to about half
        // opacity, such as the soft edges of letters, are left out.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair(left, right);
    };
    const auto [l1, r1] = inkSpan(ui::HorizontalAlign::Left);
    const auto [l2, r2] = inkSpan(ui::HorizontalAlign::Center);
    const auto [l3, r3] = inkSpan(ui::HorizontalAlign::Right);
    ASSERT_GE(r1, 0) << "nothing drawn";
    EXPECT_LT(l1, 10);
    // The midpoint of the ink must lie near 200, half of the box's width.
    EXPECT_NEAR((l2 + r2) / 2.0, 200, 6);
    EXPECT_GT(r3, 390);
}

TEST(FontsTest, DefaultFamilyIsAvailable) {
    const QString family = ui::Fonts::defaultFamily();
    EXPECT_FALSE(family.isEmpty());
    // An empty family in a format is the default one.
    EXPECT_EQ(ui::TextFormat({}, 10).toFont().family(), family);
    // Pixel sizes are whole numbers in QFont, so 17.4 becomes 17.
    EXPECT_EQ(ui::TextFormat({}, 17.4).toFont().pixelSize(), 17);
}

TEST(FontsTest, RegistersTheFontFilesOfAFolder) {
    // A folder that does not exist gives an empty list, not an error. This is checked before the
    // possible skip below, so it runs on machines without the font too.
    EXPECT_TRUE(ui::Fonts::loadFolder(QStringLiteral("/nonexistent/fonts")).isEmpty());
    const QString shipped = QStringLiteral("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    if (!QFile::exists(shipped)) GTEST_SKIP() << "no font file to register";
    QTemporaryDir dir;
    QFile::copy(shipped, dir.filePath("Comfortaa-Bold.ttf"));
    // A file with a font's extension but no font data must be passed over without spoiling the
    // result for its neighbour.
    QFile broken(dir.filePath("broken.ttf"));
    broken.open(QIODevice::WriteOnly);
    broken.write("not a font");
    broken.close();
    // The result names font families, not files: Comfortaa-Bold.ttf is reported as Comfortaa.
    EXPECT_EQ(ui::Fonts::loadFolder(dir.path()), QStringList{QStringLiteral("Comfortaa")});
}

class LabelTest : public UiFixture {};

TEST_F(LabelTest, MeasuresItsTextAndTakesTheThemeFormat) {
    ui::Theme theme{window};
    // Registered before the label is added, and the label is given no format itself, so the size
    // of 32 read below can only come from this initializer.
    theme.setInitializerForClass<ui::Label>([](ui::Label& l) { l.setTextFormat(ui::TextFormat({}, 32)); });
    auto label = std::make_unique<ui::Label>(QStringLiteral("Share"));
    ui::Label* raw = add(std::move(label));
    EXPECT_EQ(raw->textFormat().size(), 32);
    // Measured for the single word; its height serves further down as the height of one line.
    const QSizeF text = raw->textRenderer()->measureText();
    EXPECT_GT(text.width(), 0);
    EXPECT_DOUBLE_EQ(raw->width(), text.width());
    EXPECT_DOUBLE_EQ(raw->height(), text.height());

    raw->setText(sentence);
    raw->setWordWrap(true);
    raw->setMaxWidth(250);
    // Text, wrap and limit are applied together here, before the size is read.
    raw->validate();
    EXPECT_LE(raw->width(), 250);
    // More than twice the one-line height means that the sentence has wrapped onto at least three
    // lines.
    EXPECT_GT(raw->height(), 2 * text.height());
}

TEST_F(LabelTest, ExplicitWidthIsTheBoxTheTextAlignsIn) {
    auto label = std::make_unique<ui::Label>(QStringLiteral("Hi"));
    label->setTextFormat(ui::TextFormat({}, 20, Qt::black, false, ui::HorizontalAlign::Center));
    label->setWidth(300);
    ui::Label* raw = add(std::move(label));
    EXPECT_DOUBLE_EQ(raw->width(), 300);
    EXPECT_DOUBLE_EQ(raw->textRenderer()->width(), 300);
    // The width widens the box and must not stretch the text, so the scale stays at 1.
    EXPECT_DOUBLE_EQ(raw->scaleX(), 1);
}

} // namespace
