// Two-column files to OMDAQ files: the intensities of a ".odf" file become the channels of a
// version-4 OMDAQ file ("._" next to the input), 3798 header bytes and then n Longs. The header
// holds fixed values apart from the channel count, the input's date and time, the counts'
// maximum and total, and the elapsed time, which is the first line's intensity (channel 1
// itself is written as 0). The target field warns that the spectrum was not collected in
// OMDAQ.
#include "outputs/iba/iba.h"

#include "outputs/two_column.h"
#include "readers/iba/omdaq_format.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr int kVersion = 4;
const char* const kWarning =
    "[!!!Warning: NNO (not native OMDAQ)! Spectrum not collected in OMDAQ!!!]";

// The number of items that list input reads from the text.
long long countItems(const std::string& path) {
    StreamedItems in(path);
    long long m = 0;
    for (; !in.atEnd(); ++m) in.next();
    return m;
}

// Channel counts come in multiples of 1024; 3072 and 5120 to 7168 are not used.
long roundChannels(long n) {
    if (n % 1024) n = (n / 1024 + 1) * 1024;
    if (n == 3072) return 4096;
    if (n >= 5120 && n <= 7168) return 8192;
    return n;
}

} // namespace

void Conv2OMDAQ(std::string& specinName, Session& s) {
    const std::string outPath = s.outputPath(baseName(specinName) + "._");
    const DateTime modified = fileModified(specinName);

    // the text is read twice, a window at a time: once to count the channels, once for them
    const long long m = countItems(specinName);
    const long n = roundChannels(static_cast<long>(roundHalfEven(static_cast<double>(m) / 2)));
    if (n < 1) fail(err::Subscript); // no channel 1 to take the elapsed time from
    const std::int16_t nChannels = checkedInteger(n);

    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    StreamedItems in(specinName);
    std::int32_t total = 0, maximum = 0;
    for (std::size_t i = 0; i < counts.size() && !in.atEnd(); ++i) {
        in.next(); // the abscissa
        counts[i] = toLong(in.next().number());
        total = checkedLong(static_cast<long long>(total) + counts[i]);
        if (counts[i] > maximum) maximum = counts[i];
    }
    const std::int32_t elapsed = counts[0];
    total = checkedLong(static_cast<long long>(total) - elapsed);
    counts[0] = 0;

    const OMDAQlayout& l = *omdaqLayout(kVersion);
    ByteWriter out;
    out.putRaw(0, std::string(static_cast<std::size_t>(l.data), '\0').data(),
               static_cast<std::size_t>(l.data));
    out.putAt<std::uint8_t>(0, kVersion);
    out.putAt<std::uint8_t>(1, kOMDAQsignature);
    out.putAt<std::int16_t>(4, nChannels);
    out.putTextAt(static_cast<std::size_t>(l.date), omdaqDateText(modified));
    out.putTextAt(static_cast<std::size_t>(l.date) + 14, omdaqTimeText(modified));
    out.putTextAt(static_cast<std::size_t>(l.target) + 1, kWarning);

    const auto beam = static_cast<std::size_t>(l.beam);
    out.putAt<float>(beam, 2.0f);         // MeV
    out.putAt<std::int16_t>(beam + 4, 1); // Z
    out.putAt<std::int16_t>(beam + 6, 1); // A
    out.putAt<std::int16_t>(beam + 8, 1); // Q
    out.putAt<std::int32_t>(beam + 10, elapsed);
    out.putAt<std::int32_t>(beam + 14, 0);
    for (std::size_t k = 0; k < 3; ++k)
        out.putAt<std::int32_t>(beam + 18 + 4 * k, 10000000); // 100 s
    out.putAt<float>(beam + 30, 1.0f);
    out.putAt<float>(beam + 34, 1e-14f); // C

    const auto adc = static_cast<std::size_t>(l.adc);
    out.putAt<std::int16_t>(adc, 1);
    out.putAt<std::int16_t>(adc + 2, 0); // plain data
    out.putAt<std::int32_t>(adc + 4, maximum);
    out.putAt<std::int32_t>(adc + 8, total);

    const float calibration[3] = {20.0f, 2.0f, 0.0f}; // offset, gain, unused
    for (std::size_t k = 0; k < 3; ++k)
        out.putAt<float>(static_cast<std::size_t>(l.calibration) + 4 * k, calibration[k]);
    out.putAt<std::int16_t>(static_cast<std::size_t>(l.radiation), 1); // "RBS "
    const float geometry[5] = {100.0f, 80.0f, 15.0f, 0.0f, 0.0f};
    for (std::size_t k = 0; k < 5; ++k)
        out.putAt<float>(static_cast<std::size_t>(l.geometry) + 4 * k, geometry[k]);

    out.putRaw(static_cast<std::size_t>(l.data), counts.data(),
               counts.size() * sizeof(std::int32_t));
    out.save(outPath);
}

} // namespace trelvo
