/*
 * Turns the server's XML list of shared projects into structs. Parse checks the root element and
 * walks its children, ReadElement fills one entry, and the Fields table decides which child
 * element goes into which member. Reader errors end the loops quietly and are raised once, at the
 * end.
 */
#include "modes/plan/loading/SharedElements.h"

#include <algorithm>
#include <array>

#include <QStringDecoder>
#include <QXmlStreamReader>

#include "platform/Errors.h"

namespace kavrel::ARPlan {
namespace {

struct Field {
    QStringView Element;
    QString SharedElement::* Value;
};

// Supporting another text element takes one more row here, and ReadElement needs no change.
constexpr std::array Fields{
    Field{u"id", &SharedElement::Id},
    Field{u"guid", &SharedElement::Guid},
    Field{u"SharedElementTypeID", &SharedElement::SharedElementTypeID},
    Field{u"name", &SharedElement::Name},
    Field{u"author-full", &SharedElement::AuthorFull},
    Field{u"author-nick", &SharedElement::AuthorNick},
    Field{u"author-short", &SharedElement::AuthorShort},
    Field{u"brand", &SharedElement::Brand},
    Field{u"description", &SharedElement::Description},
    Field{u"collection", &SharedElement::Collection},
    Field{u"roomtype", &SharedElement::Roomtype},
    Field{u"pin", &SharedElement::Pin},
    Field{u"ImgLink", &SharedElement::ImgLink},
    Field{u"liked", &SharedElement::Linked},
};

SharedElement ReadElement(QXmlStreamReader& xml) {
    SharedElement element;
    while (xml.readNextStartElement()) {
        const auto field = std::ranges::find(Fields, xml.name(), &Field::Element);
        if (field == Fields.end()) {
            xml.skipCurrentElement();
        } else {
            // Text inside nested tags is dropped: "Flat <b>A</b>" is read as "Flat ". If an
            // element occurs twice, the later one wins.
            element.*field->Value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        }
    }
    return element;
}

}  // namespace

SharedElements SharedElements::Parse(const QByteArray& body) {
    // The list is UTF-8 whatever it declares. Decoding drops a byte-order mark.
    QXmlStreamReader xml(QString(QStringDecoder(QStringDecoder::Utf8)(body)));
    if (!xml.readNextStartElement() || xml.name() != u"SharedElements") throw FormatError("This is no project list.");
    SharedElements list;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"SharedElement") {
            list.Elements.push_back(ReadElement(xml));
        } else if (xml.name() == u"TotalCount") {
            // Text that is not a number gives 0, without an error.
            list.ElementCount = xml.readElementText().toInt();
        } else {
            xml.skipCurrentElement();
        }
    }
    // A list cut off halfway also ends the loop above, so without this check its first entries
    // would pass for the whole list.
    if (xml.hasError()) throw FormatError("The project list is malformed: " + xml.errorString());
    return list;
}

}  // namespace kavrel::ARPlan
