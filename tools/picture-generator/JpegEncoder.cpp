/*
 * Compresses an image in memory through libjpeg: the pixels become packed RGB, the settings are
 * laid over the library's defaults, and the rows go in one at a time. A libjpeg failure jumps back
 * to the setjmp point, where the compressor and buffer are released before the exception is
 * thrown.
 */
#include "JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

// libjpeg reports a failure by calling error_exit, which must not return: it
// jumps back into EncodeJpeg, which turns the failure into an exception.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void LeaveOnError(j_common_ptr info)
{
    // The cast works because base is the first member of ErrorManager, so both share one address;
    // keep it first.
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void ApplySettings(jpeg_compress_struct &info, const JpegSettings &settings)
{
    // The defaults depend on in_color_space, which must already be set, and they overwrite the
    // JFIF fields and sampling factors, so this call has to come before the assignments below.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = settings.jfifMinorVersion;
    info.density_unit = static_cast<UINT8>(settings.densityUnit);
    info.X_density = settings.xDensity;
    info.Y_density = settings.yDensity;
    // Factors are relative to the largest one: luma 2x2 against chroma 1x1 stores one chroma
    // sample for four pixels, while 1x1 throughout keeps them all.
    const int lumaFactor = settings.sampling == JpegSettings::Sampling::Chroma420 ? 2 : 1;
    info.comp_info[0].h_samp_factor = lumaFactor;
    info.comp_info[0].v_samp_factor = lumaFactor;
    for (int component = 1; component < 3; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
}

} // namespace

QByteArray EncodeJpeg(const QImage &image, const JpegSettings &settings)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = LeaveOnError;
    // Nothing with a destructor may be created between here and the last libjpeg call.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    ApplySettings(info, settings);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop has no counter of its own.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPLE *>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes, so the malloc'ed buffer can be freed afterwards.
    QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}
