/*
 * Writes a text into a protocol container, once for each language.
 */
#include "demo/Text.h"

#include <ProtocolStringContainer.pb.h>

namespace kavrel::demo {

void Text::WriteTo(ProtocolStringContainer& container, const QString& language) const {
    const auto add = [&](const char* key, const QString& text) {
        auto& entry = *container.add_strings();
        entry.set_key(key);
        entry.set_value(text.toStdString());
    };
    add("English", English);
    add("German", German);
    // Swaps the first two entries, so the container must arrive empty. Any other language keeps
    // English first.
    if (language == "German") container.mutable_strings()->SwapElements(0, 1);
}

}  // namespace kavrel::demo
