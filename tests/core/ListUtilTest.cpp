/*
 * Tests the list helpers against FakeListControl, which counts click-handler runs, and against a
 * TabbedListControl subclass that records the last tab stops and extent passed in.
 */
#include "core/ListUtil.h"

#include "support/FakeListControl.h"

#include <gtest/gtest.h>

using namespace basFuncLib;

namespace {

// The second and third entries differ only in case, so tests can tell which of two
// case-insensitive matches gets picked.
FakeListControl Printers() {
    FakeListControl list;
    FillPrinterList(list, {QStringLiteral("Office"), QStringLiteral("HP LaserJet"),
                           QStringLiteral("hp laserjet")});
    return list;
}

// Both overrides only store their argument, so the scaling done by the helpers can be read back.
class RecordingTabbedList : public TabbedListControl {
public:
    void SetTabStops(const QList<int>& stops) override { this->stops = stops; }
    void SetHorizontalExtent(int pixels) override { extent = pixels; }
    QList<int> stops;
    int extent = -1;
};

} // namespace

TEST(FillPrinterListTest, ReplacesTheEntriesInCollectionOrderWithoutSelecting) {
    FakeListControl list;
    list.AddItem(QStringLiteral("old"));
    FillPrinterList(list, {QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(list.Texts(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.clicks, 0);
}

// The first equal entry wins, index 1 rather than 2. The second call moves clicks from 1 to 3, so
// the selection was cleared and set again, with the handler firing both times.
TEST(SelectListItemTest, SelectsTheFirstEntryEqualWithoutRegardToCase) {
    FakeListControl list = Printers();
    SelectListItem(list, QStringLiteral("hp LASERJET"));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.clicks, 1);
    SelectListItem(list, QStringLiteral("HP LaserJet"));
    // Through no selection and back: the click handler ran for both changes.
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.clicks, 3);
}

// Selecting Office fires once and the miss clears the selection for a second fire. Empty text on
// an already cleared list changes nothing.
TEST(SelectListItemTest, NoMatchOrEmptyTextLeavesNoSelection) {
    FakeListControl list = Printers();
    SelectListItem(list, QStringLiteral("Office"));
    SelectListItem(list, QStringLiteral("Nowhere"));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.clicks, 2);
    SelectListItem(list, QString());
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.clicks, 2); // nothing changed, no handler
}

// Every value is multiplied by four, for example 40 to 160 and 200 to 800. 8191 still gives 32764
// with no clamping.
TEST(ListBoxTest, TabStopsAndExtentAreScaledByFour) {
    RecordingTabbedList list;
    SetListTabStops(list, {40, 80, 240});
    EXPECT_EQ(list.stops, (QList<int>{160, 320, 960}));
    SetListHorizontalExtent(list, 200);
    EXPECT_EQ(list.extent, 800);
    SetListHorizontalExtent(list, 8191);
    EXPECT_EQ(list.extent, 32764);
}
