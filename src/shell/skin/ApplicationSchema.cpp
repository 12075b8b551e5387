/*
 * Reads a tree of named colours and follows references from one value to the next. The constructor
 * first indexes the values by key and then walks each value's chain once, so a broken reference
 * throws there and not at a later lookup. Lookups repeat the same walk, which starts at the given
 * value and continues in the index.
 */
#include "shell/skin/ApplicationSchema.h"

#include <functional>

#include "platform/Errors.h"

namespace kavrel {

namespace {

void ForEachValue(const std::vector<ElementSchema>& elements, const std::function<void(const SchemaValue&)>& visit) {
    for (const ElementSchema& element : elements) {
        for (const SchemaValue& value : element.Values) visit(value);
        ForEachValue(element.Elements, visit);
    }
}

SchemaValue ReadValue(const Json& json) {
    SchemaValue value{.Key = json.at("Key").get<QString>(), .ReferenceValue = json.value("ReferenceValue", QString())};
    // Without a SchemaColor the value keeps its magenta default, which is valid, so the check
    // below rejects a colour text that QColor cannot parse, not a missing one.
    if (json.contains("SchemaColor")) value.SchemaColor = QColor(json["SchemaColor"].get<QString>());
    if (!value.SchemaColor.isValid()) throw FormatError("App Schema key " + value.Key + " has no valid colour!");
    return value;
}

std::vector<ElementSchema> ReadElements(const Json& parent) {
    std::vector<ElementSchema> elements;
    for (const Json& json : parent.value("Elements", Json::array())) {
        ElementSchema& element = elements.emplace_back(ElementSchema{.Elements = ReadElements(json)});
        for (const Json& value : json.value("Values", Json::array())) element.Values.push_back(ReadValue(value));
    }
    return elements;
}

}  // namespace

ApplicationSchema::ApplicationSchema(std::vector<ElementSchema> elements) : _elements(std::move(elements)) {
    ForEachValue(_elements, [this](const SchemaValue& value) {
        // The first value with a key wins, in the order of the walk: an element's own values, then
        // its children.
        if (!_firstDefinitions.contains(value.Key)) _firstDefinitions.insert(value.Key, value);
    });
    ForEachValue(_elements, [this](const SchemaValue& value) { ReferenceChain(value); });
}

ApplicationSchema ApplicationSchema::FromJson(const Json& json) {
    return ApplicationSchema(ReadElements(json));
}

QStringList ApplicationSchema::ReferenceChain(const SchemaValue& value) const {
    QStringList chain;
    // An empty reference, or one to the value's own key, ends the chain. With A referring to B and
    // B to C, the chain of A is B, C.
    for (const SchemaValue* at = &value; !at->ReferenceValue.isEmpty() && at->ReferenceValue != at->Key;) {
        const auto next = _firstDefinitions.constFind(at->ReferenceValue);
        if (next == _firstDefinitions.cend()) {
            throw FormatError("App Schema key " + at->Key + " refers to the unknown key " + at->ReferenceValue + "!");
        }
        // The start is not in the chain, so A to B to A is caught on the second visit to B, when
        // the chain is B, A.
        if (chain.contains(next->Key)) {
            throw FormatError("App Schema key " + next->Key + " is part of a cycle of references!");
        }
        chain.append(next->Key);
        at = &*next;
    }
    return chain;
}

QColor ApplicationSchema::Value(const SchemaValue& value) const {
    const QStringList chain = ReferenceChain(value);
    return chain.isEmpty() ? value.SchemaColor : _firstDefinitions[chain.last()].SchemaColor;
}

}  // namespace kavrel
