#pragma once

// Registers the pictures of zelto.qrc. They live in the static library zelto_ui, whose
// resource object the linker would otherwise drop: call this once, after QApplication exists
// and before the first ":/icons/..." lookup.
void initZeltoResources();
