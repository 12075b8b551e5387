#include "modes/plan/loading/ARPlanDirectoryBrowserProvider.h"

#include <vector>

#include <QStringDecoder>
#include <QXmlStreamReader>

#include "catalogue/providers/CatalogueClient.h"
#include "core/net/NetworkException.h"
#include "core/net/Urls.h"
#include "modes/plan/loading/FetchWithProgress.h"
#include "platform/Files.h"

namespace kavrel::ARPlan {
namespace {

using Services = ARProjectDataLoader::Services;
using Provider = ARPlanDirectoryBrowserProvider;

/// The part of a share's progress that the project's description stands for.
constexpr float DescriptionShare = 0.2F;

/// What the app uses of one entry of the list.
struct SharedElement {
    QString Id;
    QString Name;
};

SharedElement ReadElement(QXmlStreamReader& xml) {
    SharedElement element;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"id") {
            element.Id = xml.readElementText();
        } else if (xml.name() == u"name") {
            element.Name = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    return element;
}

std::vector<SharedElement> ReadElements(const QByteArray& body) {
    // The list is UTF-8 whatever it declares. Decoding drops a byte-order mark.
    QXmlStreamReader xml(QString(QStringDecoder(QStringDecoder::Utf8)(body)));
    if (!xml.readNextStartElement() || xml.name() != u"SharedElements") throw FormatError("This is no project list.");
    std::vector<SharedElement> elements;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"SharedElement") {
            elements.push_back(ReadElement(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) throw FormatError("The project list is malformed: " + xml.errorString());
    return elements;
}

/// Encodes the id for the place that the pattern has for it.
QString WithId(const QString& pattern, const QString& projectId) {
    const bool inQuery = pattern.section("{0}", 0, 0).contains('?');
    return Urls::Format(pattern, {inQuery ? Urls::QueryValue(projectId) : Urls::PathSegment(projectId)});
}

Task<ItemList> ListProjects(Services services, Provider::Settings settings) {
    const QByteArray body =
        co_await FetchItemList(services.Http, settings.ProjectCollectionUrl, services.General.WebRequestTimeout);
    const QString linkPrefix = services.General.ARPlanQRCodePrefix + '/';
    co_return co_await RunOnWorker([&] {
        ItemList projects;
        for (const auto& [id, name] : ReadElements(body)) {
            projects.push_back(
                std::make_shared<ARProjectInfo>(linkPrefix + id, id, name, WithId(settings.ProjectPreviewUrl, id)));
        }
        return projects;
    });
}

Task<ShareContent> SharePlan(Services services, QString projectId, QString pageUrl, Provider::Progress progress) {
    try {
        progress(0);
        const ARProjectDataLoader loader(services);
        const JsonProjectInfo info = co_await loader.GetRemoteProjectInfo(projectId);
        progress(DescriptionShare);

        const auto report = [progress](float part) { progress(DescriptionShare + (1 - DescriptionShare) * part); };
        HttpRequest request{.Url = info.LinkProjectPlanImage, .Timeout = Seconds(services.General.WebRequestTimeout)};
        const QByteArray image = co_await FetchWithProgress(services.Http, services.Time, std::move(request), report);
        progress(1);

        const QString path = services.Paths.TemporaryCache + "/RecognitionDocument.jpg";
        Files::Write(path, image);
        co_return ShareContent{
            .Subject = "Kavrel AR Document", .Text = info.ProjectName, .Url = std::move(pageUrl), .FilePath = path};
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        throw NetworkException(NetworkException::FailureReason::Unknown, QString::fromUtf8(error.what()));
    }
}

}  // namespace

Task<ItemList> ARPlanDirectoryBrowserProvider::GetItems() {
    return ListProjects(_services, _settings);
}

Task<ShareContent> ARPlanDirectoryBrowserProvider::GetShareObject(ItemPtr item, Progress progress) {
    return SharePlan(_services, item->Metadata().Id, GetItemUrl(*item), std::move(progress));
}

QString ARPlanDirectoryBrowserProvider::GetItemUrl(const ItemInfoBase& item) const {
    return WithId(_settings.ProjectPageUrl, item.Metadata().Id);
}

}  // namespace kavrel::ARPlan
