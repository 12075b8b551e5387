#pragma once

#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

/// The roads on which outside data enters the app, each from the raw bytes to what the app builds of them.
namespace kavrel::test::fuzz {

/// Refuses an input as the app does, by throwing. Anything else that goes wrong ends the process.
using Target = void (*)(const QByteArray& input);

/// By the names of their folders in corpus/.
const std::map<QString, Target>& Targets();

/// Runs `target`, and gives its reason if it refused the input.
std::optional<QString> Refusal(Target target, const QByteArray& input);

/// Ends the process when something does not hold that must, whatever the input.
void Require(bool holds, const char* promise);

// Documents.cpp
void SessionDocument(const QByteArray& input);
void ListFile(const QByteArray& input);
void OverrideFile(const QByteArray& input);
// HttpReplies.cpp
/// A whole reply, header section and body, as a server sends it before it closes the connection.
void HttpReply(const QByteArray& input);
// Codes.cpp
void CodeText(const QByteArray& input);
// Catalogues.cpp
void CatalogueLists(const QByteArray& input);
void ProjectList(const QByteArray& input);
// Downloads.cpp
/// The item information, the hash, the descriptor and a texture.
void TileReplies(const QByteArray& input);
/// The records and textures, in the order they are asked for.
void SanitaryObject(const QByteArray& input);
/// A whole file, or its JSON and its buffer.
void GltfScene(const QByteArray& input);
/// The project's description, the room's, and the scene's JSON and buffer.
void Project(const QByteArray& input);

}  // namespace kavrel::test::fuzz
