#include "fixtures.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace trelvo::bench {
namespace {

template <class T>
void put(std::string& b, T v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T));
}

// A gamma spectrum: a falling continuum with a few peaks.
std::int32_t count(int channel, int channels) {
    const double x = static_cast<double>(channel) / channels;
    double c = 2000.0 * std::exp(-4.0 * x) + 5.0;
    for (double peak : {0.12, 0.31, 0.55, 0.8})
        c += 30000.0 * std::exp(-std::pow((x - peak) * channels / 6.0, 2));
    return static_cast<std::int32_t>(c);
}

std::string cnf(int divisor) { return cnfFile(16384 / divisor); }

std::string chn(int divisor) {
    const int n = 16384 / divisor;
    std::string b;
    put<std::int16_t>(b, -1);
    put<std::int16_t>(b, 1);
    put<std::int16_t>(b, 1);
    b += "00";
    put<std::int32_t>(b, 180000); // real time, 20 ms units
    put<std::int32_t>(b, 179000); // live time
    b += "17NOV181405";
    b += '\0';
    put<std::uint16_t>(b, 0);
    put<std::uint16_t>(b, static_cast<std::uint16_t>(n > 65535 ? 65535 : n));
    for (int i = 0; i < n; ++i) put<std::int32_t>(b, count(i, n));
    return b;
}

} // namespace

std::string cnfFile(int channels) {
    std::string b(512, '\0');
    b[100] = '\xD0';
    b[101] = '\x01';
    b[102] = static_cast<char>(channels & 0xFF);
    b[103] = static_cast<char>((channels >> 8) & 0xFF);
    std::string record;
    put<std::uint8_t>(record, 1);
    put<std::uint64_t>(record, 48'000'000'000'000'000ULL);
    put<std::uint64_t>(record, ~36'000'000'000ULL);
    put<std::uint64_t>(record, ~35'900'000'000ULL);
    b.replace(300, record.size(), record);
    for (int i = 0; i < channels; ++i) put<std::int32_t>(b, count(i, channels));
    return b;
}

const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> all = {
        {"CNF 16384 channels", "cnf", "", cnf, true},
        {"CHN 16384 channels", "chn", "", chn, true},
    };
    return all;
}

} // namespace trelvo::bench
