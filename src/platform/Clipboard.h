#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace kavrel::Clipboard {

/// Puts `text` on the system clipboard.
inline void SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace kavrel::Clipboard
