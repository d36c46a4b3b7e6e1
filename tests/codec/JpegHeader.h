#pragma once

#include <QByteArray>

#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <csetjmp>

namespace codectest {

// A JPEG file's markers up to its first scan, as libjpeg reads them (jpeg_read_header).
class JpegHeader {
public:
    explicit JpegHeader(const QByteArray& jpeg);
    ~JpegHeader();
    JpegHeader(const JpegHeader&) = delete;
    JpegHeader& operator=(const JpegHeader&) = delete;

    // False when libjpeg refused the file; the header is empty then.
    bool ok() const { return _ok; }
    const jpeg_decompress_struct& info() const { return _info; }
    // The frame's start-of-frame marker (0xc0 for baseline), walked to through the segments; 0 when none.
    // The libjpeg 6.2 interface does not tell baseline from extended sequential.
    int frameMarker() const;

private:
    static void onErrorExit(j_common_ptr info);

    QByteArray _jpeg;
    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _jump{};
    bool _ok = false;
};

} // namespace codectest
