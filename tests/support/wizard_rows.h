#pragma once

// The wizards as rows of a data-driven test, each made on a test bench of its own.

#include "wizard_bench.h"
#include "wizards/media/frames_wizard.h"
#include "wizards/media/image_preview_window.h"
#include "wizards/media/image_wizard.h"
#include "wizards/media/link_wizard.h"
#include "wizards/media/ssi_wizard.h"
#include "wizards/media/video_wizard.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/page_structure_wizard.h"

#include <QDialog>
#include <QtTest>

#include <functional>
#include <memory>

using MakeDialog = std::function<std::unique_ptr<QDialog>(WizardBench &)>;
Q_DECLARE_METATYPE(MakeDialog)

template <typename Wizard>
MakeDialog wizard()
{
    return [](WizardBench &bench) { return std::make_unique<Wizard>(bench.workspace); };
}

// One row for each wizard, in a table with the column "make".
inline void addWizardRows()
{
    QTest::newRow("page structure") << wizard<PageStructureWizard>();
    QTest::newRow("font") << wizard<FontWizard>();
    QTest::newRow("table") << wizard<TableWizard>();
    QTest::newRow("form") << wizard<FormWizard>();
    QTest::newRow("list") << wizard<ListWizard>();
    QTest::newRow("frames") << wizard<FramesWizard>();
    QTest::newRow("link") << wizard<LinkWizard>();
    QTest::newRow("image") << wizard<ImageWizard>();
    QTest::newRow("image preview") << wizard<ImagePreviewWindow>();
    QTest::newRow("video") << wizard<VideoWizard>();
    QTest::newRow("ssi") << wizard<SsiWizard>();
}
