#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>

// A native path as Qt takes it.
QString PathToQString(const std::filesystem::path& path);
std::filesystem::path PathFromQString(const QString& path);

// The size of a picture of `image` pixels scaled to fit `box`, aspect ratio kept (at least 1 x 1).
QSize FitPhotoSize(QSize image, QSize box) noexcept;

// Reads an image file (JPEG, PNG, BMP, TIFF and whatever else Qt's plugins read), decoded at no more
// than `box`: scaled to fit it with its aspect ratio kept, never enlarged, turned upright as its camera
// noted. The decoder scales while it reads where it can (JPEG), so a large photo costs little. A null
// image when the file cannot be read as an image, or is cut short.
QImage ReadPhotoScaled(const std::filesystem::path& file, QSize box);
