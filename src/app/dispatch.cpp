#include "app/dispatch.h"

#include "outputs/interchange/interchange.h"
#include "outputs/mca/mca.h"
#include "outputs/two_column.h"
#include "readers/iba/iba.h"
#include "readers/interchange/interchange.h"
#include "readers/mca/mca.h"
#include "readers/optical/optical.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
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

void mca(ReaderCall& c) {
    if (c.s.specSubtype == "S100")
        ConvS100File(c.specinName, c.s);
    else
        ConvS35sFile(c.specinName, c.s);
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
        throw Failure(err::PastEnd,
                      failureDescription(err::PastEnd) + ": the file holds fewer than " +
                          std::to_string(static_cast<long long>(declared)) + " channels");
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

// Two-column input: to OMDAQ, to DXP, or to a channel file.
void odf(ReaderCall& c) {
    if (c.s.cOMDAQ)
        Conv2OMDAQ(c.specinName, c.s);
    else if (c.s.cDXP)
        Conv2DXP(c.specinName, c.s);
    else
        Conv2SPE(c.s, c.specinName,
                 c.s.outputPath(dropLast(c.specinName, 4) + c.s.currentOutExt()));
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
        {{"dxp"},           call<ConvDXP>,             Next::TwoColumn,   0},
        {{"evt"},           call<ConvEVT>,             Next::TwoColumn,   0, false, false, /*regionalNumbers*/ true},
        {{"_"},             call<ConvOMDAQ>,           Next::StopOnFlag7, kSpeSpoLines},
        {{"raw"},           call<ConvAXSraw>,          Next::Plot,        0, /*speOff*/ true},
        {{"spu"},           call<ConvSpec>,            Next::TwoColumn,   0},
        {{"cnf"},           {renderCnf, decodeCnf},    Next::EndOnFlag1,  kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"mpa", "mp"},     mpa,                       Next::Plot},
        {{"bin"},           call<ConvFileOld>,         Next::TwoColumn,   0},
        {{"mca"},           mca,                       Next::TwoColumn,   0},
        {{"chn"},           {renderChn, decodeChn},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"spx"},           call<ConvFileXML>,         Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"xml"},           call<ConvFileG_XML>,       Next::Plot},
        {{"spa"},           call<ConvFileSPA>,         Next::Plot},
        {{"spc"},           spc,                       Next::Plot},
        {{"gaml"},          {renderGaml, decodeGaml},  Next::Plot},
        {{"jdx", "dx"},     {renderJcamp, decodeJcamp}, Next::Plot},
        {{"dcm"},           {renderDicom, decodeDicom}, Next::Plot,        0, false, /*untickGraph*/ true},
        {{"rd"},            call<ConvPANrd>,           Next::Plot},
        {{"spe"},           speHeading,                Next::TwoColumn},
        {{"asc"},           nullptr,                   Next::TwoColumn,   54},
        {{"rbs", "sim"},    nullptr,                   Next::TwoColumn,   12},
        {{"dat"},           nullptr,                   Next::TwoColumn,   0},
        {{"odf"},           odf,                       Next::Plot},
    };
    return table;
}

const std::vector<DispatchRow>& subtypeTable() {
    static const std::vector<DispatchRow> table = {
        // sub-format       reader                     then               header lines
        {{"-dat"},          noLongerSupported,         Next::EndBatch},
        {{"OMD"},           call<ConvOMDAQ>,           Next::StopOnFlag7, kSpeSpoLines},
        {{"ATA"},           call<ConvATA_b>,           Next::Plot},
        {{"DICOM"},         {renderDicom, decodeDicom}, Next::Plot,        0, false, /*untickGraph*/ true},
        {{"Shim_PHO"},      call<ConvShim_PHObin>,     Next::Plot,        0, false, /*untickGraph*/ true},
    };
    return table;
}
// clang-format on

const DispatchRow* findRow(const std::vector<DispatchRow>& table, const std::string& key) {
    for (const DispatchRow& row : table)
        for (const std::string& k : row.keys)
            if (k == key) return &row;
    return nullptr;
}

} // namespace trelvo
