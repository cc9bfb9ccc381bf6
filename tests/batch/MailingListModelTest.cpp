#include "batch/MailingListModel.h"

#include "lists/AddressListReader.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A contacts export: row 3 names someone with only an e-mail address, row 6 is empty, and
// the Burg column is one this program does not read (so the towns may be there).
const QByteArray kContacts = "Name,Street,Burg,Email\r\n"
                             "Ann Lee,1 Elm St,Springfield,ann@example.com\r\n"
                             "Bob Roe,,,bob@example.com\r\n"
                             "Cy Day,2 Oak Ave,Shelbyville,\r\n"
                             "Dee Fox,3 Ash Rd,Springfield,\r\n"
                             ",,,\r\n"
                             "Eve Kim,,,eve@example.com\r\n"
                             "Flo Ng,4 Pine Ct,Ogdenville,\r\n";

AddressList Contacts() {
    return addresslist::ReadBytes(kContacts, QStringLiteral("contacts.csv"));
}

QStringList ShownNames(const MailingListModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names.append(model.data(model.index(row, MailingListModel::kAddressColumn))
                         .toString()
                         .section(QStringLiteral(", "), 0, 0));
    }
    return names;
}

QStringList FirstLines(const QStringList& addresses) {
    QStringList names;
    for (const QString& address : addresses) {
        names.append(address.section(QStringLiteral("\r\n"), 0, 0));
    }
    return names;
}

} // namespace

TEST(MailingListModelTest, ShowsEachAddressWithItsRowAndTheRowsSkippedWithTheirReason) {
    MailingListModel model;
    model.SetList(addresslist::ReadBytes(kContacts, QStringLiteral("contacts.csv")));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(ShownNames(model), (QStringList{"Ann Lee", "Cy Day", "Dee Fox", "Flo Ng"}));
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.append(model.data(model.index(row, MailingListModel::kRowColumn)).toInt());
        EXPECT_EQ(model.data(model.index(row, MailingListModel::kRowColumn), Qt::CheckStateRole),
                  Qt::Checked);
    }
    EXPECT_EQ(rows, (QList<int>{2, 4, 5, 8}));
    const QList<MailingListModel::SkippedRow> skipped = model.SkippedRows();
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_EQ(skipped[0].line, 3);
    EXPECT_EQ(skipped[1].line, 7);
    EXPECT_EQ(skipped[0].reason, QStringLiteral("no address"));
    EXPECT_EQ(model.IgnoredColumns(), QStringList{QStringLiteral("Burg")});
    EXPECT_EQ(model.ChosenCount(), 4);
}

// Rows skipped by each reader: a vCard contact with only an e-mail address, a table row that
// names someone without an address.
TEST(MailingListModelTest, SkippedRowsOfEveryKindOfListAreNamedByTheirLine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<int> skipped;
        int shown;
    };
    const Case cases[] = {
        {"cards.vcf",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nADR:;;1 Elm St;Town;;;\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nEMAIL:bob@example.com\r\nEND:VCARD\r\n",
         {6},
         1},
        {"list.csv", "Name,Street\r\nAnn,1 Elm St\r\nBob,\r\nCy,2 Oak Ave\r\nDee,\r\n", {3, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailingListModel model;
        model.SetList(addresslist::ReadBytes(c.bytes, QString::fromLatin1(c.name)));
        QList<int> lines;
        for (const MailingListModel::SkippedRow& row : model.SkippedRows()) {
            lines.append(row.line);
        }
        EXPECT_EQ(lines, c.skipped);
        EXPECT_EQ(model.rowCount(), c.shown);
    }
}

TEST(MailingListModelTest, SearchShowsMatchingRowsAndKeepsTheChecksOfHiddenOnes) {
    struct Case {
        const char* search;
        QStringList shown;
    };
    const Case cases[] = {
        {"EE", {"Ann Lee", "Dee Fox"}}, // case ignored
        {"  OAK ", {"Cy Day"}},         // any line; spaces around are no part of it
        {"5", {"Dee Fox"}},             // a row of the file
        {"Nobody", {}},
        {"", {"Ann Lee", "Cy Day", "Dee Fox", "Flo Ng"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        MailingListModel model;
        model.SetList(Contacts());
        model.SetSearch(QString::fromLatin1(c.search));
        EXPECT_EQ(ShownNames(model), c.shown);
    }

    MailingListModel model;
    model.SetList(Contacts());
    model.setData(model.index(1, MailingListModel::kRowColumn), Qt::Unchecked,
                  Qt::CheckStateRole); // Cy Day
    model.SetSearch(QStringLiteral("ee"));
    model.CheckShown(false); // "none" acts on Ann Lee and Dee Fox only
    model.SetSearch(QString());
    EXPECT_EQ(FirstLines(model.ChosenAddresses()), QStringList{QStringLiteral("Flo Ng")});
    EXPECT_EQ(model.ChosenCount(), 1);
    model.SetSearch(QStringLiteral("ann"));
    model.CheckShown(true);
    model.SetSearch(QString());
    EXPECT_EQ(FirstLines(model.ChosenAddresses()), (QStringList{"Ann Lee", "Flo Ng"}));
}

TEST(MailingListModelTest, LeavingRowsOutKeepsTheOthersInTheListsOrderAndTellsOfIt) {
    MailingListModel model;
    model.SetList(Contacts());
    QSignalSpy changed(&model, &MailingListModel::ChosenChanged);
    EXPECT_TRUE(model.setData(model.index(0, MailingListModel::kRowColumn), Qt::Unchecked,
                              Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(2, MailingListModel::kRowColumn), Qt::Unchecked,
                              Qt::CheckStateRole));
    // Only the check box column checks; the address is not edited.
    EXPECT_FALSE(model.setData(model.index(1, MailingListModel::kAddressColumn), Qt::Unchecked,
                               Qt::CheckStateRole));
    EXPECT_FALSE(model.flags(model.index(1, MailingListModel::kAddressColumn)) &
                 Qt::ItemIsUserCheckable);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(FirstLines(model.ChosenAddresses()), (QStringList{"Cy Day", "Flo Ng"}));
    EXPECT_EQ(model.ChosenCount(), 2);
    EXPECT_EQ(model.data(model.index(0, MailingListModel::kRowColumn), Qt::CheckStateRole),
              Qt::Unchecked);
    model.CheckShown(true);
    EXPECT_EQ(model.ChosenCount(), 4);
    model.CheckShown(false);
    EXPECT_TRUE(model.ChosenAddresses().isEmpty());
}

namespace {

struct ExtentCase {
    const char* what;
    qint16 columns, rows;
    float startColumn, startRow;
    int pieces;
    int sheets, nextColumn, nextRow;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.what;
}

class ListRunExtentTest : public testing::TestWithParam<ExtentCase> {};

} // namespace

TEST_P(ListRunExtentTest, SheetsAndTheNextLabelAreWalkedAsTheJobWalksThem) {
    const ExtentCase& c = GetParam();
    ListRunPlan plan;
    plan.labelType.Columns = c.columns;
    plan.labelType.Rows = c.rows;
    plan.labelType.StartColumn = c.startColumn;
    plan.labelType.StartRow = c.startRow;
    const ListRunExtent extent = ExtentOf(plan, c.pieces);
    EXPECT_EQ(extent.pieces, c.pieces);
    EXPECT_EQ(extent.sheets, c.sheets);
    EXPECT_EQ(extent.nextColumn, c.nextColumn);
    EXPECT_EQ(extent.nextRow, c.nextRow);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ListRunExtentTest,
    testing::Values(
        ExtentCase{"none", 3, 10, 1, 1, 0, 0, 1, 1},
        ExtentCase{"one sheet, part full", 3, 10, 1, 1, 5, 1, 3, 2},
        ExtentCase{"a full sheet ends on the next one's first label", 3, 10, 1, 1, 30, 1, 1, 1},
        ExtentCase{"one label over a sheet", 3, 10, 1, 1, 31, 2, 2, 1},
        ExtentCase{"510 from the middle of a sheet", 3, 10, 2, 4, 510, 18, 2, 4},
        ExtentCase{"a start that rounds, halves to even", 3, 10, 2.5, 1.5, 1, 1, 3, 2}));

TEST(ListRunExtentTest, EnvelopesCountNoSheetsAndThePlanIsDescribed) {
    ListRunPlan plan;
    plan.labels = false;
    plan.typeName = QStringLiteral("Size 10");
    plan.printer = QStringLiteral("Office Laser");
    plan.tray = QStringLiteral("Manual feed");
    EXPECT_EQ(DescribePlan(plan, ExtentOf(plan, 12)),
              (QStringList{"Envelope type: Size 10", "Printer: Office Laser", "Tray: Manual feed",
                           "12 envelopes"}));

    ListRunPlan labels;
    labels.typeName = QStringLiteral("Three across");
    labels.printer = QStringLiteral("Save as PDF");
    labels.labelType.Columns = 3;
    labels.labelType.Rows = 10;
    labels.labelType.StartColumn = 2;
    labels.labelType.StartRow = 1;
    EXPECT_EQ(DescribePlan(labels, ExtentOf(labels, 30)),
              (QStringList{"Label type: Three across", "Printer: Save as PDF",
                           "Start at: column 2, row 1",
                           "30 labels on 2 sheets; next label: column 2, row 1"}));
}
