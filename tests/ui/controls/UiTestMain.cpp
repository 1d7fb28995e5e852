// One QApplication for every window test, made before the first test runs.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Google Test calls SetUp before the first test and TearDown after the last, so the application
// outlives every widget the tests make.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Uses the offscreen platform unless QT_QPA_PLATFORM already names one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps references to argc and argv, so both live as members for as long as app_
    // does.
    int argc_ = 1;
    char name_[16] = "ui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
