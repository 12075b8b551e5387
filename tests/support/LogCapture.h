#pragma once

#include <QStringList>

namespace kavrel::test {

/// Collects the log, Qt's and QML's warnings included, while it lives. One at a time.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    QStringList Lines() const;
    bool Contains(const QString& text) const { return Lines().join('\n').contains(text); }

private:
    QtMessageHandler _previous;
};

}  // namespace kavrel::test
