/*
 * Runs three checks over a window's widgets, each returning one line of text per finding. CutTexts
 * measures each shown caption or hint with the widget's font metrics and compares that with the
 * room the style or the widget's rectangle gives; NeedsRoom writes the report. AccessKeyClashes
 * gathers the letter after each caption's marker into a map from key to carriers across the whole
 * window, checks each menu on its own, and lets AddClashes report every key with more than one
 * carrier unless the carriers make up an allowed group. UntranslatedTexts collects every text a
 * widget and its accessible items expose, strips the marked spans, web addresses and data texts,
 * and reports what still holds a letter.
 */
#include "TextFaults.h"

#include "controls/Tab95Surface.h"
#include "controls/ZEPCheckBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

namespace {

QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The text as drawn: an access key's marker left out, a doubled one drawn once.
QString Drawn(const QString& caption) {
    // For example "Pri&nt" gives "Print" and "A&&B" gives "A&B"; an ampersand at the very end has
    // nothing after it and is kept as drawn.
    QString drawn;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        drawn.append(caption[i]);
    }
    return drawn;
}

bool Shown(const QWidget* widget, const QWidget& window) {
    // isVisibleTo asks whether the widget would be visible once the window is shown; separate
    // top-level windows inside the tree, such as menus, are left out.
    return widget->isVisibleTo(&window) && !widget->isWindow();
}

void NeedsRoom(QStringList& faults, const QWidget* widget, const QString& text, int needs, int has,
               const char* what = "pixels") {
    // Only a shortfall is reported, so a text that needs exactly its room fits; the report reads
    // like "cmdPrint: "&Print" needs 61 pixels, has 52".
    if (needs > has) {
        faults.append(QStringLiteral("%1: \"%2\" needs %3 %4, has %5")
                          .arg(NameOf(widget), text)
                          .arg(needs)
                          .arg(QString::fromLatin1(what))
                          .arg(has));
    }
}

void CheckLabel(const QLabel* label, QStringList& faults) {
    const QString text = label->text();
    // Rich text is laid out as a document, which plain font metrics do not measure, so such labels
    // are not checked.
    if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) {
        return;
    }
    // The ampersand counts as a marker only for a label with a buddy; without one the text is
    // measured as it stands.
    const QString drawn = label->buddy() ? Drawn(text) : text;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        // Wrapped within the room's width, the text's height is compared with the room's; the
        // width is checked too, because a single word longer than the room cannot be wrapped and
        // widens the bounding rectangle.
        const QRect needs =
            metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), drawn);
        NeedsRoom(faults, label, text, needs.height(), room.height(), "pixels of height");
        NeedsRoom(faults, label, text, needs.width(), room.width());
        return;
    }
    // Unwrapped, the widest line must fit the width, and the height is the number of lines times
    // the line height: two lines at 16 pixels need 32.
    const QStringList lines = drawn.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    NeedsRoom(faults, label, text, widest, room.width());
    NeedsRoom(faults, label, text, int(lines.size()) * metrics.height(), room.height(),
              "pixels of height");
}

void CheckButton(const QAbstractButton* button, QStringList& faults) {
    const QString text = button->text();
    if (text.isEmpty()) {
        return;
    }
    // The option is filled from the button itself, so the style works out the contents rectangle
    // just as it would when drawing it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int beside = 0;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (!button->icon().isNull()) {
        // A push button with an icon draws the icon beside its text, so the icon's width plus 4
        // pixels is added to what the text needs.
        beside = button->iconSize().width() + 4;
    } else if (!qobject_cast<const QPushButton*>(button)) {
        return; // tool buttons show pictures
    }
    // For check boxes and radio buttons this contents rectangle leaves out the indicator, so only
    // the room beside it counts.
    const QRect room = button->style()->subElementRect(contents, &option, button);
    NeedsRoom(faults, button, text, button->fontMetrics().horizontalAdvance(Drawn(text)) + beside,
              room.width());
}

void CheckGroupBox(const QGroupBox* box, QStringList& faults) {
    if (box->title().isEmpty()) {
        return;
    }
    // The title stands on the frame, from a little in from its left edge.
    const int indent = box->fontMetrics().averageCharWidth();
    // The title plus one average character's width on each side is compared with the whole width
    // of the box.
    NeedsRoom(faults, box, box->title(),
              box->fontMetrics().horizontalAdvance(Drawn(box->title())) + 2 * indent, box->width());
}

// A hint shown in an empty box: a drop-down with nothing chosen, an edit field with no text.
void CheckHint(const QWidget* box, QStringList& faults) {
    QRect room;
    QString hint;
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        // A drop-down with an item chosen shows that item and not the hint, and one without a hint
        // has nothing to measure.
        if (combo->currentIndex() >= 0 || combo->placeholderText().isEmpty()) {
            return;
        }
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, combo);
        hint = combo->placeholderText();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        if (!edit->text().isEmpty() || edit->placeholderText().isEmpty()) {
            return;
        }
        // The field's frame and the few pixels Qt keeps free on either side of its text.
        room = edit->contentsRect().adjusted(4, 0, -4, 0);
        hint = edit->placeholderText();
    } else {
        return;
    }
    NeedsRoom(faults, box, hint, box->fontMetrics().horizontalAdvance(hint), room.width());
}

void CheckTabs(const Tab95Surface* surface, QStringList& faults) {
    // Each tab's drawn caption is measured against the width of that tab's own rectangle.
    for (const Tab95Surface::Tab& tab : surface->Tabs()) {
        NeedsRoom(faults, surface, tab.caption,
                  surface->fontMetrics().horizontalAdvance(Drawn(tab.caption)), tab.rect.width());
    }
}

// The letter after a caption's access-key marker, lower case; none when it has none.
QChar AccessKey(const QString& caption) {
    // For "&&Save &As" the doubled marker at the start is skipped and the key is 'a'; a marker in
    // the last place has no letter after it and gives no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption[i + 1].toLower();
            }
            ++i;
        }
    }
    return QChar();
}

// Who carries an access key: the control's name, for a check box of our own the name of the
// control around it, and its caption.
QString Carrier(const QWidget* widget, const QString& caption) {
    const QWidget* named = widget;
    // The name reported is that of the surrounding check box of our own, so that allowed groups
    // can name it as, for example, chkReturnPrint.
    if (widget->parentWidget() && qobject_cast<const ZEPCheckBox*>(widget->parentWidget())) {
        named = widget->parentWidget();
    }
    return NameOf(named) + QLatin1String(" \"") + caption + QLatin1Char('"');
}

// The first word of each carrier is its name; the sorted names must equal some sorted allowed
// group exactly, so a third control on the same key still counts as a clash.
bool Allowed(const QStringList& carriers, const QList<QStringList>& allowed) {
    QStringList names;
    for (const QString& carrier : carriers) {
        names.append(carrier.section(QLatin1Char(' '), 0, 0));
    }
    names.sort();
    // The group is taken by value, so sorting it leaves the caller's list unchanged.
    return std::any_of(allowed.cbegin(), allowed.cend(), [&](QStringList group) {
        group.sort();
        return group == names;
    });
}

void AddClashes(const QMap<QChar, QStringList>& keys, const QString& where, QStringList& faults,
                const QList<QStringList>& allowed = {}) {
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // Allowed is consulted only for keys that more than one carrier shares.
        if (it.value().size() > 1 && !Allowed(it.value(), allowed)) {
            faults.append(where + QString(it.key()) + QLatin1String(": ") +
                          it.value().join(QLatin1String(", ")));
        }
    }
}

void MenuClashes(const QMenu* menu, QStringList& faults) {
    QMap<QChar, QStringList> keys;
    for (const QAction* action : menu->actions()) {
        const QChar key = AccessKey(action->text());
        // Only visible entries count, and an entry without a marker gives a null key and is left
        // out; each menu gets its own map, so keys may repeat across menus.
        if (!key.isNull() && action->isVisible()) {
            keys[key].append(QLatin1String("\"") + action->text() + QLatin1Char('"'));
        }
    }
    AddClashes(keys, QStringLiteral("menu \"%1\": ").arg(menu->objectName()), faults);
}

// Leaves out the texts between marks, the innermost first, then web addresses and the data
// texts.
QString Unmarked(QString text, const QStringList& dataTexts) {
    // Matches an opening mark, then text with neither mark, then a closing mark, which is always
    // an innermost span.
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    static const QRegularExpression address(QStringLiteral("https?://\\S+"));
    // Web addresses go first, before the marked spans are removed.
    text.remove(address);
    // Each pass removes the innermost spans, which turns their outer spans into innermost ones;
    // the loop stops once a pass removes nothing, so nesting at any depth is emptied.
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    // The longest first, so that a shorter one inside it ("8160" in "J8160") takes nothing.
    QStringList longestFirst = dataTexts;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& data : longestFirst) {
        // A one-character data text is skipped, because removing it would erase that character
        // from everywhere in the text.
        if (data.size() > 1) {
            text.remove(data);
        }
    }
    return text;
}

void AddText(QStringList& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        // Empty texts are dropped; the tab separates the place from the text, and
        // UntranslatedTexts splits them apart again there.
        texts.append(where + QLatin1Char('\t') + text);
    }
}

void AccessibleTexts(QAccessibleInterface* node, const QString& where, QStringList& texts,
                     int depth) {
    // A null or invalid node ends the walk, and so does a depth beyond 8.
    if (node == nullptr || !node->isValid() || depth > 8) {
        return;
    }
    AddText(texts, where + QLatin1String(" (accessible name)"), node->text(QAccessible::Name));
    AddText(texts, where + QLatin1String(" (accessible description)"),
            node->text(QAccessible::Description));
    if (node->object() != nullptr && node->object()->isWidgetType() && depth > 0) {
        return; // a widget child has its own turn
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Only items that are not widgets, such as rows or header cells, are followed, because
        // every widget gets its own call from UntranslatedTexts.
        if (child != nullptr && (child->object() == nullptr || !child->object()->isWidgetType())) {
            AccessibleTexts(child, where + QLatin1String(" > item"), texts, depth + 1);
        }
    }
}

// Every text a control shows, as "where<TAB>text".
void TextsOf(const QWidget* widget, QStringList& texts) {
    const QString where = NameOf(widget);
    if (widget->isWindow()) {
        // Only a top-level window has a title of its own to collect.
        AddText(texts, where + QLatin1String(" (title)"), widget->windowTitle());
    }
    AddText(texts, where + QLatin1String(" (tooltip)"), widget->toolTip());
    AddText(texts, where + QLatin1String(" (status tip)"), widget->statusTip());
    AddText(texts, where + QLatin1String(" (what's this)"), widget->whatsThis());
    // The first matching kind decides which caption is collected; the tips above and the
    // accessible texts below are gathered for every widget.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        AddText(texts, where, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        AddText(texts, where, button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        AddText(texts, where, box->title());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        AddText(texts, where + QLatin1String(" (placeholder)"), edit->placeholderText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) {
            AddText(texts, where + QLatin1String(" (entry)"), combo->itemText(i));
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        AddText(texts, where + QLatin1String(" (title)"), menu->title());
        for (const QAction* action : menu->actions()) {
            AddText(texts, where + QLatin1String(" (entry)"), action->text());
            // A tip that only repeats the entry's drawn text without "..." is not collected a
            // second time: "&Open..." with the tip "Open" adds only the entry.
            AddText(texts, where + QLatin1String(" (entry tip)"),
                    action->toolTip() == Drawn(action->text()).remove(QStringLiteral("..."))
                        ? QString()
                        : action->toolTip());
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        if (view->model() != nullptr) {
            // Only the horizontal headers are read, one for each column of the model.
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                AddText(texts, where + QLatin1String(" (header)"),
                        view->model()->headerData(c, Qt::Horizontal).toString());
            }
        }
    } else if (const auto* surface = qobject_cast<const Tab95Surface*>(widget)) {
        for (const Tab95Surface::Tab& tab : surface->Tabs()) {
            AddText(texts, where + QLatin1String(" (tab)"), tab.caption);
        }
    }
    // Starts at the widget's own accessible node, at depth 0, so its name and description are
    // collected before its items.
    AccessibleTexts(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)), where,
                    texts, 0);
}

} // namespace

QStringList CutTexts(const QWidget& window) {
    QStringList faults;
    // findChildren searches recursively, so every widget at any depth is checked, not only the
    // window's direct children.
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!Shown(widget, window)) {
            continue;
        }
        // Labels are tried before buttons, and any other kind goes to CheckHint, which returns at
        // once unless the widget is a drop-down or an edit field.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            CheckLabel(label, faults);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            CheckButton(button, faults);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            CheckGroupBox(box, faults);
        } else if (const auto* surface = qobject_cast<const Tab95Surface*>(widget)) {
            CheckTabs(surface, faults);
        } else {
            CheckHint(widget, faults);
        }
    }
    return faults;
}

QStringList AccessKeyClashes(const QWidget& window, const QList<QStringList>& allowed) {
    QStringList faults;
    QMap<QChar, QStringList> keys;
    // One map serves the whole window, so two controls anywhere in it that share a key clash even
    // when they sit in different frames.
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        // Menus are top-level windows and would fail the Shown test, so they are checked here
        // first, each against its own entries only.
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            MenuClashes(menu, faults);
            continue;
        }
        if (!Shown(widget, window) || !widget->isEnabled()) {
            continue;
        }
        QString caption;
        // A label's key counts only when it has a buddy, because only then does the key do
        // anything.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) {
            caption = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            caption = button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            caption = box->title();
        } else if (const auto* surface = qobject_cast<const Tab95Surface*>(widget)) {
            for (const Tab95Surface::Tab& tab : surface->Tabs()) {
                if (const QChar key = AccessKey(tab.caption); !key.isNull()) {
                    keys[key].append(Carrier(surface, tab.caption));
                }
            }
        }
        if (const QChar key = AccessKey(caption); !key.isNull()) {
            keys[key].append(Carrier(widget, caption));
        }
    }
    AddClashes(keys, QString(), faults, allowed);
    return faults;
}

// Qt's own font dialog, inside the font chooser: Qt's catalogues translate it.
bool InsideQtsFontDialog(const QWidget* widget) {
    // Walks up the parents, so any widget nested at any depth inside the font dialog is
    // recognised.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<const QFontDialog*>(widget)) {
            return true;
        }
    }
    return false;
}

QStringList UntranslatedTexts(const QWidget& window, const QStringList& dataTexts,
                              const QStringList& wholeTexts) {
    QStringList texts;
    // The window's own texts first, then those of every descendant outside Qt's font dialog, shown
    // or hidden.
    TextsOf(&window, texts);
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!InsideQtsFontDialog(widget)) {
            TextsOf(widget, texts);
        }
    }
    // Any Unicode letter; a text left with only digits, spaces or punctuation is not reported.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList faults;
    for (const QString& entry : texts) {
        // Everything after the first tab, so a text that holds tabs itself is kept whole.
        const QString text = entry.section(QLatin1Char('\t'), 1);
        // wholeTexts are compared with the full text before anything is stripped, so "&OK" passes
        // only when it is the entire text.
        if (!wholeTexts.contains(text) && Unmarked(text, dataTexts).contains(letter)) {
            faults.append(entry.section(QLatin1Char('\t'), 0, 0) + QLatin1String(": \"") + text +
                          QLatin1Char('"'));
        }
    }
    // The same place can show the same text more than once, such as two drop-down entries with one
    // wording, and each is reported once.
    faults.removeDuplicates();
    return faults;
}
