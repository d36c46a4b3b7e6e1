/*
 * Covers the lookup of interface texts in three stages: parsing key=value lines, finding a bundle
 * on disk by locale and name, and the content of the bundle that ships with the application.
 * Lookups are expected to degrade softly, returning the key itself when there is no text for it.
 * The disk test builds its own temporary folder, while the last test reads the real file from the
 * source tree.
 */
#include "ui/ResourceManager.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ResourceManagerTest, ParsesPairsCommentsAndBlanks) {
    // Twelve lines of input leave six entries: two comments, a blank line, a line without a
    // separator and one without a key are dropped, and the two lines for the same key count once.
    const auto pairs = ui::ResourceManager::parse(QByteArrayLiteral("# comment\n"
                                                                    "! also a comment\n"
                                                                    "\n"
                                                                    "  plain.key =  Some text  \r\n"
                                                                    "with.equals=a=b\n"
                                                                    "unicode=Привет, мир ✓\n"
                                                                    "no separator line\n"
                                                                    "=no key\n"
                                                                    "empty=\n"
                                                                    "twice=first\n"
                                                                    "twice=second\n"
                                                                    "lines=one\\ntwo\n"));
    // Spaces are trimmed around both key and value, and the carriage return of a Windows line end
    // goes with them.
    EXPECT_EQ(pairs.value("plain.key"), "Some text");
    // The line is split at its first equals sign, so later ones belong to the value.
    EXPECT_EQ(pairs.value("with.equals"), "a=b");
    EXPECT_EQ(pairs.value("unicode"), QString::fromUtf8("Привет, мир ✓"));
    // value() also gives an empty string for an absent key, so contains() is what tells a stored
    // empty entry from a dropped line.
    EXPECT_TRUE(pairs.contains("empty"));
    EXPECT_EQ(pairs.value("empty"), "");
    // A repeated key keeps its last value.
    EXPECT_EQ(pairs.value("twice"), "second");
    // The input holds a backslash followed by the letter n, which the parser turns into a real
    // line break.
    EXPECT_EQ(pairs.value("lines"), "one\ntwo");
    EXPECT_EQ(pairs.size(), 6);
}

TEST(ResourceManagerTest, ReadsTheBundleOfTheLocaleAndReturnsTheKeyWhenMissing) {
    QTemporaryDir dir;
    // The file lies at locale/bundle.properties below the manager's folder. No locale is set
    // before the first lookups, so en_US is the one in force by default.
    QDir(dir.path()).mkpath("en_US");
    QFile file(dir.filePath("en_US/default.properties"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("button.ok=OK\n");
    // Closing flushes the text to disk before the manager reads it.
    file.close();

    ui::ResourceManager texts(dir.path());
    support::LogCapture log;
    EXPECT_EQ(texts.getString("default", "button.ok"), "OK");
    EXPECT_FALSE(log.contains("button.ok"));
    // A missing key is returned as its own text and also logged, so a gap shows up without
    // breaking the caller.
    EXPECT_EQ(texts.getString("default", "button.missing"), "button.missing");
    EXPECT_TRUE(log.contains("button.missing"));
    // A bundle without a file falls back in the same way as a missing key.
    EXPECT_EQ(texts.getString("other", "button.ok"), "button.ok");
    EXPECT_FALSE(texts.hasBundle("other"));

    texts.setLocale("de_DE");
    // The key was found under en_US a moment ago. After the switch that text must no longer be
    // served, and there is no fallback from the new locale to the old one.
    EXPECT_EQ(texts.getString("default", "button.ok"), "button.ok");
}

TEST(ResourceManagerTest, ShippedBundleHoldsEveryKeyTheAppUses) {
    QFile file(QStringLiteral(VORLIX_SOURCE_ASSETS "/locale/en_US/default.properties"));
    // Stops the test if the file cannot be opened, since the loop would otherwise report a failure
    // for every key.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto pairs = ui::ResourceManager::parse(file.readAll());
    for (const char* key : {"vorlix.itsEasy",
                            "button.chooseImage",
                            "button.takePhoto",
                            "button.save",
                            "button.back",
                            "button.ok",
                            "button.cancel",
                            "popup.close",
                            "share.title",
                            "share.instagram",
                            "share.vk",
                            "share.facebook",
                            "share.twitter",
                            "service.imageNotSupport",
                            "service.imageLoadError",
                            "service.loadImageError",
                            "service.imageSaved",
                            "service.saveImageError",
                            "service.shared",
                            "error.network",
                            "error.unavailable"})
        EXPECT_FALSE(pairs.value(key).isEmpty()) << key;
}

} // namespace
