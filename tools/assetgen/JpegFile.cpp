// JpegFile: libjpeg's compressor writing into memory, then the bytes into the file at once.
#include "JpegFile.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstdlib>
#include <memory>

namespace assetgen {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libjpeg reports a fatal error through this, and the compressor jumps back out of it.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

// Everything libjpeg touches between setjmp and a longjmp is plain data, so no destructor is
// skipped when it reports an error. The compressed bytes are in `*out` (malloc'd) on success.
bool Compress(int width, int height, const unsigned char* pixels, std::size_t pitch,
              unsigned char** out, unsigned long* size) {
    jpeg_compress_struct info;
    ErrorJump error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpBack;
    if (setjmp(error.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    // The integer transform: the same coefficients from every build of the library.
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows it is given to write.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * pitch);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool WriteJpeg(const std::string& file, int width, int height, const unsigned char* pixels,
               std::size_t pitch) {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool compressed = Compress(width, height, pixels, pitch, &bytes, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    if (!compressed) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    return out && std::fwrite(bytes, 1, size, out.get()) == size && std::fflush(out.get()) == 0;
}

}  // namespace assetgen
