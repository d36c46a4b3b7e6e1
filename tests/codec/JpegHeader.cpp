/*
 * Reads a JPEG's header with libjpeg, whose fatal errors jump back into the constructor and leave
 * _ok false, and separately walks the raw segments to find the frame marker.
 */
#include "JpegHeader.h"

namespace codectest {

JpegHeader::JpegHeader(const QByteArray& jpeg)
    : _jpeg(jpeg) {
    _info.err = jpeg_std_error(&_errors);
    _errors.error_exit = onErrorExit;
    _info.client_data = this;
    jpeg_create_decompress(&_info);
    if (setjmp(_jump)) return;
    jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(_jpeg.constData()),
                 (unsigned long)_jpeg.size());
    _ok = jpeg_read_header(&_info, TRUE) == JPEG_HEADER_OK;
}

JpegHeader::~JpegHeader() {
    jpeg_destroy_decompress(&_info);
}

int JpegHeader::frameMarker() const {
    qsizetype at = 2; // after SOI
    while (at + 4 <= _jpeg.size() && uchar(_jpeg[at]) == 0xff) {
        const int marker = uchar(_jpeg[at + 1]);
        // These three share the range but open no frame.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) return marker;
        if (marker == 0xda) return 0;
        // The stored length counts its own two bytes but not the marker's two.
        at += 2 + (uchar(_jpeg[at + 2]) << 8 | uchar(_jpeg[at + 3]));
    }
    return 0;
}

void JpegHeader::onErrorExit(j_common_ptr info) {
    std::longjmp(static_cast<JpegHeader*>(info->client_data)->_jump, 1);
}

} // namespace codectest
