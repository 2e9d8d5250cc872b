// One QApplication for the whole test program, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "main_window.h"

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // Set before the QApplication is built, since Qt picks its platform plugin when the
        // application starts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QApplication(argc_, argv_);
        tarnwick::SetApplicationTitle();
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    // Members, not locals: QApplication requires argc and argv to stay valid for as long as it
    // lives.
    int argc_ = 1;
    char name_[10] = "app_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
