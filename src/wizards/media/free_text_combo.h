#pragma once

#include "wizards/drop_down_combo.h"

// A combo whose text the user types freely. Its list may be empty; asking for an empty list
// opens nothing, so it says so, for the help line to answer as it does to an opened list.
class FreeTextCombo : public DropDownCombo {
    Q_OBJECT
public:
    using DropDownCombo::DropDownCombo;

    void showPopup() override
    {
        if (count() == 0)
            emit emptyListOpened();
        DropDownCombo::showPopup();
    }

signals:
    void emptyListOpened();
};
