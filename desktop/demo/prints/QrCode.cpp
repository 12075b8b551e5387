/*
 * Encodes text as a QR code with ZXing and paints the result with Qt. DrawQrCode makes one pixel
 * for a module and then enlarges the picture; DrawQrCard asks it for the unenlarged code and fits
 * that into a card of fixed size between two bands of text.
 */
#include "demo/prints/QrCode.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include "engine/ui/Fonts.h"

namespace kavrel::demo {
namespace {

constexpr int QuietModules = 4;
constexpr int CardWidth = 512;
constexpr int HeadingHeight = 84;
constexpr int CaptionHeight = 64;
constexpr QColor Teal(0x0F, 0x5F, 0x5C);
constexpr QColor Ink(0x2B, 0x30, 0x30);

QFont Type(int pixels, QFont::Weight weight) {
    QFont font(Fonts::Text);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

QImage DrawQrCode(const QString& text, int pixelsPerModule) {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(QuietModules);
    // The byte and character counts differ as soon as the text leaves ASCII: "é" is one character
    // but two bytes. Plain ASCII keeps the writer's default encoding.
    if (text.toUtf8().size() != text.size()) writer.setEncoding(ZXing::CharacterSet::UTF8);
    // Asking for size 0 gives the smallest matrix, one cell for a module with the margin included.
    const ZXing::BitMatrix modules = writer.encode(text.toStdWString(), 0, 0);

    QImage image(modules.width(), modules.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, modules.get(x, y) ? Qt::black : Qt::white);
    }
    // The default scaling is unsmoothed, so the module edges stay sharp.
    return image.scaled(image.size() * pixelsPerModule);
}

QImage DrawQrCard(const QString& text, const QString& heading, const QString& caption) {
    QImage card(CardWidth, HeadingHeight + CardWidth + CaptionHeight, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);

    const QRect headingArea(0, 0, CardWidth, HeadingHeight);
    painter.fillRect(headingArea, Teal);
    painter.setPen(Qt::white);
    painter.setFont(Type(40, QFont::DemiBold));
    painter.drawText(headingArea, Qt::AlignCenter, heading);

    // A whole number of pixels for each module keeps them all alike.
    const QImage code = DrawQrCode(text, 1);
    // The division rounds down: a code of 29 modules with its margin gets 17 pixels for each, 493
    // of the 512, and centring shares out the other 19.
    const int modulePixels = CardWidth / code.width();
    QRect codeArea(QPoint(), code.size() * modulePixels);
    codeArea.moveCenter({CardWidth / 2, HeadingHeight + CardWidth / 2});
    painter.drawImage(codeArea, code);

    painter.setPen(Ink);
    painter.setFont(Type(28, QFont::Medium));
    painter.drawText(QRect(0, HeadingHeight + CardWidth, CardWidth, CaptionHeight), Qt::AlignHCenter, caption);
    painter.end();
    return card;
}

}  // namespace kavrel::demo
