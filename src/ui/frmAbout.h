#pragma once

#include <QDate>
#include <QDialog>
#include <QLocale>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class Shell;
class UserPrompts;

// What the about box reads from its surroundings when it loads.
struct AboutSources {
    QDate today;         // the notice's year comes from it
    QString programFile; // its modification date goes into the version label
    QString version;     // "major.minor.revision"
    QLocale locale;      // the forms of the file's date and time: the system's

    // Today, this program's own file and the application's version.
    static AboutSources FromPlatform();
};

// The about box: icon, title, version and build date, the maker's notice and a link to the
// home page. Modal; OK, Enter and Esc close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Shell& shell, UserPrompts& prompts, QWidget* owner = nullptr,
                      const AboutSources& sources = AboutSources::FromPlatform());

    // The texts the labels show before the load fills them in (translated where shown).
    //: 9999 stands for the current year: keep it as it is.
    static constexpr const char* kNoticeDesignText = QT_TR_NOOP("Copyright \u00A9 2004-9999");
    //: Followed by the version number, e.g. "version 1.4.2".
    static constexpr const char* kVersionDesignText = QT_TR_NOOP("version");
    // The maker's name: the same in every language.
    static constexpr const char* kMakerName = "Orvanex";

    QLabel* imgIcon = nullptr;
    QLabel* lblAppTitle = nullptr;
    QLabel* lblAppVersion = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lnkHelpRoot = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load(const AboutSources& sources);
    void OpenHomePage();

    Shell& shell_;
    UserPrompts& prompts_;
};
