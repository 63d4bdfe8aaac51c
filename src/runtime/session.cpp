#include "runtime/session.h"

#include "runtime/files.h"
#include "runtime/input_watch.h"
#include "runtime/paths.h"

#include <filesystem>

namespace trelvo {

Session::Session(Host& h, Clock& c) : host(h), clock(c) {}

void Session::clearLists() {
    List1.clear();
    List2.clear();
    host.listsChanged();
}

void Session::setStatus(const std::string& text) {
    statusText = text;
    host.statusChanged();
}

// The colour is stored first, so the single notification sent by the other overload covers both
// changes.
void Session::setStatus(const std::string& text, std::uint32_t colour) {
    statusColour = colour;
    setStatus(text);
}

void Session::setStatusColour(std::uint32_t colour) {
    statusColour = colour;
    host.statusChanged();
}

void Session::setStatusBold(bool bold) {
    statusBold = bold;
    host.statusChanged();
}

void Session::setProgress(double value) {
    progress = value;
    host.progressChanged();
}

Answer Session::message(const std::string& text, Icon icon, Buttons buttons,
                        const std::string& title) {
    settleOutputsBehind(); // what the batch shows comes after the outputs written before it
    return host.messageBox(text, icon, buttons, title);
}

void Session::reject(const std::string& text, Icon icon, const std::string& title) {
    // an input that another program changed while it was read is rejected for that change
    failIfInputChanged();
    settleOutputsBehind();
    ++rejections;
    host.messageBox(text, icon, Buttons::OK, title);
}

void Session::reportPartFailure(const std::string& text, Icon icon) {
    settleOutputsBehind();
    ++partsFailed;
    host.messageBox(text, icon, Buttons::OK, "");
}

std::string Session::outputPath(std::string_view formed) const {
    return inFolder(outputFolder, formed);
}

std::string Session::workPath(const std::string& name) const {
    std::string folder =
        workingFolder.empty() ? nameOf(std::filesystem::current_path()) : workingFolder;
    if (folder.empty() || !isPathSeparator(folder.back())) folder += kSeparator;
    return folder + name;
}

std::string Session::leftPath(const std::string& name, const std::string& input) const {
    if (!outputFolder.empty()) return inFolder(outputFolder, name);
    if (!leftBesideInputs) return workPath(name);
    const std::string folder = folderOf(input);
    // An input named without a folder gives the bare name, relative to the process's current
    // folder.
    return folder.empty() ? name : inFolder(folder, name);
}

bool Session::debugSwitch() const {
    return commandLine == "/debug" || commandLine == "/deb" || commandLine == "/d";
}
bool Session::noTimeSwitch() const {
    return commandLine == "/noTime";
}
bool Session::timeSwitch() const {
    return commandLine == "/time" || commandLine == "/t";
}

void Session::pause(double t) {
    wait(t, false);
}
void Session::delaySec(double t) {
    wait(t, true);
}

// Sums the steps between successive readings: from 86399.5 to 0.25 adds 0.75. With t = 0 a pause
// returns at the first reading, while delaySec waits until the clock has moved.
void Session::wait(double t, bool strictly) {
    if (host.skipWaits()) return;
    const double start = clock.secondsSinceMidnight();
    double last = start, elapsed = 0;
    for (;;) {
        const double now = clock.secondsSinceMidnight();
        // the clock starts again at midnight: count what passed before and after it
        elapsed += now >= last ? now - last : now + 86400.0 - last;
        last = now;
        if (strictly ? elapsed > t : elapsed >= t) return;
        host.keepAlive();
        // waitCut is used up by the wait it ends; stopRequested stays set.
        if (waitCut || stopRequested) {
            waitCut = false;
            return;
        }
    }
}

} // namespace trelvo
