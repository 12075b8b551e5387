/*
 * Serves the planned rooms: an XML list, an HTML page for each, the JSON information the app asks
 * for, and the files that this information links to. All of it is read from one ProjectCatalogue,
 * which the handlers hold by reference, so it must outlive the router. Links in the list and the
 * information are absolute and use the port the request came in on. The paths in those links and
 * the route patterns share their constants and must stay in step.
 */
#include "demo/services/ProjectService.h"

#include <QXmlStreamWriter>

#include "demo/ImageBytes.h"
#include "demo/prints/QrCode.h"
#include "protocol/math/PlanVectors.h"

namespace kavrel::demo {
namespace {

const QString PreviewPath = QStringLiteral("/quentar/GetProjectARPreview/");
const QString FilesPath = QStringLiteral("/quentar/files/");

QByteArray List(const ProjectCatalogue& projects, const QString& origin) {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("SharedElements");
    // The list has no pages: the loop below writes exactly this many elements.
    xml.writeTextElement("TotalCount", QString::number(projects.Projects().size()));
    for (const Project& project : projects.Projects()) {
        xml.writeStartElement("SharedElement");
        xml.writeTextElement("id", project.Id);
        xml.writeTextElement("name", project.Name);
        xml.writeTextElement("author-full", "Kavrel Studio");
        xml.writeTextElement("description", project.Description);
        xml.writeTextElement("roomtype", "Bathroom");
        xml.writeTextElement("ImgLink", origin + PreviewPath + project.Id);
        xml.writeEndElement();
    }
    // Also closes the SharedElements element, which is still open here.
    xml.writeEndDocument();
    return document;
}

// Units differ between the fields: the paper offset is in centimetres, the physical size in
// metres. Project 101 gets (-11.4, -6) and 0.297. The one scale is repeated for the three axes.
Json Information(const Project& project, const QString& origin) {
    const QString files = origin + FilesPath + project.Id;
    return {{"ProjectName", project.Name},
            {"ProjectPaperOffset", Math::Float2{project.PaperOffset.x, project.PaperOffset.y}},
            {"ProjectScale", Math::Float3{project.Scale, project.Scale, project.Scale}},
            {"RecognitionImagePhysicalSize", project.PrintWidth},
            {"LinkProjectModel3D", QString(files + "/scene.glb")},
            {"LinkProjectPlanImage", QString(files + "/plan.jpg")},
            {"LinkProjectJsonModel3D", QString(files + "/room.json")},
            {"StartsInOneToOneMode", project.StartsInOneToOneMode},
            {"UploadingDate", project.UploadingDate}};
}

// The plan is loaded by a path on the same server, while the QR code is embedded as Base64 and
// needs no route. A print width of 0.297 m is shown as 29.7 cm.
QByteArray Page(const Project& project, const QString& link) {
    // All five texts go into a single call of arg, which fills the places in one pass. Chained
    // calls would also replace a "%3" that happened to stand in a project's name.
    return QStringLiteral(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>%1</title>
<body style="font-family: Inter, sans-serif; max-width: 44rem; margin: 3rem auto; background: #faf7f2; color: #2b3030">
<h1>%1</h1>
<p>%2</p>
<img src="%3/plan.jpg" alt="Floor plan" style="width: 100%">
<p>Print the plan %4 cm wide, then scan this code with Kavrel AR.</p>
<img src="data:image/png;base64,%5" alt="QR code">
</html>
)")
        .arg(project.Name.toHtmlEscaped(), project.Description.toHtmlEscaped(), FilesPath + project.Id,
             QString::number(project.PrintWidth * 100), QString::fromLatin1(PngBytes(DrawQrCode(link, 6)).toBase64()))
        .toUtf8();
}

}  // namespace

// The prefix holds host and path without a scheme. The page draws this link as its QR code.
QString PlanLink(const QString& planQrPrefix, const Project& project) {
    return "https://" + planQrPrefix + "?id=" + project.Id;
}

void AddProjectService(Router& router, const ProjectCatalogue& projects, const QString& planQrPrefix) {
    router.Get(R"(/projects/list\.xml)", [&projects](const Request& request, const QStringList&) {
        return Reply::Ok("application/xml", List(projects, LoopbackOrigin(request.Port)));
    });
    // The prefix is copied into the handler, as the caller's string may be gone by the time of a
    // request.
    router.Get("/projects/page/(.+)", [&projects, planQrPrefix](const Request&, const QStringList& id) {
        const Project* project = projects.Find(id[0]);
        return project ? Reply::Ok("text/html", Page(*project, PlanLink(planQrPrefix, *project))) : Reply::NotFound();
    });
    router.Get("/quentar/GetProjectARData", [&projects](const Request& request, const QStringList&) {
        const Project* project = projects.Find(request.Query.value("id"));
        return project ? JsonReply(Information(*project, LoopbackOrigin(request.Port))) : Reply::NotFound();
    });

    // Ties a pattern to the catalogue method that makes its content; the captured id is passed on
    // unchecked, since the catalogue answers nothing for an unknown one. The content type is kept
    // as a bare pointer, so it has to be a literal.
    const auto addFile = [&](const QString& pattern, const char* contentType, auto content) {
        router.Get(pattern, [&projects, contentType, content](const Request&, const QStringList& id) {
            return ReplyIfFound(contentType, (projects.*content)(id[0]));
        });
    };
    addFile(PreviewPath + "(.+)", "image/png", &ProjectCatalogue::Preview);
    // These three file names are the ones Information writes into its links, and Page shows the
    // plan by the same name. A change here must be made there too.
    addFile(FilesPath + R"((.+)/scene\.glb)", "model/gltf-binary", &ProjectCatalogue::Scene);
    addFile(FilesPath + R"((.+)/plan\.jpg)", "image/jpeg", &ProjectCatalogue::PlanJpeg);
    addFile(FilesPath + R"((.+)/room\.json)", "application/json", &ProjectCatalogue::RoomDescription);
}

}  // namespace kavrel::demo
