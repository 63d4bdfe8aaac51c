/*
 * Makes the one QApplication on the first call of app() and has a googletest environment destroy
 * it after the last test, while main is still running.
 */
#include "gui_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace trelvo::gui::test {
namespace {

// QApplication keeps references to argc and argv, so both need static storage.
int argc = 1;
char name[] = "trelvo_gui_tests";
char* argv[] = {name, nullptr};
std::unique_ptr<QApplication> instance;

class Application : public ::testing::Environment {
  public:
    void TearDown() override { instance.reset(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new Application);

} // namespace

QApplication& app() {
    if (!instance) instance = std::make_unique<QApplication>(argc, argv);
    return *instance;
}

} // namespace trelvo::gui::test
