#pragma once

#include "system/picture_file.h"

#include <QStringList>

// The file patterns of the image preview window: "*.gif" and "*.jpg", and "*.png" and "*.jpeg"
// when Qt can read those formats.
QStringList previewFilePatterns();
