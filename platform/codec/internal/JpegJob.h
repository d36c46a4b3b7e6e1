#pragma once

#include "codec/internal/EncodeJob.h"

#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace codec {

// A libjpeg-turbo compression of one image, one band of 8 rows (one MCU row) per step. Layouts that libjpeg
// reads as they are stored go in straight from the image's lines; the others (premultiplied ones among them)
// are converted a band at a time to non-premultiplied RGBA.
class JpegJob : public EncodeJob {
public:
    JpegJob(const QImage& image, int quality);
    ~JpegJob() override;

private:
    static constexpr int BandRows = 8;

    // Each of these guards its libjpeg calls with setjmp.
    bool begin() override;
    int writeRows() override; // one band
    bool finish() override;
    void release() override;

    static JpegJob* jobOf(j_common_ptr cinfo);
    static void onErrorExit(j_common_ptr cinfo);
    static void onOutputMessage(j_common_ptr cinfo);
    static void onInitDestination(j_compress_ptr cinfo);
    static boolean onEmptyOutputBuffer(j_compress_ptr cinfo);
    static void onTermDestination(j_compress_ptr cinfo);

    int _quality;
    J_COLOR_SPACE _directSpace;
    jpeg_compress_struct _cinfo{};
    jpeg_error_mgr _errorManager{};
    jpeg_destination_mgr _destination{};
    std::jmp_buf _jump{};
    bool _created = false;
    QImage _band; // the converted rows of the band under way
    std::vector<JOCTET> _outBuffer;
};

} // namespace codec
