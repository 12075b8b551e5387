#pragma once

#include <QString>

namespace kavrel {

/// What is offered to other apps. Any part may be empty.
struct ShareContent {
    QString Subject;
    QString Text;
    QString Url;
    QString FilePath;
    /// Of the file.
    QString MimeType;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Opens the system's share sheet and returns at once.
    virtual void Share(const ShareContent& content) = 0;
};

}  // namespace kavrel
