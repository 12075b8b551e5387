/*
 * Maps names to targets, and keeps apart the two ways in which a run can fail: a refusal comes
 * back as text, a broken promise ends the process.
 */
#include "fuzz/targets/Targets.h"

#include <exception>

namespace kavrel::test::fuzz {

const std::map<QString, Target>& Targets() {
    static const std::map<QString, Target> targets{
        {"catalogue-lists", CatalogueLists},
        {"code-text", CodeText},
        {"gltf-scene", GltfScene},
        {"http-reply", HttpReply},
        {"list-file", ListFile},
        {"override-file", OverrideFile},
        {"project", Project},
        {"project-list", ProjectList},
        {"sanitary-object", SanitaryObject},
        {"session-document", SessionDocument},
        {"tile-replies", TileReplies},
    };
    return targets;
}

std::optional<QString> Refusal(Target target, const QByteArray& input) {
    try {
        target(input);
        return std::nullopt;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

void Require(bool holds, const char* promise) {
    // Not an exception, because Refusal would catch it and report a broken promise as an ordinary
    // refusal.
    if (!holds) qFatal("Broken promise: %s", promise);
}

}  // namespace kavrel::test::fuzz
