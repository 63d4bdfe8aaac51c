/*
 * Chooses the reader for an input and tells the driver how to go on after it. rowFor tries the
 * content rows of a shared extension against the file's first bytes, then the extension table,
 * then the sub-format table. The driver and the decoding without conversion both choose through
 * it, so a file gets the same row in either. Rows are handed out as pointers into tables built
 * once on first use and never changed.
 */
#include "app/dispatch.h"

#include "outputs/iba/iba.h"
#include "outputs/interchange/interchange.h"
#include "outputs/mca/mca.h"
#include "outputs/mca/n42.h"
#include "outputs/optical/optical.h"
#include "outputs/two_column.h"
#include "readers/iba/iba.h"
#include "readers/interchange/interchange.h"
#include "readers/mca/mca.h"
#include "readers/mca/n42.h"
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

// Takes a reader's place in the "-dat" row: it converts nothing and only rejects, and the row's
// EndBatch then ends the batch.
void noLongerSupported(ReaderCall& c) {
    c.s.reject("Option no longer supported! Set the SPE/SPO appropriate selection and try again!!",
               Icon::Critical);
}

} // namespace

// clang-format off
const std::vector<DispatchRow>& extensionTable() {
    // Columns left out keep the defaults of DispatchRow, and the flags go by position, so one
    // further right needs those before it written out. A row with a null conversion sends the
    // input itself to the two-column step: "asc" arrives there with 54 header lines. The driver
    // replaces kSpeSpoLines (-1) by the session's heading lines after the reader has run.
    static const std::vector<DispatchRow> table = {
        // extensions       reader                     then               header lines
        {{"csv"},           {renderCsv, decodeCsv},    Next::EndBatch},
        {{"dxp"},           {renderDxp, decodeDxp},    Next::TwoColumn,   0},
        {{"evt"},           {renderEvt, decodeEvt},    Next::TwoColumn,   0, false, false, /*regionalNumbers*/ true},
        {{"_"},             {renderOmdaq, decodeOmdaq},  Next::StopOnFlag7, kSpeSpoLines},
        {{"raw"},           {renderRaw, decodeRaw},    Next::Plot,        0, /*speOff*/ true},
        {{"spu"},           {renderSpu, decodeSpu},    Next::TwoColumn,   0},
        {{"cnf"},           {renderCnf, decodeCnf},    Next::EndOnFlag1,  kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"mpa", "mp"},     {renderMpa, decodeMpa},    Next::Plot},
        {{"bin"},           {renderOldMca, decodeOldMca},  Next::TwoColumn,   0},
        {{"mca"},           {renderMca, decodeMca},    Next::TwoColumn,   0},
        {{"chn"},           {renderChn, decodeChn},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"spx"},           {renderSpx, decodeSpx},    Next::TwoColumn,   kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true},
        {{"xml"},           {renderGenericXml, decodeGenericXml}, Next::Plot},
        {{"spa"},           {renderSpa, decodeSpa},    Next::Plot},
        {{"spc"},           {renderSpc, decodeSpc},    Next::Plot},
        {{"gaml"},          {renderGaml, decodeGaml},  Next::Plot},
        {{"jdx", "dx"},     {renderJcamp, decodeJcamp}, Next::Plot,        0, false, false, false, false, /*decodeAhead*/ true},
        {{"dcm"},           {renderDicom, decodeDicom}, Next::Plot,        0, false, /*untickGraph*/ true},
        {{"rd"},            {renderRd, decodeRd},      Next::Plot},
        {{"spe"},           {renderSpe, decodeSpe},    Next::TwoColumn},
        {{"asc"},           {nullptr, decodeAsc},      Next::TwoColumn,   54},
        {{"rbs", "sim"},    {nullptr, decodeRbs},      Next::TwoColumn,   12},
        {{"dat"},           {nullptr, decodeDat},      Next::TwoColumn,   0},
        {{"odf"},           {renderOdf, decodeOdf},    Next::Plot},
        {{"n42"},           {renderN42, decodeN42},    Next::Plot},
    };
    return table;
}

const std::vector<DispatchRow>& subtypeTable() {
    // Reached only when the extension has no row: "a.csv" with sub-format "OMD" still goes to the
    // csv reader. Keys are compared as written, capitals included.
    static const std::vector<DispatchRow> table = {
        // sub-format       reader                     then               header lines
        {{"-dat"},          noLongerSupported,         Next::EndBatch},
        {{"OMD"},           {renderOmdaq, decodeOmdaq},  Next::StopOnFlag7, kSpeSpoLines},
        {{"ATA"},           {renderTaThermal, decodeTaThermal}, Next::Plot},
        {{"DICOM"},         {renderDicom, decodeDicom}, Next::Plot,        0, false, /*untickGraph*/ true},
        {{"Shim_PHO"},      {renderPho, decodePho},    Next::Plot,        0, false, /*untickGraph*/ true},
    };
    return table;
}
// clang-format on

// clang-format off
const std::vector<ContentRow>& contentTable() {
    // Order counts among rows of one extension: an spc file is tried as isOrtecSpc, then as
    // isTextSpc, and goes to the plain spc row when neither matches.
    static const std::vector<ContentRow> table = {
        // extension  first bytes   reader                              then             header lines
        {"spc",       isOrtecSpc,   {{"spc"}, {renderOrtecSpc, decodeOrtecSpc}, Next::TwoColumn, kSpeSpoLines, false, false, /*regionalNumbers*/ false, /*times*/ true}},
        {"spc",       isTextSpc,    {{"spc"}, {renderSpcText, decodeSpcText}, Next::Plot}},
        {"spe",       isWinSpecSpe, {{"spe"}, {renderWinSpecSpe, decodeWinSpecSpe}, Next::Plot}},
        {"xml",       isN42,        {{"xml"}, {renderN42, decodeN42}, Next::Plot}, kN42HeadBytes},
    };
    return table;
}
// clang-format on

namespace {
// The first bytes of a file, or none when it cannot be read (its reader then reports why).
std::string headOf(const std::string& path) {
    // Sized for the longest head, then cut to the count fread returns, so a 10-byte file gives a
    // 10-byte head.
    std::string head(kLongestHead, '\0');
    try {
        std::FILE* f = openInputStreamOrFail(path);
        head.resize(std::fread(head.data(), 1, head.size(), f));
        std::fclose(f);
    } catch (const Failure&) {
        // When opening fails the buffer still holds its 4096 zero bytes, which must not reach the
        // matchers as content.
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
    // Cut to the length headOf reads, so bytes in memory and the same bytes in a file are judged
    // alike.
    if (given) head = given->substr(0, kLongestHead);
    for (const ContentRow& c : contentTable()) {
        if (c.extension != ext) continue;
        // The file is opened at most once, however many rows share its extension, and not at all
        // for an extension without a content row.
        if (!read) head = headOf(path), read = true;
        // Each matcher sees only its row's headBytes, 64 unless the row says otherwise; a shorter
        // head is passed whole.
        if (c.matches(std::string_view(head).substr(0, c.headBytes))) return &c.row;
    }
    const DispatchRow* row = findRow(extensionTable(), ext);
    // An empty sub-format equals no key, so the result is then null; the driver answers that with
    // its question, decoderFor with UnsupportedFormat.
    return row ? row : findRow(subtypeTable(), subtype);
}

// The first row holding the key wins, so a key repeated further down would never be reached. The
// pointer leads into the table passed in and is good only as long as that table lives unchanged.
const DispatchRow* findRow(const std::vector<DispatchRow>& table, const std::string& key) {
    for (const DispatchRow& row : table)
        for (const std::string& k : row.keys)
            if (k == key) return &row;
    return nullptr;
}

} // namespace trelvo
