#include "app/dispatch.h"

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
        {{"csv"},           {renderCsv, decodeCsv},    Next::EndBatch},
        {{"dxp"},           call<ConvDXP>,             Next::TwoColumn,   0},
        {{"evt"},           call<ConvEVT>,             Next::TwoColumn,   0, false, false, /*regionalNumbers*/ true},
        {{"_"},             call<ConvOMDAQ>,           Next::StopOnFlag7, kSpeSpoLines},
        {{"raw"},           call<ConvAXSraw>,          Next::Plot,        0, /*speOff*/ true},
        {{"spu"},           call<ConvSpec>,            Next::TwoColumn,   0},
        {{"cnf"},           {renderCnf, decodeCnf},    Next::EndOnFlag1,  kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"mpa", "mp"},     {renderMpa, decodeMpa},    Next::Plot},
        {{"bin"},           call<ConvFileOld>,         Next::TwoColumn,   0},
        {{"mca"},           mca,                       Next::TwoColumn,   0},
        {{"chn"},           {renderChn, decodeChn},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"spx"},           {renderSpx, decodeSpx},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"xml"},           {renderGenericXml, decodeGenericXml}, Next::Plot},
        {{"spa"},           call<ConvFileSPA>,         Next::Plot},
        {{"spc"},           spc,                       Next::Plot},
        {{"gaml"},          call<ConvFileGAML>,        Next::Plot},
        {{"jdx", "dx"},     call<ConvFileJCAMP>,       Next::Plot},
        {{"dcm"},           call<ConvFileDICoM>,       Next::Plot,        0, false, /*untickGraph*/ true},
        {{"rd"},            call<ConvPANrd>,           Next::Plot},
        {{"spe"},           {renderSpe, decodeSpe},    Next::TwoColumn},
        {{"asc"},           {nullptr, decodeAsc},      Next::TwoColumn,   54},
        {{"rbs", "sim"},    {nullptr, decodeRbs},      Next::TwoColumn,   12},
        {{"dat"},           {nullptr, decodeDat},      Next::TwoColumn,   0},
        {{"odf"},           odf,                       Next::Plot},
    };
    return table;
}

const std::vector<DispatchRow>& subtypeTable() {
    static const std::vector<DispatchRow> table = {
        // sub-format       reader                     then               header lines
        {{"-dat"},          noLongerSupported,         Next::EndBatch},
        {{"OMD"},           call<ConvOMDAQ>,           Next::StopOnFlag7, kSpeSpoLines},
        {{"ATA"},           {renderTaThermal, decodeTaThermal}, Next::Plot},
        {{"DICOM"},         call<ConvFileDICoM>,       Next::Plot,        0, false, /*untickGraph*/ true},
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
