/*
 * Feeds small generated pictures, whole and damaged, to the image and QR decoders. Images has to
 * take PNG and JPEG only and to throw FormatError for the rest, including files that are cut short
 * or claim a huge size. QrDecoder reports a picture without a QR code as an empty result, not as
 * an error.
 */
#include <QBuffer>
#include <QtEndian>

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/Errors.h"
#include "platform/Images.h"
#include "platform/QrDecoder.h"
#include "support/Await.h"
#include "support/Pictures.h"
#include "support/QrPicture.h"

namespace kavrel {
namespace {

QByteArray Encoded(const char* format) {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

TEST(Images, DecodesPngAndJpegAndNothingElse) {
    for (const char* format : {"png", "jpeg"}) {
        const QImage image = test::Await(Images::DecodeAsync(Encoded(format)));
        EXPECT_EQ(image.size(), QSize(16, 8));
        // Not exactly 255, because JPEG does not keep colours exactly.
        EXPECT_GT(image.pixelColor(3, 3).red(), 250);
    }
    // The BMP is a valid picture of a kind that is not accepted. The first 70 bytes of the PNG
    // still hold its complete header, so a good start is not enough.
    for (const QByteArray& junk : {QByteArray(), QByteArray("<html>"), Encoded("bmp"), Encoded("png").left(70)}) {
        EXPECT_THROW(test::Await(Images::DecodeAsync(junk)), FormatError);
    }
}

TEST(Images, RefusesAPictureThatIsCutOff) {
    for (const char* format : {"PNG", "JPEG"}) {
        const QByteArray whole = test::ColourfulPicture(format);
        EXPECT_NO_THROW(Images::Decode(whole + "trailing bytes")) << format;
        EXPECT_THROW(Images::Decode(test::CutOff(whole)), FormatError) << format;
        // Two bytes are the whole end marker of a JPEG, and half of the last checksum of a PNG.
        EXPECT_THROW(Images::Decode(whole.chopped(2)), FormatError) << format << " without the end of its end";
    }
}

TEST(Images, PassesOverStrayBytesBetweenTheSegmentsOfAJpeg) {
    QByteArray jpeg = test::ColourfulPicture("JPEG");
    // The first segment's length follows its marker, after the start of the image.
    const qsizetype firstSegmentEnd = 4 + qFromBigEndian<quint16>(jpeg.constData() + 4);
    // The length counts its own two bytes but not the marker, so a length of 16 ends the segment
    // at 20. Among the stray bytes, FF 00 looks like the start of a marker but is none.
    jpeg.insert(firstSegmentEnd, QByteArray("\x12\xFF\x00\x34", 4));
    EXPECT_EQ(Images::Decode(jpeg).size(), QSize(64, 64));
    EXPECT_THROW(Images::Decode(test::CutOff(jpeg)), FormatError);
}

TEST(Images, RefusesAnAbsurdSizeBeforeDecoding) {
    // The header chunk: its type at 12, width and height at 16 and 20, its checksum at 29.
    QByteArray png = Encoded("png");
    qToBigEndian<quint32>(15000, png.data() + 16);
    qToBigEndian<quint32>(15000, png.data() + 20);
    // The checksum covers the 4 bytes of the type and 13 of data, which is 17 from offset 12. It
    // is made to match again so that the size is what gets refused, not a damaged chunk.
    qToBigEndian<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17), png.data() + 29);
    EXPECT_THAT([&] { Images::Decode(png); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("too large")));
}

TEST(QrDecoder, ReadsTurnedMirroredAndInvertedCodes) {
    const QString text = "https://app.kavrel.example/sku/t:Grün";
    QImage code = test::QrPicture(text);
    EXPECT_EQ(QrDecoder::DecodeColour(code.transformed(QTransform().rotate(90))), text);
    // Inverts the upright code, since transformed returned a turned copy and left this one as it
    // was.
    code.invertPixels();
    EXPECT_EQ(QrDecoder::DecodeGrey(code), text);

    // Enough texts to meet the different masks.
    for (int id = 2100; id < 2116; ++id) {
        const QString link = "https://app.kavrel.example/sku/t:" + QString::number(id);
        EXPECT_EQ(QrDecoder::DecodeGrey(test::QrPicture(link).mirrored()), link);
    }
}

TEST(QrDecoder, FindsNothingInOtherPictures) {
    // A null image, a plain red one, and an Aztec code, which is a readable barcode but no QR
    // code.
    for (const QImage& picture :
         {QImage(), Images::Decode(Encoded("png")), test::QrPicture("123", ZXing::BarcodeFormat::Aztec)}) {
        EXPECT_EQ(QrDecoder::DecodeGrey(picture), std::nullopt);
        EXPECT_EQ(QrDecoder::DecodeColour(picture), std::nullopt);
    }
}

}  // namespace
}  // namespace kavrel
