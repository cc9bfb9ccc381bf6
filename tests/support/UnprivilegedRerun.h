#pragma once

// Folder modes do not stop root, and CI runs as root. A test that needs a folder it cannot
// write calls RerunAsUnprivilegedUser() first: as an ordinary user it returns false and the
// test goes on; as root it runs this one test again in a fresh process of the same test
// program as the user nobody, expects that run to pass, and returns true.
//
//     if (RerunAsUnprivilegedUser()) {
//         return;
//     }

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace unprivileged {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline std::string CurrentTestFilter() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Runs program with args as nobody; the exit status as waitpid gives it, or -1.
inline int RunAsNobody(const std::string& program, const std::vector<std::string>& args,
                       const std::string& home) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_RUNTIME_DIR=", 0) != 0 &&
            text.rfind("TMPDIR=", 0) != 0) {
            env.push_back(text);
        }
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("TMPDIR=" + home);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        // Only calls that are safe between fork and exec in a threaded program.
        if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) {
            _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

} // namespace unprivileged

inline bool RerunAsUnprivilegedUser() {
    if (geteuid() != 0) {
        return false;
    }
    // The child's own home and temporary folder, which it must be able to write.
    QTemporaryDir home;
    if (!home.isValid() || chown(QFile::encodeName(home.path()).constData(), unprivileged::kNobody,
                                 unprivileged::kNoGroup) != 0) {
        ADD_FAILURE() << "cannot make a folder for the unprivileged run";
        return true;
    }
    const std::string report = QFile::encodeName(home.path()).toStdString() + "/report.xml";
    const std::string program =
        QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget())
            .toStdString();
    const std::string filter = unprivileged::CurrentTestFilter();
    const int status = unprivileged::RunAsNobody(
        program, {"--gtest_filter=" + filter, "--gtest_output=xml:" + report},
        QFile::encodeName(home.path()).toStdString());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << filter << " failed when run as nobody (status " << status << "; its output is above)";

    // A filter that matched nothing, or a body that skipped, would also end with status 0.
    QFile xml(QString::fromStdString(report));
    EXPECT_TRUE(xml.open(QIODevice::ReadOnly)) << "no report from the run as nobody";
    const QByteArray text = xml.readAll();
    EXPECT_TRUE(text.contains("<testsuites tests=\"1\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("result=\"completed\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("result=\"skipped\"")) << text.toStdString();
    return true;
}
