/*
 * Checks the list of file formats and what choosing or typing one does to the file pattern, the
 * subtype, the SPE and SPO flags, the window height and the conversion boxes. The tests act
 * through the FormatOptions f of an Options object and read the outcome from f, from the session s
 * and from the messages its host gathered. Each Options is a freshly opened state, so loops whose
 * cases must not affect each other build one per case.
 */
#include "app/catalog.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;

// Finds a row by its exact text, odd spellings included. An unknown name gives -100, outside the
// list, so a mistyped item cannot pass for row 0.
int position(const std::string& item) {
    const auto& rows = formatCatalog();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (item == rows[i].item) return static_cast<int>(i);
    return -100;
}

// The base Bench is built before the member f, so s exists when f takes it.
struct Options : Bench {
    FormatOptions f{s};
    Options() { f.open(); }
};

TEST(Catalog, ItemsInOrderAsTheyStand) {
    const auto& rows = formatCatalog();
    EXPECT_STREQ(rows[0].item, "Genie2K *.cnf");
    EXPECT_STREQ(rows[4].item, "OriginLab (X,Y) *.odf");
    EXPECT_STREQ(rows[11].item, "All");
    EXPECT_STREQ(rows[20].item, "DICOM (NEMA}");
    EXPECT_STREQ(rows[20].pattern, "*.dcm;*.");
    EXPECT_STREQ(rows[23].item, "Phillips/PAN *.rd");
    EXPECT_STREQ(rows[24].item, "ANSI N42.42 *.n42"); // the formats added since, after them
}

TEST(Catalog, OpeningSetsTheStartState) {
    Options o;
    EXPECT_EQ(o.f.comboText(), "*.cnf");
    EXPECT_EQ(o.f.text1(), "*.cnf");
    EXPECT_EQ(o.f.filePattern(), "*.cnf");
    EXPECT_EQ(o.f.windowHeight(), kNormalHeight);
    EXPECT_FALSE(o.f.omdaqVisible());
    EXPECT_FALSE(o.f.dxpVisible());
    EXPECT_EQ(o.s.specSubtype, "");
    EXPECT_EQ(o.s.outExt[2], ".spo");
    EXPECT_TRUE(o.host.messages.empty());
}

TEST(Catalog, ChoicesSetPatternSubtypeAndBoxes) {
    struct Case {
        const char* item;
        bool speBefore, spoBefore;
        const char* pattern;
        const char* subtype;
        bool spe, spo;
    } cases[] = {
        {"OMDAQ", false, true, "*._", "OMD", true, false},
        {"FastComtec MPA3 *.mp*", true, false, "*.mpa;*.mp", "", true, false},
        {"Canberra 35/40 *.mca", false, true, "*.mca", "S35F", false, true},
        {"Bruker/AXS SDD *.spx", false, true, "*.spx", "", true, false},
        {"Genie2K *.cnf", true, false, "*.cnf", "", false, false},
        {"Old TA Instr TGA/DSC", false, true, "*.*", "ATA", false, false},
        {"Shimadzu *.pho", false, false, "*.pho", "Shim_PHO", false, false},
        {"DICOM (NEMA}", false, false, "*.dcm;*.", "DICOM", false, false},
        {"ANSI N42.42 *.n42", true, false, "*.n42;*.xml", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Options o;
        o.s.SPE = c.speBefore;
        o.s.SPO = c.spoBefore;
        // A subtype left from before shows that a choice replaces it, with an empty one too, as
        // for "Genie2K *.cnf".
        o.s.specSubtype = "-dat";
        o.f.chooseItem(position(c.item));
        EXPECT_EQ(o.f.text1(), c.pattern);
        EXPECT_EQ(o.f.filePattern(), c.pattern);
        EXPECT_EQ(o.s.specSubtype, c.subtype);
        EXPECT_EQ(o.s.SPE, c.spe);
        EXPECT_EQ(o.s.SPO, c.spo);
        EXPECT_EQ(o.f.windowHeight(), kNormalHeight);
    }
}

TEST(Catalog, PositionOutsideTheListIsAll) {
    // The last row is 24, so 25 is the first position past the end.
    for (int p : {-1, 25, 1000}) {
        Options o;
        o.s.SPE = true;
        o.f.chooseItem(p);
        EXPECT_EQ(o.f.filePattern(), "*.*");
        EXPECT_FALSE(o.s.SPE);
    }
}

// Hiding the two boxes must also clear their ticks, or a later conversion would still see cOMDAQ
// and cDXP set with nothing on screen to show it.
TEST(Catalog, TwoColumnFormatShowsTheConversionRowUntilAnotherIsChosen) {
    Options o;
    o.f.chooseItem(position("OriginLab (X,Y) *.odf"));
    EXPECT_EQ(o.f.windowHeight(), kTallHeight);
    EXPECT_TRUE(o.f.omdaqVisible());
    EXPECT_TRUE(o.f.dxpVisible());
    o.f.setOMDAQ(true);
    o.f.setDXP(true);
    o.f.chooseItem(position("ASCII *.dat"));
    EXPECT_EQ(o.f.windowHeight(), kNormalHeight);
    EXPECT_FALSE(o.f.omdaqVisible());
    EXPECT_FALSE(o.f.dxpVisible());
    EXPECT_FALSE(o.s.cOMDAQ);
    EXPECT_FALSE(o.s.cDXP);

    // typing the pattern into the edit field does the same
    o.f.setComboText("*.odf");
    EXPECT_EQ(o.f.text1(), "*.odf");
    EXPECT_EQ(o.f.windowHeight(), kTallHeight);
    EXPECT_TRUE(o.f.dxpVisible());
}

// The same item is chosen twice: the first time DsGr is still off and LogScale stays, the second
// time DsGr is on and LogScale goes. Choosing an item again therefore has to act again.
TEST(Catalog, ThermoSpaUnticksLogOnlyWithTheGraph) {
    Options o;
    o.s.LogScale = true;
    o.f.chooseItem(position("Thermo-Scientific *.spa"));
    EXPECT_TRUE(o.s.LogScale);
    o.s.DsGr = true;
    o.f.chooseItem(position("Thermo-Scientific *.spa"));
    EXPECT_FALSE(o.s.LogScale);
    EXPECT_TRUE(o.s.DsGr);
}

TEST(Catalog, TypingAPatternList) {
    Options o;
    o.f.setText1("*.cnf,");
    EXPECT_EQ(o.f.text1(), "*.cnf;");
    EXPECT_EQ(o.f.comboText(), "*.cnf;");
    EXPECT_TRUE(o.f.comboCaretAtEnd());
    // The box keeps the closing separator for further typing, while the pattern used for files
    // goes without it.
    EXPECT_EQ(o.f.filePattern(), "*.cnf");
    o.f.setText1("*.cnf;*.chn");
    EXPECT_EQ(o.f.filePattern(), "*.cnf;*.chn");
    for (const char* sep : {"\\", "|", "/", " ", ":", ";"}) {
        o.f.setText1(std::string("*.x") + sep);
        EXPECT_EQ(o.f.text1(), "*.x;") << sep;
    }
}

// The whole text goes, not just the separator: " *.cnf" leaves nothing, and the file pattern is
// emptied with it.
TEST(Catalog, PatternBeginningWithASeparatorIsEmptied) {
    for (const char* t : {" *.cnf", ",", "/x", "\\", "|a", ":", ";*.chn"}) {
        Options o;
        o.f.setText1(t);
        EXPECT_EQ(o.f.text1(), "") << t;
        EXPECT_EQ(o.f.filePattern(), "") << t;
    }
}

TEST(Catalog, DatModesOfThePatternBox) {
    struct Case {
        const char* typed;
        bool spe, spo;
    } cases[] = {{"-dat", true, false},
                 {"-DaT", true, false},
                 {"-ODAT", false, true},
                 {"-odat", false, true}};
    for (const Case& c : cases) {
        Options o;
        // Both flags start opposite to what is expected, so each case passes only if typing sets
        // the one and clears the other. The subtype is "-dat" for both modes, which leaves the
        // flags to tell them apart.
        o.s.SPE = !c.spe;
        o.s.SPO = !c.spo;
        o.f.setText1(c.typed);
        EXPECT_EQ(o.f.text1(), "*.dat") << c.typed;
        EXPECT_EQ(o.f.filePattern(), "*.dat");
        EXPECT_EQ(o.s.specSubtype, "-dat");
        EXPECT_EQ(o.s.SPE, c.spe);
        EXPECT_EQ(o.s.SPO, c.spo);
    }
}

TEST(Catalog, DatModesOfTheFormatListAreNoLongerSupported) {
    for (const char* typed : {"-dat", "-odat"}) {
        Options o;
        // Another pattern is set first, to show that the refusal goes back to the start pattern
        // "*.cnf" and not to the one in use before.
        o.f.setText1("*.chn");
        o.f.setComboText(typed);
        ASSERT_EQ(o.host.messages.size(), 1u);
        EXPECT_EQ(o.host.messages[0].text, kNoLongerSupported);
        EXPECT_EQ(o.host.messages[0].icon, Icon::Critical);
        EXPECT_EQ(o.f.comboText(), "*.cnf");
        EXPECT_EQ(o.f.text1(), "*.cnf");
        EXPECT_EQ(o.f.filePattern(), "*.cnf");
        EXPECT_EQ(o.s.specSubtype, "");
    }
}

TEST(Catalog, SpeAndSpoExcludeEachOther) {
    Options o;
    o.f.setSPE(true);
    o.f.setSPO(true);
    EXPECT_FALSE(o.s.SPE);
    EXPECT_TRUE(o.s.SPO);
    o.f.setSPE(true);
    EXPECT_TRUE(o.s.SPE);
    EXPECT_FALSE(o.s.SPO);
    EXPECT_EQ(o.s.currentOutExt(), ".spe");
    // Unticking one does not tick the other: both may be off, but not both on.
    o.f.setSPE(false);
    EXPECT_FALSE(o.s.SPE);
    EXPECT_FALSE(o.s.SPO);
}

} // namespace
} // namespace trelvo
