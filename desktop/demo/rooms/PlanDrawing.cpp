/*
 * Paints a room's floor plan and its legend on a sheet of paper. Sheet works in units of a
 * fiftieth of a centimetre, and the painter's window maps those to the picture's pixels. Places in
 * the room are in metres and pass through At, which applies the project's scale and paper offset;
 * the legend is set out in sheet units directly. DrawRoom must come before DrawLegend, which puts
 * its numbered badges on the walls that DrawRoom has filled.
 */
#include "demo/rooms/PlanDrawing.h"

#include <QPainter>

#include "demo/rooms/Joinery.h"
#include "engine/ui/Fonts.h"

namespace kavrel::demo {
namespace {

/// The sheet is laid out in these units, whatever the resolution of the picture.
constexpr float DotsPerCentimetre = 50;
constexpr float Thickness = RoomLayout::WallThickness;

constexpr QColor Paper(0xfd, 0xfc, 0xf8);
constexpr QColor Ink(0x24, 0x2e, 0x30);
constexpr QColor FaintInk(0x66, 0x72, 0x73);
constexpr QColor Accent(0x0f, 0x6b, 0x66);
constexpr QColor FloorTint(0xee, 0xe9, 0xde);
constexpr QColor Joint(0xd6, 0xcf, 0xc0);

// Holds a reference to the layout and a painter on the image, so both must outlive it.
class Sheet {
public:
    Sheet(QImage& image, const RoomLayout& layout) : _layout(layout), _painter(&image) {
        // Stretches the sheet over the whole image: at 30 pixels per centimetre, 50 units cover 30
        // pixels. The drawing code needs no other knowledge of the resolution.
        _painter.setWindow(_page.toRect());
        _painter.setRenderHint(QPainter::Antialiasing);
    }

    void DrawRoom() {
        const Vec2 size(_layout.Size.x, _layout.Size.z);
        // The walls are what remains of this dark rectangle once the floor is painted over its
        // middle.
        _painter.fillRect(Area(Vec2(-Thickness), size + Thickness), Ink);
        _painter.fillRect(Area({0, 0}, size), FloorTint);
        constexpr float Tile = 0.3F;
        // Runs along the longer side, and each direction drops out at its own wall. In a room of 3
        // by 2.4 m, the joint at 2.4 is left out across the short side, while the long side still
        // gets one at 2.7. The centimetre of slack avoids a joint right against a wall.
        for (int i = 1; static_cast<float>(i) * Tile < std::max(size.x, size.y); ++i) {
            const float at = static_cast<float>(i) * Tile;
            if (at < size.x - 0.01F) _painter.fillRect(Area({at, 0}, {at + 0.006F, size.y}), Joint);
            if (at < size.y - 0.01F) _painter.fillRect(Area({0, at}, {size.x, at + 0.006F}), Joint);
        }

        // Symbols are filled, so later ones hide earlier ones: the rug has to come before the
        // plant and the furniture that may stand on it.
        DrawSymbol(Joinery::Door(_layout.Door), _layout.Against(_layout.Door.Wall, _layout.Door.At));
        DrawSymbol(Joinery::Window(_layout.Window), _layout.Against(_layout.Window.Wall, _layout.Window.At));
        DrawSymbol(Joinery::Rug(), {{_layout.Rug.x, 0, _layout.Rug.y}});
        DrawSymbol(Joinery::Plant(), {{_layout.Plant.x, 0, _layout.Plant.y}});
        for (const auto& placement : _layout.Furniture) {
            DrawSymbol(ProductOf(placement.What).Assemble(), _layout.PoseOf(placement));
        }
        if (_layout.Bevel) {
            // The bevel is measured from the wall at the greatest z, which is at the top of the
            // sheet.
            const float ridge = size.y - _layout.Bevel->Run;
            _painter.setPen(QPen(FaintInk, 2, Qt::DashLine));
            _painter.drawLine(At({0, ridge}), At({size.x, ridge}));
        }
        // Both lines run so that the room is on their right, left to right above it and upwards
        // beside it. DrawDimension relies on this to point its long marks at the room; with the
        // ends exchanged they would point away.
        DrawDimension(At({0, size.y + 0.36F}), At({size.x, size.y + 0.36F}), size.x);
        DrawDimension(At({-0.36F, 0}), At({-0.36F, size.y}), size.y);
    }

    /// The frame, and the column with the title, the numbered list of objects and the scale.
    void DrawLegend() {
        const QRectF frame = _page.adjusted(30, 30, -30, -30);
        const QRectF column(frame.right() - 350, frame.top(), 350, frame.height());
        const double left = column.left() + 24;
        _painter.fillRect(QRectF(column.topLeft(), QSizeF(column.width(), 170)), Accent);
        _painter.setPen(QPen(Ink, 2));
        _painter.setBrush(Qt::NoBrush);
        _painter.drawRect(frame);
        _painter.drawLine(column.topLeft(), column.bottomLeft());

        const Vec3 size = _layout.Size;
        Write({left, 78}, "KAVREL AR  ·  PLAN " + _layout.Info.Id, 20, Paper);
        Write({left, 128}, _layout.Info.Name, 36, Paper);
        Write({left, 168}, QString("%1 m²  ·  %2 m high").arg(size.x * size.z, 0, 'f', 1).arg(size.y, 0, 'f', 2), 20,
              Paper);

        int number = 0;
        for (const auto& placement : _layout.Furniture) {
            const Product& product = ProductOf(placement.What);
            // The number goes up here, before the badges are drawn: the first object has its row
            // at 250 and badge 1, the second 320 and badge 2.
            const double y = 250 + 70 * number++;
            DrawBadge({left + 16, y}, number);
            Write({left + 48, y - 3}, product.Name.English, 20, Ink);
            Write({left + 48, y + 21}, product.Vendor, 20, FaintInk);
            DrawBadge(BadgeOf(placement), number);
        }

        // A quarter of a metre on paper. Scale is in centimetres of paper for each metre, so a
        // scale of 4 gives 1:25 and steps of 50 units.
        const double step = _layout.Info.Scale * DotsPerCentimetre / 4;
        Write({left, 925}, QString("Scale 1:%1 on A4").arg(100 / _layout.Info.Scale), 20, Ink);
        // Write has left its own colour in the pen, so the outline's pen is set again.
        _painter.setPen(QPen(Ink, 2));
        for (int i = 0; i < 4; ++i) {
            _painter.setBrush(i % 2 == 0 ? Ink : Paper);
            _painter.drawRect(QRectF(left + i * step, 950, step, 14));
        }
        Write({left + 4 * step + 12, 965}, "1 m", 20, Ink);
    }

private:
    QPointF At(Vec2 metres) const {
        // The offset is in centimetres from the middle of the page. With a scale of 4 and no
        // offset, the point (1, 0.5) lies 200 units to the right of the middle and 100 above it;
        // the minus is there because Qt's y points down.
        const Vec2 dots = (_layout.Info.PaperOffset + metres * _layout.Info.Scale) * DotsPerCentimetre;
        return _page.center() + QPointF(dots.x, -dots.y);
    }

    // At turns y over, so the corner for `min` comes out below that for `max`; normalizing makes
    // the height positive again.
    QRectF Area(Vec2 min, Vec2 max) const { return QRectF(At(min), At(max)).normalized(); }

    /// On the wall behind the object. A mirror's steps aside for that of the basin below it.
    QPointF BadgeOf(const RoomLayout::Placement& placement) const {
        // What hangs higher than 1 m moves 24 cm along the wall. At a scale of 4 that is 48 units,
        // enough to clear a badge 34 wide.
        const float aside = ProductOf(placement.What).MountingHeight > 1 ? 0.24F : 0;
        // Negative z is behind the wall's face, here 2 cm past the middle of its thickness.
        const Vec3 at = _layout.Against(placement.Wall, placement.At + aside) * Vec3(0, 0, -Thickness / 2 - 0.02F);
        return At({at.x, at.z});
    }

    void DrawSymbol(const Model& model, const Pose& pose) {
        for (const std::vector<Vec2>& outline : model.Symbol) {
            QPolygonF polygon;
            for (const Vec2 point : outline) {
                // An outline's second coordinate is the model's z. The point is placed in space at
                // height 0, and the height is dropped again afterwards.
                const Vec3 placed = pose * Vec3(point.x, 0, point.y);
                polygon << At({placed.x, placed.z});
            }
            _painter.setPen(QPen(Ink, 2));
            _painter.setBrush(Paper);
            // A polygon closes itself, so an outline need not repeat its first point.
            _painter.drawPolygon(polygon);
        }
    }

    void DrawDimension(QPointF from, QPointF to, float metres) {
        const QLineF line(from, to);
        const double half = line.length() / 2;
        // The move and the turn below would otherwise carry over to whatever is drawn next.
        _painter.save();
        _painter.translate(line.center());
        // QLineF measures angles counterclockwise and the painter turns clockwise, hence the
        // minus. A line going up has 90 degrees, and its text reads upwards.
        _painter.rotate(-line.angle());
        _painter.setPen(QPen(Ink, 2));
        _painter.drawLine(QLineF(-half - 12, 0, half + 12, 0));
        for (const double x : {-half, half}) {
            _painter.drawLine(QLineF(x, -12, x, 30));
            _painter.drawLine(QLineF(x - 8, 8, x + 8, -8));
        }
        Write({-32, -10}, QString("%1 m").arg(metres, 0, 'f', 2), 20, Ink);
        _painter.restore();
    }

    void DrawBadge(QPointF centre, int number) {
        _painter.setPen(QPen(Paper, 2));
        _painter.setBrush(Accent);
        _painter.drawEllipse(centre, 17, 17);
        Write(centre + QPointF(-6, 7), QString::number(number), 20, Paper);
    }

    void Write(QPointF baseline, const QString& text, int pixels, QColor colour) {
        QFont font(Fonts::Text);
        font.setPixelSize(pixels);
        font.setWeight(QFont::Medium);
        // Plain grey smoothing, as subpixel smoothing would leave coloured fringes in the picture.
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        _painter.setFont(font);
        _painter.setPen(colour);
        _painter.drawText(baseline, text);
    }

    const RoomLayout& _layout;
    QPainter _painter;
    QRectF _page{0, 0, RoomLayout::PaperSize.x* DotsPerCentimetre, RoomLayout::PaperSize.y* DotsPerCentimetre};
};

}  // namespace

QImage DrawPlan(const RoomLayout& layout, float pixelsPerCentimetre) {
    // Follows the same paper size as the sheet's window, so the drawing keeps its proportions up
    // to the rounding to whole pixels.
    const glm::ivec2 size(glm::round(RoomLayout::PaperSize * pixelsPerCentimetre));
    QImage image(size.x, size.y, QImage::Format_RGB32);
    image.fill(Paper);
    Sheet sheet(image, layout);
    sheet.DrawRoom();
    sheet.DrawLegend();
    return image;
}

}  // namespace kavrel::demo
