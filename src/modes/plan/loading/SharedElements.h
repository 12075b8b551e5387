#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

namespace kavrel::ARPlan {

/// One entry of the list of shared projects. What the list leaves out is empty.
struct SharedElement {
    QString Id;
    QString Guid;
    QString SharedElementTypeID;
    QString Name;
    QString AuthorFull;
    QString AuthorNick;
    QString AuthorShort;
    QString Brand;
    QString Description;
    QString Collection;
    QString Roomtype;
    QString Pin;
    QString ImgLink;
    QString Linked;
};

/// The list of shared projects.
struct SharedElements {
    /// Reads the XML form, skipping elements that it does not know. Throws `FormatError` for any other text.
    static SharedElements Parse(const QByteArray& body);

    /// As the server counts them, which need not agree with `Elements`.
    int ElementCount = 0;
    std::vector<SharedElement> Elements;
};

}  // namespace kavrel::ARPlan
