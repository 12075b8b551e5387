#pragma once

#include <vector>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gmock/gmock.h>

#include "engine/SceneMath.h"
#include "platform/Json.h"
#include "support/Matchers.h"

namespace kavrel::test {

/// What one run of the app left behind.
struct TourResult {
    int ExitCode = -1;
    QString Log;
    /// One entry for each `print`, `bounds` and `stats`, in order.
    std::vector<Json> Output;

    /// The entry at `index`, as the texts of a `print` or the box of a `bounds`.
    QStringList Texts(std::size_t index) const;
    Bounds Box(std::size_t index) const;

    /// The script ran to its end, and the log has no QML warning, no unhandled error and no material of a kind that
    /// the 3D view does not warm up in advance.
    testing::AssertionResult Clean() const;
};

/// Runs the real app under a script, on an X server and demo ports of its own, so tours can run side by side.
///
/// A test has one folder, build/tours/<suite>.<test>/, which is emptied at its start and kept afterwards. It is the
/// app's working folder and holds data/ and cache/, so a second run in the same test is a restart.
class Tour : public testing::Test {
protected:
    Tour();
    ~Tour() override;

    /// Plays tests/tours/<script>.tour.
    TourResult Play(const QString& script, const QStringList& arguments = {});
    TourResult PlayText(const QByteArray& script, const QStringList& arguments = {});

    void Write(const QString& file, const QByteArray& content) const;
    void WriteQrCode(const QString& file, const QString& text) const;
    /// A screenshot that the script took.
    QImage Picture(const QString& file) const;
    void SpeakGerman();
    /// As on a fresh machine: the user's cache folder and the graphics driver's cache are new and empty.
    void StartFromEmptyCaches();

    QDir Folder;
    /// Where the app's demo services listen, or those that the test starts in their place.
    int DemoPort;

private:
    TourResult Launch(const QString& scriptPath, const QStringList& arguments);

    QProcess _xServer;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

}  // namespace kavrel::test
