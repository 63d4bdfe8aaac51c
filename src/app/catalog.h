// The format catalog and the output options of the main window, without widgets: the list of
// the 24 input formats with the file pattern, sub-format and SPE/SPO states each one sets, the
// rules that run when the format list, the pattern box or the SPE/SPO boxes change, the
// window's height and the visibility of the OMDAQ/DXP row. The window binds its widgets to a
// FormatOptions and shows its state after every call; the tests drive it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace trelvo {

class Session;

// What a catalog row does to a check box.
enum class Tick { Off, On, Keep };
enum class CatalogExtra {
    None,
    ShowConversionRow,  // the two-column format: the OMDAQ/DXP row and the tall window
    UntickLogWithGraph, // with the plot option ticked, untick the log scale
};

struct CatalogRow {
    const char* item;    // the text of the list entry
    const char* pattern; // the file pattern it sets
    const char* subtype; // specSubtype
    Tick spe, spo;
    CatalogExtra extra;
};

// the 24 entries of the first catalog, then those of the formats added since
inline constexpr std::size_t kCatalogSize = 25;
const std::array<CatalogRow, kCatalogSize>& formatCatalog();
// The sub-formats of the catalog (S100, S35F, OMD, ...), in its order: the values of
// specSubtype that a format entry sets.
std::vector<std::string> subFormats();

// Window measures in 1/1440 inch. The heights include the window frame (caption and borders),
// which the window takes as kFrameHeight; the width is that of the client area.
inline constexpr int kWindowWidth = 7155;
inline constexpr int kNormalHeight = 6030;
inline constexpr int kTallHeight = 6750;
inline constexpr int kFrameHeight = 390;

inline constexpr const char* kNoLongerSupported =
    "Option no longer supported! Set the SPE/SPO appropriate selection and try again!!";

// The state of the upper left of the main window: the text of the format list's edit field
// (Combo1), the pattern box (Text1), the file list's pattern, the window height and the bottom
// row. The check boxes, specSubtype and outExt live in the session. Setting a text or a box
// from code runs the same rule as the user's change, as long as the value really changes.
class FormatOptions {
  public:
    explicit FormatOptions(Session& s) : s_(s) {}

    void open();                             // the window opens
    void chooseItem(int position);           // an entry of the format list is chosen
    void setComboText(const std::string& t); // the edit field of the format list changes
    void setText1(const std::string& t);     // the pattern box changes
    void setSPE(bool ticked);                // SPE is clicked or set
    void setSPO(bool ticked);                // SPO is clicked or set
    void setGraph(bool ticked) { setBox(graph_, ticked); }
    void setLogScale(bool ticked) { setBox(log_, ticked); }
    void setOMDAQ(bool ticked) { setBox(omdaq_, ticked); }
    void setDXP(bool ticked) { setBox(dxp_, ticked); }

    const std::string& comboText() const { return combo_; }
    const std::string& text1() const { return text1_; }
    const std::string& filePattern() const { return pattern_; }
    int windowHeight() const { return height_; }
    bool omdaqVisible() const { return omdaqShown_; } // rOMDAQ and cOMDAQ
    bool dxpVisible() const { return dxpShown_; }     // rDXP and cDXP
    // The caret of the format list's edit field was put at the end of its text.
    bool comboCaretAtEnd() const { return caretAtEnd_; }
    int selectedItem() const { return selected_; } // -1 until an entry is chosen

  private:
    enum Box { spe_, spo_, graph_, log_, omdaq_, dxp_ };
    bool& box(Box b);
    void setBox(Box b, bool ticked);
    void applyTick(Box b, Tick t);
    void showConversionRow(bool shown);

    Session& s_;
    std::string combo_, text1_ = "*.cnf", pattern_ = "*.cnf";
    int height_ = kNormalHeight;
    bool omdaqShown_ = false, dxpShown_ = false, caretAtEnd_ = false;
    int selected_ = -1;
};

} // namespace trelvo
