// Princeton Instruments WinSpec/WinView files (".spe", binary; not the IAEA text form of the
// same extension): a 4100-byte header, then the data, frame after frame, each frame its rows
// (y) one after the other, each row its pixels (x):
//   10 Single  the exposure in seconds           20 10 characters, the date ("18Dec2026")
//   42 Integer (unsigned) x size, pixels        108 Integer the data type: 0 Single, 1 Long,
//  172 6 characters, the local time ("hhmmss")      2 Integer, 3 unsigned Integer (later
//  200 5 x 80 characters of comments                 versions: 5 Double, 6 Byte, 8 unsigned
//  656 Integer (unsigned) y size                     Long)
// 1446 Long    the number of frames (0 in old files: one)
// 1992 Single  the header version
// 3098 Byte    x calibration valid, 3101 Byte its polynomial order, 3263 Double[6] the terms,
//              lowest order first, a polynomial in the pixel number counted from 1
// 4098 Integer 5555 hex, the header's last value
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/paths.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kHeader = 4100;
// Each row of each frame is a spectrum of its own; a file of more is an image sequence that no
// row-by-row text would serve.
constexpr std::int64_t kMostSpectra = 65536;

struct At {
    static constexpr std::int64_t exposure = 10;
    static constexpr std::int64_t date = 20;
    static constexpr std::int64_t xSize = 42;
    static constexpr std::int64_t dataType = 108;
    static constexpr std::int64_t time = 172;
    static constexpr std::int64_t comments = 200;
    static constexpr std::int64_t ySize = 656;
    static constexpr std::int64_t frames = 1446;
    static constexpr std::int64_t version = 1992;
    static constexpr std::int64_t calibrationValid = 3098;
    static constexpr std::int64_t polynomialOrder = 3101;
    static constexpr std::int64_t polynomial = 3263;
    static constexpr std::int64_t lastValue = 4098;
};

struct DataType {
    int code;
    int width;
    const char* name;
};
constexpr DataType kTypes[] = {{0, 4, "32-bit float"},           {1, 4, "32-bit integer"},
                               {2, 2, "16-bit integer"},         {3, 2, "unsigned 16-bit integer"},
                               {5, 8, "64-bit float"},           {6, 1, "unsigned 8-bit integer"},
                               {8, 4, "unsigned 32-bit integer"}};

const DataType* typeOf(int code) {
    for (const DataType& t : kTypes)
        if (t.code == code) return &t;
    return nullptr;
}

template <class T>
double valueAt(const ByteFile& in, std::int64_t at) {
    return static_cast<double>(in.at<T>(at));
}

double sampleAt(const ByteFile& in, int code, std::int64_t at) {
    switch (code) {
    case 0:
        return valueAt<float>(in, at);
    case 1:
        return valueAt<std::int32_t>(in, at);
    case 2:
        return valueAt<std::int16_t>(in, at);
    case 3:
        return valueAt<std::uint16_t>(in, at);
    case 5:
        return valueAt<double>(in, at);
    case 6:
        return valueAt<std::uint8_t>(in, at);
    default:
        return valueAt<std::uint32_t>(in, at);
    }
}

// A fixed-width text up to its first NUL, without the blanks after it.
std::string textAt(const ByteFile& in, std::int64_t at, std::size_t n) {
    std::string t = in.text(at, n);
    const std::size_t nul = t.find('\0');
    if (nul != std::string::npos) t.erase(nul);
    const std::size_t end = t.find_last_not_of(' ');
    t.erase(end == std::string::npos ? 0 : end + 1);
    return t;
}

// The abscissa of the calibration the header holds, or none (the pixel numbers).
std::vector<double> calibrated(const ByteFile& in, std::int64_t pixels) {
    if (in.u8(At::calibrationValid) == 0) return {};
    const int order = in.u8(At::polynomialOrder);
    if (order < 1 || order > 5) return {};
    std::vector<double> c;
    for (int i = 0; i <= order; ++i) c.push_back(in.f64(At::polynomial + 8 * i));
    bool usable = false; // a term in the pixel number
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!std::isfinite(c[i])) return {};
        usable = usable || (i > 0 && c[i] != 0);
    }
    if (!usable) return {};
    std::vector<double> x(static_cast<std::size_t>(pixels));
    for (std::int64_t p = 1; p <= pixels; ++p) {
        double v = 0;
        for (int i = order; i >= 0; --i) v = v * static_cast<double>(p) + c[i];
        x[static_cast<std::size_t>(p - 1)] = v;
    }
    return x;
}

} // namespace

bool isWinSpecSpe(std::string_view head) {
    // text files, the IAEA form among them, hold no control bytes below the tab
    for (const char ch : head)
        if (static_cast<unsigned char>(ch) < 9) return true;
    return false;
}

Decoded decodeWinSpecSpe(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "spe";
    const std::string name = fileNameOf(src.path());
    auto values = std::make_shared<WinSpecValues>();
    d.values = values;
    auto refuse = [&](const std::string& why) {
        values->rejected = name + " is not a WinSpec SPE file: " + why;
        d.fileMeta.add("rejected", values->rejected);
        return d;
    };
    if (in.length() < kHeader)
        return refuse("it holds " + std::to_string(in.length()) +
                      " bytes, fewer than the 4100 of the header");
    const int code = in.i16(At::dataType);
    const DataType* type = typeOf(code);
    if (!type) return refuse("its data type " + std::to_string(code) + " is none of WinSpec's");
    const std::int64_t xs = in.u16(At::xSize), ys = in.u16(At::ySize);
    const std::int64_t declaredFrames = in.i32(At::frames);
    if (xs == 0 || ys == 0)
        return refuse("its size is " + std::to_string(xs) + " x " + std::to_string(ys) + " pixels");
    if (declaredFrames < 0)
        return refuse("it declares " + std::to_string(declaredFrames) + " frames");
    const std::int64_t frames = declaredFrames == 0 ? 1 : declaredFrames;
    const std::int64_t frameBytes = xs * ys * type->width;
    if (frames * ys > kMostSpectra)
        return refuse("its " + std::to_string(frames) + " frames of " + std::to_string(ys) +
                      " rows would make more than " + std::to_string(kMostSpectra) + " spectra");
    if (frames > (in.length() - kHeader) / frameBytes)
        return refuse("it declares " + std::to_string(frames) + " frames of " + std::to_string(xs) +
                      " x " + std::to_string(ys) + " " + type->name + " values (" +
                      std::to_string(frames * frameBytes) + " bytes) but holds " +
                      std::to_string(in.length() - kHeader) + " bytes after the header");

    values->singles = code == 0;
    d.fileMeta.add("data type", type->name);
    d.fileMeta.addInteger("x size", xs);
    d.fileMeta.addInteger("y size", ys);
    d.fileMeta.addInteger("frames", frames);
    d.fileMeta.addSingle("header version", in.f32(At::version));
    d.fileMeta.add("date", textAt(in, At::date, 10));
    d.fileMeta.add("time", textAt(in, At::time, 6));
    for (int i = 0; i < 5; ++i) {
        const std::string comment = textAt(in, At::comments + 80 * i, 80);
        if (comment.empty()) continue;
        d.fileMeta.add("comment " + std::to_string(i + 1), comment);
        d.remarks.add("comment " + std::to_string(i + 1), comment);
    }
    d.fileMeta.addInteger("last header value", in.u16(At::lastValue));
    const float exposure = in.f32(At::exposure);

    const std::vector<double> x = calibrated(in, xs);
    const bool counts = code != 0 && code != 5;
    for (std::int64_t f = 0; f < frames; ++f) {
        for (std::int64_t r = 0; r < ys; ++r) {
            Spectrum& sp = d.spectra.emplace_back();
            if (frames * ys > 1)
                sp.name = "frame " + std::to_string(f + 1) + " row " + std::to_string(r + 1);
            const std::int64_t at = kHeader + f * frameBytes + r * xs * type->width;
            if (counts) {
                std::vector<std::int64_t> v(static_cast<std::size_t>(xs));
                for (std::int64_t k = 0; k < xs; ++k)
                    v[static_cast<std::size_t>(k)] =
                        static_cast<std::int64_t>(sampleAt(in, code, at + k * type->width));
                sp.setCounts(std::move(v));
            } else {
                sp.y.resize(static_cast<std::size_t>(xs));
                for (std::int64_t k = 0; k < xs; ++k)
                    sp.y[static_cast<std::size_t>(k)] = sampleAt(in, code, at + k * type->width);
            }
            sp.x = x;
            if (std::isfinite(exposure)) sp.meta.addSingle("exposure", exposure);
        }
    }
    return d;
}

} // namespace trelvo
