#include "photo/photoimage.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

QString PathToQString(const std::filesystem::path& path) {
    const std::u16string text = path.u16string();
    return QString::fromStdU16String(text);
}

std::filesystem::path PathFromQString(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QSize FitPhotoSize(QSize image, QSize box) noexcept {
    if (image.width() <= 0 || image.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return {1, 1};
    const double scale = std::min(static_cast<double>(box.width()) / image.width(),
                                  static_cast<double>(box.height()) / image.height());
    return {std::max(1, static_cast<int>(std::lround(image.width() * scale))),
            std::max(1, static_cast<int>(std::lround(image.height() * scale)))};
}

namespace {

// A JPEG file ends with the end-of-image marker; the decoder fills a file cut short with grey and
// reports success, so a missing end is taken as a broken file.
bool JpegComplete(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 4 || !file.seek(size - std::min<qint64>(size, 64)))
        return false;
    const QByteArray tail = file.readAll();
    // Some cameras pad after the marker; it must be among the last bytes.
    return tail.contains(QByteArray("\xFF\xD9", 2));
}

} // namespace

QImage ReadPhotoScaled(const std::filesystem::path& file, QSize box) {
    const QString name = PathToQString(file);
    QImageReader reader(name);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    if (reader.format() == "jpeg" && !JpegComplete(name))
        return {};
    QSize size = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (size.isValid() && box.isValid()) {
        QSize target = turned ? box.transposed() : box;
        if (size.width() > target.width() || size.height() > target.height())
            reader.setScaledSize(FitPhotoSize(size, target));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // A format that cannot scale while reading, or a size not known before: scale now.
    if (box.isValid() && (image.width() > box.width() || image.height() > box.height()))
        image =
            image.scaled(FitPhotoSize(image.size(), box), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
