// rasterart: draws one of the program's SVG pictures at build time, so the
// window can show it without parsing and drawing the SVG at every start. It
// draws exactly as artPixmap does at run time and writes the bare pixels,
// premultiplied RGBA, row after row: the program uses them as they are,
// with nothing to decode.
//   rasterart <in.svg> <out.rgba> <width> <height> <device pixel ratio>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: rasterart <in.svg> <out.rgba> <width> <height> <device pixel ratio>\n");
        return 2;
    }
    bool widthOk = false, heightOk = false, ratioOk = false;
    const QSize size(args.at(3).toInt(&widthOk), args.at(4).toInt(&heightOk));
    const int ratio = args.at(5).toInt(&ratioOk);
    if (!widthOk || !heightOk || !ratioOk || size.isEmpty() || size.width() > 1024 || size.height() > 1024
        || ratio < 1 || ratio > 4) {
        std::fprintf(stderr, "rasterart: bad size or ratio\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "rasterart: cannot read '%s'\n", qPrintable(args.at(1)));
        return 1;
    }
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes()) != pixels.sizeInBytes()
        || !out.flush()) {
        std::fprintf(stderr, "rasterart: cannot write '%s'\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
