#include "app/dispatch.h"

#include "outputs/iba/iba.h"
#include "outputs/mca/mca.h"
#include "outputs/two_column.h"
#include "readers/iba/iba.h"
#include "readers/interchange/interchange.h"
#include "readers/mca/mca.h"
#include "readers/optical/optical.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace trelvo {
namespace {

template <void (*F)(std::string&, Session&)>
void call(ReaderCall& c) {
    F(c.specinName, c.s);
}

void mpa(ReaderCall& c) {
    ConvMpaFile(c.specinName, c.shortName, c.s);
}

void spc(ReaderCall& c) {
    if (c.s.specSubtype == "Shim_SPC")
        ConvShim_SPCbin(c.specinName, c.s);
    else
        ConvFileSPC(c.specinName, c.s);
}

// The counts after the range line "first last" of an SPE file, up to the next "$" section:
// failure 62 when there are fewer than the range declares (a file cut short). A range line that
// is not two whole numbers declares nothing.
void requireDeclaredCounts(TextReader& in) {
    TextReader range = TextReader::fromText(in.readLine());
    std::vector<double> ends;
    while (ends.size() < 3 && !range.eof()) {
        const Item item = range.readItem();
        if (!item.numeric || item.value != std::floor(item.value)) return;
        ends.push_back(item.value);
    }
    if (ends.size() != 2 || ends[1] < ends[0]) return;
    const double declared = ends[1] - ends[0] + 1;
    double found = 0;
    while (found < declared && !in.eof()) {
        const Item item = in.readItem();
        if (!item.text.empty() && item.text[0] == '$') break;
        ++found;
    }
    if (found < declared)
        throw Failure(err::PastEnd, failureDescription(err::PastEnd) +
                                        ": the file holds fewer than " + compactText(declared) +
                                        " channels");
}

// IAEA SPE input: the heading runs up to and including the "$DATA:" line and the range line
// after it.
void speHeading(ReaderCall& c) {
    TextReader in(c.specinName);
    long lines = 0;
    bool data = false;
    while (!in.eof() && !data) {
        const std::string line = in.readLine();
        ++lines;
        data = line.compare(0, 6, "$DATA:") == 0;
    }
    c.headerLines = lines + 1;
    if (data && !in.eof()) requireDeclaredCounts(in);
}

void noLongerSupported(ReaderCall& c) {
    c.s.reject("Option no longer supported! Set the SPE/SPO appropriate selection and try again!!",
               Icon::Critical);
}

} // namespace

// clang-format off
const std::vector<DispatchRow>& extensionTable() {
    static const std::vector<DispatchRow> table = {
        // extensions       reader                     then               header lines
        {{"csv"},           call<ExtrCSV>,             Next::EndBatch},
        {{"dxp"},           {renderDxp, decodeDxp},    Next::TwoColumn,   0},
        {{"evt"},           {renderEvt, decodeEvt},    Next::TwoColumn,   0, false, false, /*regionalNumbers*/ true},
        {{"_"},             {renderOmdaq, decodeOmdaq},  Next::StopOnFlag7, kSpeSpoLines},
        {{"raw"},           call<ConvAXSraw>,          Next::Plot,        0, /*speOff*/ true},
        {{"spu"},           {renderSpu, decodeSpu},    Next::TwoColumn,   0},
        {{"cnf"},           {renderCnf, decodeCnf},    Next::EndOnFlag1,  kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"mpa", "mp"},     mpa,                       Next::Plot},
        {{"bin"},           {renderOldMca, decodeOldMca},  Next::TwoColumn,   0},
        {{"mca"},           {renderMca, decodeMca},    Next::TwoColumn,   0},
        {{"chn"},           {renderChn, decodeChn},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"spx"},           call<ConvFileXML>,         Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"xml"},           call<ConvFileG_XML>,       Next::Plot},
        {{"spa"},           call<ConvFileSPA>,         Next::Plot},
        {{"spc"},           spc,                       Next::Plot},
        {{"gaml"},          call<ConvFileGAML>,        Next::Plot},
        {{"jdx", "dx"},     call<ConvFileJCAMP>,       Next::Plot},
        {{"dcm"},           call<ConvFileDICoM>,       Next::Plot,        0, false, /*untickGraph*/ true},
        {{"rd"},            call<ConvPANrd>,           Next::Plot},
        {{"spe"},           speHeading,                Next::TwoColumn},
        {{"asc"},           nullptr,                   Next::TwoColumn,   54},
        {{"rbs", "sim"},    nullptr,                   Next::TwoColumn,   12},
        {{"dat"},           nullptr,                   Next::TwoColumn,   0},
        {{"odf"},           {renderOdf, decodeOdf},    Next::Plot},
    };
    return table;
}

const std::vector<DispatchRow>& subtypeTable() {
    static const std::vector<DispatchRow> table = {
        // sub-format       reader                     then               header lines
        {{"-dat"},          noLongerSupported,         Next::EndBatch},
        {{"OMD"},           {renderOmdaq, decodeOmdaq},  Next::StopOnFlag7, kSpeSpoLines},
        {{"ATA"},           call<ConvATA_b>,           Next::Plot},
        {{"DICOM"},         call<ConvFileDICoM>,       Next::Plot,        0, false, /*untickGraph*/ true},
        {{"Shim_PHO"},      call<ConvShim_PHObin>,     Next::Plot,        0, false, /*untickGraph*/ true},
    };
    return table;
}
// clang-format on

// clang-format off
const std::vector<ContentRow>& contentTable() {
    static const std::vector<ContentRow> table = {
        // extension  first bytes   reader                              then             header lines
        {"spc",       isOrtecSpc,   {{"spc"}, {renderOrtecSpc, decodeOrtecSpc}, Next::TwoColumn, kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true}},
    };
    return table;
}
// clang-format on

namespace {
// The first bytes of a file, or none when it cannot be read (its reader then reports why).
std::string headOf(const std::string& path) {
    std::string head(kHeadBytes, '\0');
    try {
        std::FILE* f = openInputStreamOrFail(path);
        head.resize(std::fread(head.data(), 1, head.size(), f));
        std::fclose(f);
    } catch (const Failure&) {
        head.clear();
    }
    return head;
}
} // namespace

const DispatchRow* rowFor(const std::string& path, const std::string& subtype,
                          const std::string_view* given) {
    const std::string ext = extensionOf(path);
    std::string head;
    bool read = given != nullptr;
    if (given) head = given->substr(0, kHeadBytes);
    for (const ContentRow& c : contentTable()) {
        if (c.extension != ext) continue;
        if (!read) head = headOf(path), read = true;
        if (c.matches(head)) return &c.row;
    }
    const DispatchRow* row = findRow(extensionTable(), ext);
    return row ? row : findRow(subtypeTable(), subtype);
}

const DispatchRow* findRow(const std::vector<DispatchRow>& table, const std::string& key) {
    for (const DispatchRow& row : table)
        for (const std::string& k : row.keys)
            if (k == key) return &row;
    return nullptr;
}

} // namespace trelvo
