#include "settings/SettingsFile.h"

#include "SettingsFixture.h"
#include "core/DataFileLock.h"
#include "support/UnprivilegedRerun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace basINI;

namespace {

SettingsLocationInputs Windows(const char* appData, const char* programFolder) {
    SettingsLocationInputs inputs;
    inputs.appData = QString::fromUtf8(appData);
    inputs.programFolder = QString::fromUtf8(programFolder);
    inputs.programFileName = QStringLiteral("Plimbo.exe");
    inputs.separator = QLatin1Char('\\');
    return inputs;
}

// Owner, group and others; Qt also reports the owner's bits again as the "user" bits.
constexpr int kModeBits = 0x7077;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(SettingsFileForTest, AppDataElseProgramFolderOnWindows) {
    EXPECT_EQ(SettingsFileFor(Windows(R"(C:\Users\u\AppData\Roaming)", R"(C:\Apps)")),
              Text(R"(C:\Users\u\AppData\Roaming\Orvanex\Plimbo\Plimbo.INI)"));
    EXPECT_EQ(SettingsFileFor(Windows("", R"(C:\Apps)")),
              Text(R"(C:\Apps\Orvanex\Plimbo\Plimbo.INI)"));
}

TEST(SettingsFileForTest, LinuxUsesAppDataElseTheConfigFolder) {
    SettingsLocationInputs inputs;
    inputs.separator = QLatin1Char('/');
    inputs.platformConfigFolder = Text("/home/u/.config/Orvanex/Plimbo");
    inputs.programFolder = Text("/usr/bin");
    inputs.programFileName = Text("plimbo");
    EXPECT_EQ(SettingsFileFor(inputs), Text("/home/u/.config/Orvanex/Plimbo/plimbo.INI"));
    inputs.appData = Text("/tmp/appdata/");
    inputs.programFileName = Text("plimbo.bin.x");
    EXPECT_EQ(SettingsFileFor(inputs), Text("/tmp/appdata/Orvanex/Plimbo/plimbo.bin.INI"));
}

TEST(SettingsFileTest, FollowsAppDataOnEveryCall) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    {
        TempAppData appData;
        EXPECT_EQ(SettingsFile(),
                  appData.ProgramFolder() + QLatin1Char('/') + program + QStringLiteral(".INI"));
    }
    const QByteArray saved = qgetenv("APPDATA");
    const bool wasSet = qEnvironmentVariableIsSet("APPDATA");
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                             QLatin1Char('/') + program + QStringLiteral(".INI");
    qputenv("APPDATA", "");
    EXPECT_EQ(SettingsFile(), expected);
    qunsetenv("APPDATA");
    EXPECT_EQ(SettingsFile(), expected);
    EXPECT_TRUE(SettingsFile().endsWith(QStringLiteral("/Orvanex/Plimbo/") + program +
                                        QStringLiteral(".INI")));
    if (wasSet) {
        qputenv("APPDATA", saved);
    }
}

TEST_F(SettingsFixture, ReadsEdgeValues) {
    const QString longValue = QString(1500, QLatin1Char('x'));
    WriteRaw("[Plimbo]\r\n"
             "Padded=   spaced out   \r\n"
             "Empty=\r\n"
             "DeliveryAddress=A\\nB\r\n"
             "Long=" +
             longValue.toLatin1() +
             "\r\n"
             "CutAtSpace=" +
             QByteArray(1022, 'y') + "   z\r\n");
    EXPECT_EQ(ReadINI(Text("Padded"), Text("x")), Text("spaced out"));
    EXPECT_EQ(ReadINI(Text("Empty"), Text("True")), QString());
    EXPECT_EQ(ReadINI(Text("DeliveryAddress"), QString()), Text("A\\nB"));
    EXPECT_EQ(ReadINI(Text("Long"), QString()), longValue.left(1023));
    EXPECT_EQ(ReadINI(Text("CutAtSpace"), QString()), QString(1022, QLatin1Char('y')));
    EXPECT_EQ(ReadINI(Text("Missing"), Text("  True ")), Text("True"));
    EXPECT_EQ(ReadINI(Text("Padded"), Text("dflt"), Text("NoSuchSection")), Text("dflt"));
}

TEST_F(SettingsFixture, MissingFileGivesDefaults) {
    EXPECT_EQ(ReadINI(Text("CurrTab"), Text("1")), Text("1"));
    EXPECT_EQ(ReadINI(Text("CurrTab"), Text("1"), {}, appData.Path() + Text("/none/x.INI")),
              Text("1"));
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(SettingsFixture, FirstWriteMakesAPrivateFolderAndFile) {
    ASSERT_FALSE(QFileInfo::exists(appData.ProgramFolder()));
    WriteINI(Text("frmMain.WindowState"), qint32(0));
    WriteINI(Text("frmMain.Left"), 1500.0);
    WriteINI(Text("frmMain.Top"), -30.5);
    WriteINI(Text("CurrTab"), qint16(2));
    WriteINI(Text("ConfirmPrint"), Flag(true));
    WriteINI(Text("PreviewFonts"), Flag(false));
    WriteINI(Text("DeliveryAddress"), Text("Zoë\\nParis"));
    WriteINI(Text("currtab"), qint16(3));
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\n"
                                    "frmMain.WindowState=0\r\n"
                                    "frmMain.Left=1500\r\n"
                                    "frmMain.Top=-30.5\r\n"
                                    "currtab=3\r\n"
                                    "ConfirmPrint=-1\r\n"
                                    "PreviewFonts=0\r\n"
                                    "DeliveryAddress=Zo\xC3\xAB\\nParis\r\n"));
    EXPECT_EQ(QFileInfo(appData.ProgramFolder()).permissions() & kModeBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QFileInfo(Path()).permissions() & kModeBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadINI(Text("DeliveryAddress"), QString()), Text("Zoë\\nParis"));
}

TEST_F(SettingsFixture, WindowsFileLoadsAndKeepsTheUsersLinesOnWrite) {
    WriteRaw("; written by hand\r\n"
             "[Tools]\r\n"
             "Editor=notepad\r\n"
             "\r\n"
             "[Plimbo]\r\n"
             "ReturnAddress=Caf\xE9 \x93"
             "Chez Nous\x94\\nRue 1\r\n"
             "PrintedSound=nothing\r\n");
    EXPECT_EQ(ReadINI(Text("ReturnAddress"), QString()), Text("Café “Chez Nous”\\nRue 1"));
    WriteINI(Text("CurrTab"), qint16(2));
    EXPECT_EQ(ReadRaw(), QByteArray("; written by hand\r\n"
                                    "[Tools]\r\n"
                                    "Editor=notepad\r\n"
                                    "\r\n"
                                    "[Plimbo]\r\n"
                                    "ReturnAddress=Caf\xC3\xA9 \xE2\x80\x9C"
                                    "Chez Nous\xE2\x80\x9D\\nRue 1\r\n"
                                    "PrintedSound=nothing\r\n"
                                    "CurrTab=2\r\n"));
    EXPECT_EQ(ReadINI(Text("ReturnAddress"), QString()), Text("Café “Chez Nous”\\nRue 1"));
}

TEST_F(SettingsFixture, ExistingFileKeepsItsMode) {
    WriteRaw("[Plimbo]\r\n");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(Path(), mode));
    WriteINI(Text("CurrTab"), qint16(1));
    EXPECT_EQ(QFileInfo(Path()).permissions() & kModeBits, mode);
}

TEST_F(SettingsFixture, WriteIntoReadOnlyFolderIsSilentAndKeepsTheOldFile) {
    // Folder modes do not stop root, so as root the body runs as nobody.
    if (RerunAsUnprivilegedUser()) {
        return;
    }
    const QByteArray old("[Plimbo]\r\nCurrTab=1\r\n");
    WriteRaw(old);
    QFile::setPermissions(appData.ProgramFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    WriteINI(Text("CurrTab"), qint16(3));
    WriteINI(Text("ConfirmPrint"), Flag(true));
    QFile::setPermissions(appData.ProgramFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadRaw(), old);
    EXPECT_EQ(ReadINI(Text("CurrTab"), Text("9")), Text("1"));
}

// A save cut short (here by the file size limit, which stops root too) leaves the old file
// whole and no temporary file behind (the lock file beside it stays by design).
TEST_F(SettingsFixture, InterruptedWriteKeepsTheOldFileWhole) {
    const QByteArray old("[Plimbo]\r\nCurrTab=1\r\n");
    WriteRaw(old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    WriteINI(Text("DeliveryAddress"), QString(200, QLatin1Char('a')));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadRaw(), old);
    const QString name = QFileInfo(Path()).fileName();
    EXPECT_EQ(QDir(appData.ProgramFolder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{name, name + QStringLiteral(".lock")}));
}

TEST_F(SettingsFixture, SectionAndFileCanBeNamed) {
    const QString other = appData.Path() + Text("/other.ini");
    WriteINI(Text("Key"), Text("v"), Text("Mine"), other);
    EXPECT_EQ(ReadINI(Text("key"), QString(), Text("mine"), other), Text("v"));
    EXPECT_EQ(ReadINI(Text("Key"), Text("d"), {}, other), Text("d"));
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(SettingsFixture, WriteWhereNoFolderCanBeMadeIsSilent) {
    QFile blocker(appData.Path() + Text("/Orvanex"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
    blocker.close();
    WriteINI(Text("CurrTab"), qint16(3));
    EXPECT_FALSE(QFileInfo::exists(Path()));
    EXPECT_EQ(ReadINI(Text("CurrTab"), Text("1")), Text("1"));
}

// Another Plimbo that holds the settings file's lock and hangs costs one wait, not one a key
// (the window's unload writes its keys one by one); once the lock is free, writes take it again.
TEST_F(SettingsFixture, AHungLockHolderCostsOneWaitNotOneAKey) {
    WriteRaw("[Plimbo]\r\nCurrTab=1\r\n");
    WriteINI(Text("Before"), Text("-")); // takes the lock: whatever came before is forgotten
    const DataFileLock::WaitForTest wait(std::chrono::milliseconds(1000));
    {
        const DataFileLock held(Path());
        ASSERT_TRUE(held.Locked());
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i) {
            WriteINI(QStringLiteral("Key%1").arg(i), QString::number(i));
        }
        EXPECT_GE(timer.elapsed(), 1000);
        EXPECT_LT(timer.elapsed(), 3000); // a wait a key would take 5 s
    }
    WriteINI(Text("After"), Text("x"));
    EXPECT_EQ(ReadINI(Text("Key4"), {}), Text("4"));
    EXPECT_EQ(ReadINI(Text("After"), {}), Text("x"));
    // The lock was taken again, so a holder that hangs later gets its full wait once more.
    const DataFileLock held(Path());
    QElapsedTimer timer;
    timer.start();
    WriteINI(Text("Later"), Text("y"));
    EXPECT_GE(timer.elapsed(), 1000);
}
