#pragma once

#include "codec/internal/EncodeJob.h"
#include "codec/internal/RgbaRows.h"

#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace codec {

// A libjpeg-turbo compression of one image, one band of 8 rows (one MCU row) per step.
class JpegJob : public EncodeJob {
public:
    JpegJob(const QImage& image, int quality);
    ~JpegJob() override;
    JpegJob(const JpegJob&) = delete;
    JpegJob& operator=(const JpegJob&) = delete;

    bool step() override;
    QByteArray takeResult() override;

private:
    enum class State { Pending, Writing, Done };
    static constexpr int BandRows = 8;

    // Each of these guards its libjpeg calls with setjmp and returns false on a libjpeg error.
    bool begin();
    bool writeRows(JSAMPARRAY rows, int count);
    bool finish();

    void fail();
    void release();
    static JpegJob* jobOf(j_common_ptr cinfo);
    static void onErrorExit(j_common_ptr cinfo);
    static void onOutputMessage(j_common_ptr cinfo);
    static void onInitDestination(j_compress_ptr cinfo);
    static boolean onEmptyOutputBuffer(j_compress_ptr cinfo);
    static void onTermDestination(j_compress_ptr cinfo);

    RgbaRows _rows;
    int _quality;
    State _state = State::Pending;
    int _y = 0;
    jpeg_compress_struct _cinfo{};
    jpeg_error_mgr _errorManager{};
    jpeg_destination_mgr _destination{};
    std::jmp_buf _jump{};
    bool _created = false;
    std::vector<uchar> _band;
    std::vector<JOCTET> _outBuffer;
    QByteArray _bytes;
    QByteArray _error;
};

} // namespace codec
