/*
 * Turns a chosen format entry or a typed pattern into the file pattern, sub-format and output
 * ticks for a conversion. chooseItem reads a table row and setComboText takes typed text; both go
 * through setText1, where pattern_ gets its value. Ticks, specSubtype and outExt are written
 * straight into the Session, while texts, height and visibility stay in the object. The text and
 * SPE/SPO setters call one another, and this recursion ends because they return at once when their
 * value is unchanged.
 */
#include "app/catalog.h"

#include "runtime/paths.h"
#include "runtime/session.h"

namespace trelvo {

const std::array<CatalogRow, kCatalogSize>& formatCatalog() {
    using enum Tick;
    using enum CatalogExtra;
    // A row's index is the position chooseItem receives. Inserting a row renumbers those after it,
    // and one placed before "All" also requires a new kAllRow.
    static const std::array<CatalogRow, kCatalogSize> rows{{
        {"Genie2K *.cnf", "*.cnf", "", Off, Off, None},
        {"FastComtec MPA3 *.mp*", "*.mpa;*.mp", "", Keep, Keep, None},
        {"Bruker/AXS D-8 *.raw", "*.raw", "", Keep, Keep, None},
        {"Bruker/AXS SDD *.spx", "*.spx", "", On, Off, None},
        {"OriginLab (X,Y) *.odf", "*.odf", "", Keep, Keep, ShowConversionRow},
        {"Canberra MCA *.bin", "*.bin", "", Keep, Keep, None},
        {"Canberra S-100 *.mca", "*.mca", "S100", Keep, Keep, None},
        {"Canberra 35/40 *.mca", "*.mca", "S35F", Keep, Keep, None},
        {"SpecTech *.spu", "*.spu", "", Keep, Keep, None},
        {"IAEA/GANAAS/AXIL *.spe", "*.spe", "", Keep, Keep, None},
        {"ASCII *.dat", "*.dat", "", Keep, Keep, None},
        {"All", "*.*", "", Off, Off, None},
        {"OMDAQ", "*._", "OMD", On, Off, None},
        {"ORTEC/Maestro *.chn", "*.chn", "", Off, Off, None},
        {"Generic *.xml", "*.xml", "", Off, Off, None},
        {"Thermo-Scientific *.spa", "*.spa", "", Off, Off, UntickLogWithGraph},
        {"Thermo-Scientific *.spc", "*.spc", "", Off, Off, None},
        {"Old TA Instr TGA/DSC", "*.*", "ATA", Off, Off, None},
        {"GAML (XLM/W3C) *.gaml", "*.gaml", "", Off, Off, None},
        {"JCAMP (IUPAC) *.jdx;*.dx", "*.jdx;*.dx", "", Off, Off, None},
        {"DICOM (NEMA}", "*.dcm;*.", "DICOM", Off, Off, None},
        {"Shimadzu *.spc", "*.spc", "Shim_SPC", Off, Off, None},
        {"Shimadzu *.pho", "*.pho", "Shim_PHO", Off, Off, None},
        {"Phillips/PAN *.rd", "*.rd", "", Off, Off, None},
        {"ANSI N42.42 *.n42", "*.n42;*.xml", "", Off, Off, None},
    }};
    return rows;
}

std::vector<std::string> subFormats() {
    std::vector<std::string> names;
    for (const CatalogRow& row : formatCatalog())
        if (*row.subtype) names.emplace_back(row.subtype);
    return names;
}

namespace {

constexpr std::size_t kAllRow = 11;

// The characters that separate patterns while a pattern list is typed.
bool isSeparator(char c) {
    return c == '\\' || c == '|' || c == '/' || c == ',' || c == ' ' || c == ':' || c == ';';
}

} // namespace

bool& FormatOptions::box(Box b) {
    switch (b) {
    case spe_:
        return s_.SPE;
    case spo_:
        return s_.SPO;
    case graph_:
        return s_.DsGr;
    case log_:
        return s_.LogScale;
    case omdaq_:
        return s_.cOMDAQ;
    case dxp_:
        break;
    }
    return s_.cDXP;
}

// Applies no exclusion between SPE and SPO, so changes to those two go through setSPE and setSPO
// instead.
void FormatOptions::setBox(Box b, bool ticked) {
    box(b) = ticked;
}

void FormatOptions::setSPE(bool ticked) {
    if (s_.SPE == ticked) return;
    // Stored before the other box is cleared: with SPO ticked, setSPE(true) calls setSPO(false),
    // which no longer finds both set and stops there.
    s_.SPE = ticked;
    if (s_.SPE && s_.SPO) setSPO(false);
}

void FormatOptions::setSPO(bool ticked) {
    if (s_.SPO == ticked) return;
    s_.SPO = ticked;
    if (s_.SPE && s_.SPO) setSPE(false);
}

void FormatOptions::applyTick(Box b, Tick t) {
    if (t == Tick::Keep) return;
    if (b == spe_)
        setSPE(t == Tick::On);
    else
        setSPO(t == Tick::On);
}

void FormatOptions::showConversionRow(bool shown) {
    omdaqShown_ = dxpShown_ = shown;
    height_ = shown ? kTallHeight : kNormalHeight;
    // Hiding the row also unticks both boxes, so no option stays on that the user can't see.
    if (!shown) s_.cOMDAQ = s_.cDXP = false;
}

void FormatOptions::open() {
    s_.outExt = {".dat", ".spe", ".spo"};
    setComboText(text1_);
    omdaqShown_ = false;
}

void FormatOptions::chooseItem(int position) {
    showConversionRow(false);
    s_.specSubtype = "";
    // A position outside the table, such as -1 or 25, selects row 11, "All".
    const std::size_t at = position >= 0 && static_cast<std::size_t>(position) < kCatalogSize
                               ? static_cast<std::size_t>(position)
                               : kAllRow;
    const CatalogRow& row = formatCatalog()[at];
    selected_ = static_cast<int>(at);
    combo_ = row.item; // choosing an entry shows it in the edit field without a change
    caretAtEnd_ = false;
    setText1(row.pattern);
    // Assigned after setText1, because that method can write specSubtype too.
    s_.specSubtype = row.subtype;
    applyTick(spe_, row.spe);
    applyTick(spo_, row.spo);
    if (row.extra == CatalogExtra::ShowConversionRow) showConversionRow(true);
    if (row.extra == CatalogExtra::UntickLogWithGraph && s_.DsGr) s_.LogScale = false;
}

void FormatOptions::setComboText(const std::string& t) {
    if (t == combo_) return;
    combo_ = t;
    caretAtEnd_ = false;
    if (t == "-odat" || t == "-dat") {
        s_.message(kNoLongerSupported, Icon::Critical, Buttons::OK);
        setComboText("*.cnf");
        return;
    }
    // A copy, because setText1 may call back into setComboText and change combo_ while its
    // argument is still in use.
    const std::string text = combo_;
    setText1(text);
    // Tests text1_ rather than the argument, since setText1 may have replaced the text.
    showConversionRow(text1_ == "*.odf");
}

void FormatOptions::setText1(const std::string& t) {
    if (t == text1_) return;
    text1_ = t;
    if (!t.empty() && isSeparator(t.front())) {
        setText1("");
        return;
    }
    if (!t.empty() && isSeparator(t.back())) {
        // Typing "*.cnf," stores "*.cnf;" in both text fields and leaves pattern_ at its former
        // value. The nested calls stop once the two fields hold the same list.
        std::string list = t;
        list.back() = ';';
        setText1(list);
        setComboText(list);
        caretAtEnd_ = true;
        return; // a pattern list is being typed: the file list keeps its pattern
    }
    const std::string lower = lowerCase(t);
    if (lower == "-dat" || lower == "-odat") {
        // Both switches become the pattern "*.dat" with sub-format "-dat"; only the ticked box
        // tells them apart, SPE for "-dat" and SPO for "-odat".
        setText1("*.dat");
        s_.specSubtype = "-dat";
        if (lower == "-dat") {
            setSPE(true);
            setSPO(false);
        } else {
            setSPO(true);
            setSPE(false);
        }
    }
    pattern_ = text1_;
}

} // namespace trelvo
