#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The element a caret stands in, as the preview finds it again: its tag name (lower case) and
// how many start tags of that name come before its own in the page.
struct CaretElement {
    QString name;
    int index = 0;
    bool operator==(const CaretElement &) const = default;
};

// The element whose start tag is the last one at or before `offset`, comments passed over;
// nothing before the first start tag. Start tags are counted as written, so an element the
// browser makes up (a missing <tbody>) or a script's writing can shift the count.
std::optional<CaretElement> caretElementAt(QStringView text, qsizetype offset);
