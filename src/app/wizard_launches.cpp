/*
 * Holds the table of wizards, built on the first call and shared by every later one through a
 * const reference. Each row joins its captions and keys to a function made from runWizard or
 * runReEditingWizard for the wizard's class, so a new row also needs that class's header included
 * above.
 */
#include "app/wizard_launches.h"

#include "wizards/element_launch.h"
#include "wizards/media/frames_wizard.h"
#include "wizards/media/image_wizard.h"
#include "wizards/media/link_wizard.h"
#include "wizards/media/ssi_wizard.h"
#include "wizards/media/video_wizard.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/page_structure_wizard.h"

const QVector<WizardLaunch> &wizardLaunches()
{
    // Menu entries are numbered by row, so a row put in the middle renumbers those after it: the
    // tables, in the fourth row, are mnuAuto(4). Fields left out at the end of a row take their
    // defaults, which is why the lists write out `false` to reach the last one.
    static const QVector<WizardLaunch> launches = {
        {"Struttura &nuova pagina", "F1", "body", "Struttura nuova pagina", runWizard<PageStructureWizard>},
        {"&Elementi di form", "F2", "form", "Elementi di Form", runReEditingWizard<FormWizard>, true},
        // "Tasti comuni" gives F3 to "&Ripeti trova"; the lists take F10, which no wizard has.
        {"L&iste", "F3", "list", "Costruzione lista", runReEditingWizard<ListWizard>, false, "F10"},
        {"&Tabelle", "F4", "table", "Costruzione tabella", runReEditingWizard<TableWizard>},
        {"F&rames", "F5", "frames", "Impostazioni frames", runReEditingWizard<FramesWizard>},
        {"&Link", "F6", "link", "Link", runReEditingWizard<LinkWizard>, true},
        {"&Immagine", "F7", "image", "Inserimento immagine", runReEditingWizard<ImageWizard>, true},
        {"&Video", "F8", "video", "Inserimento file AVI", runReEditingWizard<VideoWizard>},
        {"F&ont", "F9", "font", "Proprietà testo", runReEditingWizard<FontWizard>},
        {"Comandi &SSI", "F11", "ssi", "Inserimento comandi SSI", runWizard<SsiWizard>, true},
    };
    return launches;
}
