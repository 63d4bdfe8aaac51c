// The About window: the program's title and version, the authorship notice, the disclaimer,
// "OK" and "System Info...". Shown not modal; there is one for the whole run.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <string>

namespace trelvo {
class Session;
}

namespace trelvo::gui {

inline constexpr const char* kProgramTitle = "Trelvo";
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// "Version 1.0 build 0 (make 15.04.2019)" from the program's version numbers.
std::string versionText();

// The icon at `side` (logical pixels) on a screen of `ratio` device pixels to one: as many
// device pixels as that, whatever sizes the icon comes in.
QPixmap iconPixmap(const QIcon& icon, int side, double ratio);

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(Session& s, QWidget* parent = nullptr);

    // Starts the system-information tool. There is none to find here (no registry to name
    // one), so the button reports that.
    void StartSysInfo();

    // Narrower where the screen is: the description and disclaimer wrap so that the whole box
    // with its buttons fits into `available`.
    void fitInto(const QRect& available);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Session& s_;
};

} // namespace trelvo::gui
