/*
 * Loads a project as a chain of steps: look in the cache, compare upload dates if online, download
 * what is missing or outdated, write the files, and build the project object. Each load is an
 * object inside its own coroutine and shares the store and two flags with the loader. The shared
 * state is held by a shared pointer, so it outlives the loader while a load still runs.
 * Cancellation is checked between steps, and writes take turns through a flag.
 */
#include "modes/plan/loading/ARProjectDataLoader.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include <QBuffer>
#include <QScopeGuard>

#include "core/events/messages/Messages.h"
#include "core/logging/KvLog.h"
#include "core/net/Urls.h"
#include "core/net/WebRequests.h"
#include "core/util/TextureExtensions.h"
#include "modes/plan/loading/FetchWithProgress.h"
#include "modes/plan/loading/ProjectStore.h"
#include "platform/Images.h"
#include "platform/ParseJson.h"

namespace kavrel::ARPlan {
namespace {

constexpr int JpegQuality = 75;
constexpr float LongestImageSide = 16384;
// 8192 * 8192 is 67108864, a power of two, which a float holds exactly.
constexpr float MostImagePixels = 8192 * 8192;

HttpRequest ProjectInfoRequest(const ARProjectDataLoader::Services& services, const QString& projectId) {
    return {.Url = Urls::Format(services.Options.ARProjectMetadataDownloadURL, {Urls::QueryValue(projectId)}),
            .Timeout = Seconds(services.General.WebRequestTimeout)};
}

// Takes the request by value, since a reference could dangle once the coroutine is suspended.
Task<JsonProjectInfo> FetchProjectInfo(IHttpClient& http, HttpRequest request) {
    co_return ParseJson(co_await Fetch(http, std::move(request))).get<JsonProjectInfo>();
}

QString CreatePreviewUrl(const ARProjectDataLoader::Settings& options, const QString& projectId) {
    return Urls::Format(options.ARProjectPreviewURL, {Urls::PathSegment(projectId)});
}

/// Takes over what the project-information document says about the scene.
void ConvertToLoadedProjectInfo(ARProjectInfo& project, const JsonProjectInfo& info) {
    project.ProjectScale = info.ProjectScale;
    project.ProjectPaperOffset = info.ProjectPaperOffset;
    project.RecognitionImagePhysicalSize = info.RecognitionImagePhysicalSize;
    project.ProjectStartsInOneToOneMode = info.StartsInOneToOneMode;
}

// Used for cached and downloaded text alike: a root that is no object makes a cached copy
// unusable, but fails a download.
Json ParseRoomDescription(const QByteArray& text) {
    Json description = ParseJson(text);
    if (!description.is_object()) throw FormatError("The room description is no JSON object.");
    return description;
}

QByteArray EncodeJpeg(const QImage& image) {
    QBuffer jpeg;
    // The buffer needs no opening first, because Qt's image writer opens a closed device for
    // writing.
    if (!image.save(&jpeg, "JPEG", JpegQuality)) throw FormatError("The recognition image cannot be encoded.");
    return jpeg.data();
}

/// A project's documents, and what was read from them.
struct Contents {
    ProjectPackage Package;
    JsonProjectInfo Info;
    Json Room;
    QImage RecognitionImage;
};

}  // namespace

/// What the loader and its loads have in common.
struct ARProjectDataLoader::Shared : Services {
    explicit Shared(const Services& services) : Services(services) {}

    // Built from the `Services` base, which C++ initialises before the members.
    ProjectStore Store{Cache, Paths};
    // Set while a load writes; other loads of this loader wait for it in `Write`.
    bool IsWriting = false;
    // Set by the loader's destructor. Loads read it after each wait that matters, to stop
    // reporting and to give no project.
    bool IsDisposed = false;
};

/// One load. It lives in the task that runs it.
class ARProjectDataLoader::Load {
public:
    // Static, with the shared pointer as a by-value parameter, so the coroutine's frame keeps
    // `Shared` alive for the plain reference inside `Load`.
    static Task<ProjectPtr> Run(std::shared_ptr<Shared> shared, QString qrData, QString projectId,
                                CancellationSource cancellation) {
        Load load(*shared, std::move(projectId), cancellation);
        try {
            // Awaited here, and not handed on as a task, so that the load's errors reach this
            // handler and `load` lives until the end.
            co_return co_await load.Prepare(std::move(qrData));
        } catch (const std::exception&) {
            // What goes wrong after a cancel is of no interest to anyone.
            if (!cancellation.IsCancellationRequested()) throw;
        }
        co_return ProjectPtr();
    }

private:
    Load(Shared& shared, QString projectId, CancellationSource cancellation)
        : _shared(shared), _projectId(std::move(projectId)), _cancellation(std::move(cancellation)) {}

    Task<ProjectPtr> Prepare(QString qrData) {
        const QString previewUrl = CreatePreviewUrl(_shared.Options, _projectId);
        std::optional<Contents> contents = co_await LoadCachedProject();
        // Offline, a readable copy is used as it is. Online, the remote description is fetched
        // first, and any difference in the upload date, newer or older, discards the copy.
        if (contents && _shared.Reachability.IsInternetReachable()) {
            const auto remote = co_await FetchProjectInfo(_shared.Http, ProjectInfoRequest(_shared, _projectId));
            if (remote.UploadingDate != contents->Info.UploadingDate) contents.reset();
        }
        const bool isDownloaded = !contents;
        if (!contents) contents = co_await DownloadProject();
        // Runs for cached projects too, since the scene is built from the working file and not
        // from the cache.
        QString geometryPath = co_await Write(contents->Package, isDownloaded);
        _cancellation.ThrowIfCancellationRequested();
        // The loader went away during the write; the path is then empty and no project may be
        // built from it.
        if (_shared.IsDisposed) co_return ProjectPtr();

        const JsonProjectInfo& info = contents->Info;
        auto project = std::make_shared<ARProjectInfo>(std::move(qrData), _projectId, info.ProjectName, previewUrl);
        ConvertToLoadedProjectInfo(*project, info);
        project->RoomGeometryBindingInfo = std::move(contents->Room);
        project->RecognitionImage = std::move(contents->RecognitionImage);
        project->GeometryPath = std::move(geometryPath);
        co_return project;
    }

    /// None when the cache holds no usable copy.
    Task<std::optional<Contents>> LoadCachedProject() {
        // Spares the attempt to load a copy of which an entry is missing.
        if (!_shared.Store.Holds(_projectId)) co_return std::nullopt;
        try {
            Contents contents{.Package = co_await _shared.Store.Load(_projectId)};
            // Parsing belongs to the `try`: a damaged entry ends in "no copy" and so in a fresh
            // download, not in a failed load.
            ParseJson(contents.Package.ProjectInfo).get_to(contents.Info);
            contents.Room = ParseRoomDescription(contents.Package.RoomInfo);
            contents.RecognitionImage = co_await Images::DecodeAsync(contents.Package.RecognitionImage);
            co_return std::move(contents);
        } catch (const std::exception& error) {
            KvLog::LogTrace("ARProjectDataLoader", "LoadCachedProject", QString("Unusable copy: ") + error.what());
        }
        co_return std::nullopt;
    }

    // The description comes first, because the other three addresses are read from it. A cancel is
    // checked before each request, so that none starts after it.
    Task<Contents> DownloadProject() {
        Contents contents;
        // The names bind to the fields by position, so they must follow the order of the fields in
        // `Contents`.
        auto& [package, info, room, image] = contents;
        const Seconds timeout(_shared.General.WebRequestTimeout);

        _cancellation.ThrowIfCancellationRequested();
        package.ProjectInfo = co_await Fetch(_shared.Http, ProjectInfoRequest(_shared, _projectId));
        // The raw bytes stay in the package for the cache, while the parsed form supplies the
        // links.
        ParseJson(package.ProjectInfo).get_to(info);

        _cancellation.ThrowIfCancellationRequested();
        package.RoomInfo = co_await Fetch(_shared.Http, {.Url = info.LinkProjectJsonModel3D, .Timeout = timeout});
        room = ParseRoomDescription(package.RoomInfo);

        std::tie(image, package.RecognitionImage) = co_await DownloadProjectRecognitionImage(info.LinkProjectPlanImage);
        package.Geometry = co_await DownloadProjectData(info.LinkProjectModel3D);
        co_return std::move(contents);
    }

    /// The image scaled, and the same as a JPEG. It makes up the first half of the progress.
    Task<std::pair<QImage, QByteArray>> DownloadProjectRecognitionImage(QString url) {
        const QByteArray original = co_await DownloadLarge(std::move(url), ReplyKind::Picture, 0);
        std::pair<QImage, QByteArray> scaled;
        // Decoding, scaling and encoding leave the calling thread. The package gets the scaled
        // JPEG, so a later load from the cache decodes that and does not scale again.
        co_await RunOnWorker([&, shorterSide = _shared.Options.RecognitionImageSize] {
            scaled.first = ScaleTexture(Images::Decode(original), shorterSide);
            scaled.second = EncodeJpeg(scaled.first);
        });
        co_return scaled;
    }

    /// The scene's glTF file. It makes up the second half of the progress.
    Task<QByteArray> DownloadProjectData(QString url) { return DownloadLarge(std::move(url), ReplyKind::Scene, 1); }

    /// The image and the scene each make up half of the progress.
    Task<QByteArray> DownloadLarge(QString url, ReplyKind kind, float halvesDone) {
        _cancellation.ThrowIfCancellationRequested();
        // Half of the image gives (0 + 0.5) / 2 = 0.25, half of the scene (1 + 0.5) / 2 = 0.75.
        // Capturing `this` is sound because the reporter stops calling once the fetch has ended,
        // and this load awaits the fetch.
        const auto report = [this, halvesDone](float progress) {
            if (_shared.IsDisposed || _cancellation.IsCancellationRequested()) return;
            _shared.Hub.Publish(DownloadProgressEvent(this, (halvesDone + progress) / 2));
        };
        HttpRequest request{
            .Url = std::move(url), .Kind = kind, .Timeout = Seconds(_shared.General.ExtendedWebRequestTimeout)};
        co_return co_await FetchWithProgress(_shared.Http, _shared.Time, std::move(request), report);
    }

    /// Gives the path of the scene file.
    Task<QString> Write(ProjectPackage package, bool isDownloaded) {
        // A load that this one superseded may still have a write under way, which must not land last.
        while (_shared.IsWriting) co_await _shared.Time.NextFrame();
        // The wait above can last many frames, and a cancel during it must keep this load from
        // writing over a newer one's files.
        _cancellation.ThrowIfCancellationRequested();
        // Nothing is awaited between the end of the wait and this line, so no other load can slip
        // in between on the same thread.
        _shared.IsWriting = true;
        // Clears the flag on an exception as well; otherwise later loads would wait for ever.
        const auto done = qScopeGuard([this] { _shared.IsWriting = false; });

        // Comes before the disposal check, so a download that outlived its loader still reaches
        // the cache.
        if (isDownloaded) co_await _shared.Store.Store(_projectId, package);
        // By now the working files may be those of another scene's project.
        if (_shared.IsDisposed) co_return QString();
        if (isDownloaded) co_await _shared.Store.WriteRecognitionImage(package.RecognitionImage);
        co_return co_await _shared.Store.WriteDataAsync(package.Geometry);
    }

    Shared& _shared;
    QString _projectId;
    CancellationSource _cancellation;
};

ARProjectDataLoader::ARProjectDataLoader(const Services& services) : _shared(std::make_shared<Shared>(services)) {}

ARProjectDataLoader::~ARProjectDataLoader() {
    // Cancels nothing: running loads hold `Shared` themselves and find the flag there.
    _shared->IsDisposed = true;
}

Task<ProjectPtr> ARProjectDataLoader::DownloadAndPrepareProject(QString qrData, QString projectIdentifier,
                                                                CancellationSource cancellation) {
    return Load::Run(_shared, std::move(qrData), std::move(projectIdentifier), std::move(cancellation));
}

Task<JsonProjectInfo> ARProjectDataLoader::GetRemoteProjectInfo(const QString& projectIdentifier) const {
    // The request is built before the coroutine starts, so `projectIdentifier` need not outlive
    // this call.
    return FetchProjectInfo(_shared->Http, ProjectInfoRequest(*_shared, projectIdentifier));
}

void ARProjectDataLoader::Forget(const QString& projectIdentifier) const {
    _shared->Store.Forget(projectIdentifier);
}

QImage ARProjectDataLoader::ScaleTexture(const QImage& image, int shorterSide) {
    const auto width = static_cast<float>(image.width());
    const auto height = static_cast<float>(image.height());
    // Above 1 the image shrinks, below 1 it grows. For 4096 x 2048 and a shorter side of 1024 the
    // factor is 2, which gives 2048 x 1024.
    const float factor = std::min(width, height) / static_cast<float>(shorterSide);
    const float newWidth = width / factor;
    const float newHeight = height / factor;
    // A 100 x 2000 image with a shorter side of 1024 would become 1024 x 20480 and is refused for
    // its length. A `shorterSide` of 0 gets this far because float division by zero does not trap.
    if (shorterSide < 1 || std::max(newWidth, newHeight) > LongestImageSide || newWidth * newHeight > MostImagePixels) {
        throw FormatError(QString("The recognition image would be scaled to %1 x %2.").arg(newWidth).arg(newHeight));
    }
    return TextureExtensions::ResizeFast(image, static_cast<int>(newWidth), static_cast<int>(newHeight));
}

}  // namespace kavrel::ARPlan
