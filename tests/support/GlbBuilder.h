/*
 * Collects the JSON part and the binary part of a model side by side, and Pack joins them into one
 * file. AddPolygon goes through the smaller steps: corners become bytes, then a view, an accessor,
 * a mesh and a node, each pointing at the one before by its index. Entries must therefore be added
 * before whatever refers to them.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDataStream>

#include "engine/SceneMath.h"
#include "platform/Json.h"

namespace kavrel::test {

/// Makes a small binary glTF file. It checks nothing, so a test may write any lie into `Root`.
struct GlbBuilder {
    static constexpr int Float = 5126;

    /// Appends to a top-level list, and gives the index.
    std::size_t Add(const char* list, Json entry) {
        Root[list].push_back(std::move(entry));
        return Root[list].size() - 1;
    }

    std::size_t AddView(QByteArrayView bytes) {
        const qsizetype offset = Binary.size();
        // Fills up to a multiple of four, so that the next view starts aligned: 5 bytes get -5 & 3
        // = 3 zeros. The view itself still states 5.
        Binary.append(bytes).append(-bytes.size() & 3, '\0');
        Root["buffers"][0]["byteLength"] = Binary.size();
        return Add("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    template <class T>
    std::size_t AddValues(const std::vector<T>& values) {
        // Copies the values as they lie in memory, so T must be plain data without padding.
        return AddView(
            {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))});
    }

    /// A node of the scene, whose mesh is the polygon with these corners.
    void AddPolygon(const char* name, const std::vector<Vec3>& corners) {
        const std::size_t positions = Add("accessors", {{"bufferView", AddValues(corners)},
                                                        {"type", "VEC3"},
                                                        {"componentType", Float},
                                                        {"count", corners.size()}});
        // Mode 6 is a triangle fan, so the corners must go round a convex polygon in order.
        const Json fan{{"attributes", {{"POSITION", positions}}}, {"mode", 6}};
        const std::size_t mesh = Add("meshes", {{"primitives", Json::array({fan})}});
        Root["scenes"][0]["nodes"].push_back(Add("nodes", {{"name", name}, {"mesh", mesh}}));
    }

    QByteArray Pack() const {
        QByteArray text = QByteArray::fromStdString(Root.dump());
        // Chunks must end on a multiple of four, and JSON allows trailing spaces but no zeros.
        text.append(-text.size() & 3, ' ');
        QByteArray file;
        QDataStream stream(&file, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        const auto put = [&](QByteArrayView bytes) {
            stream.writeRawData(bytes.data(), static_cast<int>(bytes.size()));
        };
        put("glTF");
        // The total counts 12 bytes of file header and two chunk headers of 8, so 100 bytes of
        // text and 36 of binary make 164.
        stream << quint32{2} << static_cast<quint32>(28 + text.size() + Binary.size())
               << static_cast<quint32>(text.size());
        put("JSON" + text);
        stream << static_cast<quint32>(Binary.size());
        // The explicit length keeps the zero that ends the chunk's type.
        put(QByteArray("BIN\0", 4) + Binary);
        return file;
    }

    Json Root{{"asset", {{"version", "2.0"}}}};
    QByteArray Binary;
};

}  // namespace kavrel::test
