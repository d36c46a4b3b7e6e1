/*
 * Writes an image as PNG through libpng, a row per writeRows() call, with the output appended to
 * _bytes by onWrite(). begin() must succeed before rows are written, and finish() closes the
 * stream. A libpng error reaches onError(), which keeps the message in _error and jumps to the
 * setjmp of the method under way; that method then reports the failure as false or 0.
 */
#include "codec/internal/PngJob.h"

#include "codec/internal/Logging.h"

#include <csetjmp>

namespace codec {

namespace {

void logWarning(png_const_charp message) {
    qCDebug(lcCodec) << "PNG warning:" << message;
}

} // namespace

PngJob::PngJob(const QImage& image, PngEncoder::Compression compression)
    : EncodeJob(image, "PNG")
    , _compression(compression) {}

PngJob::~PngJob() {
    release();
}

bool PngJob::begin() {
    _rowBuffer.resize(size_t(_rows.width()) * 4);
    _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
    if (!_png) {
        _error = "out of memory";
        return false;
    }
    _info = png_create_info_struct(_png);
    if (!_info) {
        _error = "out of memory";
        return false;
    }
    // png_jmpbuf() needs _png, so the two creations above are checked for null instead.
    if (setjmp(png_jmpbuf(_png))) return false;

    png_set_write_fn(_png, this, onWrite, onFlush);
    switch (_compression) {
    case PngEncoder::Compression::Uncompressed:
        png_set_compression_level(_png, 0);
        png_set_filter(_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        break;
    case PngEncoder::Compression::Fast:
        png_set_compression_level(_png, 1);
        png_set_filter(_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        break;
    case PngEncoder::Compression::Normal:
        png_set_compression_level(_png, 6);
        // With several filters allowed, libpng picks one for each row.
        png_set_filter(_png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        break;
    case PngEncoder::Compression::Good:
        png_set_compression_level(_png, 9);
        png_set_filter(_png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        break;
    }
    png_set_IHDR(_png, _info, png_uint_32(_rows.width()), png_uint_32(_rows.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(_png, _info);
    return true;
}

int PngJob::writeRows() {
    if (setjmp(png_jmpbuf(_png))) return 0;
    png_write_row(_png, _rows.row(_y, _rowBuffer.data()));
    return 1;
}

bool PngJob::finish() {
    if (setjmp(png_jmpbuf(_png))) return false;
    png_write_end(_png, nullptr);
    return true;
}

void PngJob::release() {
    // _info is still null when its creation failed in begin().
    if (_png) png_destroy_write_struct(&_png, _info ? &_info : nullptr);
    // Cleared so that the destructor's call after an earlier release does nothing.
    _png = nullptr;
    _info = nullptr;
}

void PngJob::onWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    job->_bytes.append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Nothing waits to be flushed, but a null callback would make libpng use its own, which treats the
// io pointer as a FILE.
void PngJob::onFlush(png_structp) {}

void PngJob::onError(png_structp png, png_const_charp message) {
    static_cast<PngJob*>(png_get_error_ptr(png))->_error = message;
    png_longjmp(png, 1);
}

void PngJob::onWarning(png_structp, png_const_charp message) {
    logWarning(message);
}

} // namespace codec
