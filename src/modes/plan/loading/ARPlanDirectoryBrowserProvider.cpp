/*
 * Lists shared projects for the catalogue and turns one of them into a shareable picture of its
 * plan. Listing fetches an XML document and parses it on a worker. Sharing asks a short-lived
 * loader for the project's description, downloads the plan image linked there, writes it to a
 * temporary file and returns that path with the page address. Both run as free coroutines on
 * copies of what they need.
 */
#include "modes/plan/loading/ARPlanDirectoryBrowserProvider.h"

#include <memory>
#include <utility>

#include "catalogue/providers/CatalogueClient.h"
#include "core/net/NetworkException.h"
#include "core/net/Urls.h"
#include "modes/plan/loading/FetchWithProgress.h"
#include "modes/plan/loading/SharedElements.h"
#include "platform/Files.h"

namespace kavrel::ARPlan {
namespace {

using Services = ARProjectDataLoader::Services;
using Provider = ARPlanDirectoryBrowserProvider;

/// The part of a share's progress that the project's description stands for.
constexpr float DescriptionShare = 0.2F;

/// Encodes the id for the place that the pattern has for it.
QString WithId(const QString& pattern, const QString& projectId) {
    // The text before "{0}" decides the encoding: with "page?id={0}" it holds a '?', so the id is
    // encoded as a query value; with "preview/{0}" it holds none, so the id becomes a path
    // segment.
    const bool inQuery = pattern.section("{0}", 0, 0).contains('?');
    return Urls::Format(pattern, {inQuery ? Urls::QueryValue(projectId) : Urls::PathSegment(projectId)});
}

// `settings` is a copy in the coroutine's frame, so the list does not depend on the provider once
// it has started.
Task<ItemList> ListProjects(Services services, Provider::Settings settings) {
    const QByteArray body =
        co_await FetchItemList(services.Http, settings.ProjectCollectionUrl, services.General.WebRequestTimeout);
    const QString linkPrefix = services.General.ARPlanQRCodePrefix + '/';
    // The lambda may capture by reference because this frame stays suspended, with its locals
    // alive, until the worker is done.
    co_return co_await RunOnWorker([&] {
        ItemList projects;
        const SharedElements list = SharedElements::Parse(body);
        for (const SharedElement& element : list.Elements) {
            const QString& id = element.Id;
            projects.push_back(std::make_shared<ARProjectInfo>(linkPrefix + id, id, element.Name,
                                                               WithId(settings.ProjectPreviewUrl, id)));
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

        // Maps the image's own progress onto what the description left over: half of the image
        // gives 0.2 + 0.8 * 0.5 = 0.6.
        const auto report = [progress](float part) { progress(DescriptionShare + (1 - DescriptionShare) * part); };
        HttpRequest request{.Url = info.LinkProjectPlanImage,
                            .Kind = ReplyKind::Picture,
                            .Timeout = Seconds(services.General.WebRequestTimeout)};
        const QByteArray image = co_await FetchWithProgress(services.Http, services.Time, std::move(request), report);
        progress(1);

        const QString path = services.Paths.TemporaryCache + "/RecognitionDocument.jpg";
        Files::Write(path, image);
        co_return ShareContent{.Subject = "Kavrel AR Document",
                               .Text = info.ProjectName,
                               .Url = std::move(pageUrl),
                               .FilePath = path,
                               .MimeType = "image/jpeg"};
    } catch (const OperationCancelled&) {
        // A cancel passes through unchanged; the handler below would otherwise turn it into a
        // network failure.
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
