#pragma once

#include "DialogTestSupport.h"
#include "TypeDialogTraits.h"
#include "support/FakeUserPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// One of the two type dialogs over a store in a temporary folder that starts with the
// traits' two types (IDs 1 and 2); before holds them as stored.
template <class Traits> class TypeDialogFixture : public ::testing::Test {
protected:
    using Dialog = typename Traits::Dialog;
    using Record = typename Traits::Record;

    void SetUp() override {
        for (Record type : Traits::Seeds()) {
            ASSERT_TRUE(Traits::Add(store, type));
        }
        before = Traits::All(store);
    }
    // Opens the dialog as the main window does, without the modal loop.
    void Open(const char* mode, qint32 id = 0) {
        dialog.Mode = QString::fromLatin1(mode);
        dialog.ID = id;
        dialog.show();
    }
    void Type(ZEPTextBox* box, const QString& text) { TypeInto(box->Edit(), text); }
    Record Stored(qint32 id) const {
        Record type;
        type.ID = id;
        EXPECT_TRUE(Traits::Get(store, type));
        return type;
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    typename Traits::Store store{dir.filePath(Traits::kStoreFile), prompts};
    QList<Record> before;
    Dialog dialog{store, prompts, shell};
};
