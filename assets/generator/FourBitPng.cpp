// SPDX-License-Identifier: GPL-3.0-or-later
#include "FourBitPng.h"

#include <QtEndian>
#include <array>

#include "Raster.h"

namespace {

// CRC-32 of the PNG chunks (ISO 3309, polynomial 0xEDB88320).
quint32 Crc32(const QByteArray& Data) {
    // Built once, on the first call: each entry is the result of pushing one byte value through
    // eight shift-and-xor steps, so the loop below handles a whole byte per lookup.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes change the result; PNG also requires the
    // final inversion.
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : Data) crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendU32(QByteArray& Out, quint32 Value) {
    char bytes[4];
    qToBigEndian(Value, bytes);
    Out.append(bytes, 4);
}

// Type must point to at least four characters. The length field counts Body alone, while the
// checksum covers type and body, so an empty IEND still carries a checksum over its name.
void AppendChunk(QByteArray& Out, const char* Type, const QByteArray& Body) {
    AppendU32(Out, static_cast<quint32>(Body.size()));
    const QByteArray typed = QByteArray(Type, 4) + Body;
    Out.append(typed);
    AppendU32(Out, Crc32(typed));
}

}  // namespace

QByteArray EncodeFourBitPng(const QImage& Image) {
    const QList<QRgb> colours = Image.colorTable();
    if (Image.format() != QImage::Format_Indexed8 || colours.size() > 16) {
        Raster::Fail(QStringLiteral("a 4-bit picture needs at most 16 palette entries"));
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    AppendU32(header, static_cast<quint32>(Image.width()));
    AppendU32(header, static_cast<quint32>(Image.height()));
    // Bit depth 4 and colour type 3 (palette), then zero for deflate compression, the standard
    // filter method and no interlacing.
    header.append(char(4)).append(char(3)).append(char(0)).append(char(0)).append(char(0));
    AppendChunk(png, "IHDR", header);

    // Both lists follow the order of the colour table, so a pixel's index finds its colour and its
    // alpha at the same position.
    QByteArray palette, alpha;
    for (QRgb c : colours) {
        palette.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        alpha.append(char(qAlpha(c)));
    }
    AppendChunk(png, "PLTE", palette);
    AppendChunk(png, "tRNS", alpha);

    // Filter type 0 on every row, two pixels to a byte, high nibble first.
    QByteArray rows;
    for (int y = 0; y < Image.height(); ++y) {
        rows.append(char(0));
        const uchar* line = Image.constScanLine(y);
        for (int x = 0; x < Image.width(); x += 2) {
            const int high = line[x] & 0x0F;
            // With an odd width the last byte has no second pixel and its low nibble is zero: 5
            // pixels take 3 bytes.
            const int low = x + 1 < Image.width() ? line[x + 1] & 0x0F : 0;
            rows.append(char((high << 4) | low));
        }
    }
    // qCompress prefixes the zlib stream with its length; PNG wants the bare stream.
    AppendChunk(png, "IDAT", qCompress(rows, 9).mid(4));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}
