// libFuzzer target: the photo loader's decode as the app runs it (format by content, size and memory
// limits, reduction for a fit box, EXIF orientation, the checks on broken data), with a phone box and with
// none. A delivered picture must keep the promises that the loader makes.
#include "runtime/internal/PictureDecoder.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdint>

using runtime::DecodedPicture;

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition) {
    if (!condition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture_decoder";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QSizeF box : {QSizeF(360, 640), QSizeF()}) {
        const DecodedPicture picture = runtime::PictureDecoder::decodeBytes(bytes, box, {});
        if (picture.outcome != DecodedPicture::Outcome::Decoded) {
            check(picture.image.isNull());
            continue;
        }
        const QImage& image = picture.image;
        check(!image.isNull());
        check(image.format() == QImage::Format_ARGB32_Premultiplied);
        check(image.width() <= DecodedPicture::maxSide && image.height() <= DecodedPicture::maxSide);
        check(picture.size.width() >= image.width() && picture.size.height() >= image.height());
        check(qint64(picture.size.width()) * picture.size.height() <= DecodedPicture::maxPixels);
    }
    return 0;
}
