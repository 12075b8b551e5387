#pragma once

#include <exception>
#include <functional>

#include <QString>

/// The platform log: Qt's message handler, which writes to standard error. Safe on any thread.
namespace kavrel::Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// An ordinary line that only development builds write.
void Development(const QString& line);

/// Runs `work`, and logs an exception instead of passing it on: for code called by Qt or by the frame loop.
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        std::invoke(std::forward<Work>(work));
    } catch (const std::exception& error) {
        Error(QString::fromUtf8(error.what()));
    }
}

}  // namespace kavrel::Log
