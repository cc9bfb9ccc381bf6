#include <QAccessible>
#include <gtest/gtest.h>

namespace {

// Every test starts as on a desktop with no screen reader running, whatever the test
// before it started.
class ScreenReaderOff : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QAccessible::setActive(false); }
};

const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenReaderOff);
    return true;
}();

} // namespace
