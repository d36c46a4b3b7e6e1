/*
 * Compresses an image to JPEG with libjpeg, a band of rows per call, and gathers the output in
 * _bytes. begin() sets up the compressor and starts the stream, writeRows() feeds the band that
 * starts at _y, finish() writes what is left and release() frees the compressor. libjpeg fills
 * _outBuffer and calls the static functions when it is full or the stream ends; they find their
 * job through client_data. A fatal error jumps back into the method under way, so each of these
 * methods calls setjmp before the libjpeg calls that may fail.
 */
#include "codec/internal/JpegJob.h"

#include "codec/internal/Logging.h"

#include <algorithm>

namespace codec {

namespace {

constexpr size_t OutBufferSize = 64 * 1024;

void logWarning(const char* message) {
    qCDebug(lcCodec) << "JPEG warning:" << message;
}

// The libjpeg layout of a format whose lines libjpeg reads as they are, or JCS_UNKNOWN. Alpha is skipped,
// so a transparent pixel keeps its stored colour.
J_COLOR_SPACE directSpace(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: // 0xAARRGGBB words
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        return JCS_EXT_RGBX;
    case QImage::Format_RGB888:
        return JCS_RGB;
    case QImage::Format_BGR888:
        return JCS_EXT_BGR;
    default:
        return JCS_UNKNOWN;
    }
}

} // namespace

JpegJob::JpegJob(const QImage& image, int quality)
    : EncodeJob(image, "JPEG")
    , _quality(std::clamp(quality, 1, 100))
    , _directSpace(directSpace(_rows.image().format())) {}

JpegJob::~JpegJob() {
    release();
}

bool JpegJob::begin() {
    _outBuffer.resize(OutBufferSize);

    _cinfo.err = jpeg_std_error(&_errorManager);
    _errorManager.error_exit = onErrorExit;
    _errorManager.output_message = onOutputMessage;
    _cinfo.client_data = this;
    // Set before the create call, so that release() also cleans up after an error inside it.
    _created = true;
    if (setjmp(_jump)) return false;

    jpeg_create_compress(&_cinfo);
    // jpeg_create_compress() clears the struct except for err and client_data, so the destination
    // can be set only now.
    _destination.init_destination = onInitDestination;
    _destination.empty_output_buffer = onEmptyOutputBuffer;
    _destination.term_destination = onTermDestination;
    _cinfo.dest = &_destination;

    _cinfo.image_width = JDIMENSION(_rows.width());
    _cinfo.image_height = JDIMENSION(_rows.height());
    _cinfo.in_color_space = _directSpace == JCS_UNKNOWN ? JCS_EXT_RGBX : _directSpace;
    _cinfo.input_components =
        _cinfo.in_color_space == JCS_RGB || _cinfo.in_color_space == JCS_EXT_BGR ? 3 : 4;
    // The defaults depend on in_color_space and overwrite the settings made below, so this call
    // has to stay between the two.
    jpeg_set_defaults(&_cinfo); // Y Cb Cr, the standard's example tables, baseline Huffman coding
    jpeg_set_quality(&_cinfo, _quality, TRUE);
    _cinfo.dct_method = JDCT_ISLOW;
    _cinfo.optimize_coding = FALSE;
    // Chroma at full resolution makes an MCU 8 by 8 pixels, which is why a band of 8 rows fills
    // one MCU row.
    for (int i = 0; i < _cinfo.num_components; ++i) {
        _cinfo.comp_info[i].h_samp_factor = 1;
        _cinfo.comp_info[i].v_samp_factor = 1;
    }
    _cinfo.write_JFIF_header = TRUE;
    _cinfo.JFIF_major_version = 1;
    _cinfo.JFIF_minor_version = 1;
    _cinfo.density_unit = 0;
    _cinfo.X_density = 1;
    _cinfo.Y_density = 1;
    jpeg_start_compress(&_cinfo, TRUE);
    return true;
}

int JpegJob::writeRows() {
    // An image 20 rows high goes in as bands of 8, 8 and 4.
    const int count = std::min(BandRows, _rows.height() - _y);
    const bool direct = _directSpace != JCS_UNKNOWN;
    if (!direct) _band = _rows.band(_y, count);
    JSAMPROW rows[BandRows];
    for (int i = 0; i < count; ++i)
        rows[i] = const_cast<JSAMPROW>(direct ? _rows.image().constScanLine(_y + i) : _band.constScanLine(i));
    if (setjmp(_jump)) return 0;
    jpeg_write_scanlines(&_cinfo, rows, JDIMENSION(count));
    return count;
}

bool JpegJob::finish() {
    // The jump target left by writeRows() belongs to a call that has returned, so it must be set
    // anew.
    if (setjmp(_jump)) return false;
    jpeg_finish_compress(&_cinfo);
    return true;
}

void JpegJob::release() {
    if (_created) jpeg_destroy_compress(&_cinfo);
    _created = false;
}

JpegJob* JpegJob::jobOf(j_common_ptr cinfo) {
    return static_cast<JpegJob*>(cinfo->client_data);
}

void JpegJob::onErrorExit(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    JpegJob* job = jobOf(cinfo);
    job->_error = message;
    std::longjmp(job->_jump, 1);
}

void JpegJob::onOutputMessage(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    logWarning(message);
}

void JpegJob::onInitDestination(j_compress_ptr cinfo) {
    JpegJob* job = jobOf(reinterpret_cast<j_common_ptr>(cinfo));
    job->_destination.next_output_byte = job->_outBuffer.data();
    job->_destination.free_in_buffer = job->_outBuffer.size();
}

// The whole buffer is taken whatever free_in_buffer says, as libjpeg calls this only when the
// buffer is full.
boolean JpegJob::onEmptyOutputBuffer(j_compress_ptr cinfo) {
    JpegJob* job = jobOf(reinterpret_cast<j_common_ptr>(cinfo));
    job->_bytes.append(reinterpret_cast<const char*>(job->_outBuffer.data()),
                       qsizetype(job->_outBuffer.size()));
    job->_destination.next_output_byte = job->_outBuffer.data();
    job->_destination.free_in_buffer = job->_outBuffer.size();
    return TRUE;
}

void JpegJob::onTermDestination(j_compress_ptr cinfo) {
    JpegJob* job = jobOf(reinterpret_cast<j_common_ptr>(cinfo));
    // With 60000 of the 65536 bytes still free, 5536 are appended.
    const size_t used = job->_outBuffer.size() - job->_destination.free_in_buffer;
    job->_bytes.append(reinterpret_cast<const char*>(job->_outBuffer.data()), qsizetype(used));
}

} // namespace codec
