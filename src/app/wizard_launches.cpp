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
    static const QVector<WizardLaunch> launches = {
        {"Struttura &nuova pagina", "F1", "body", "Struttura nuova pagina", RunWizard<PageStructureWizard>},
        {"&Elementi di form", "F2", "form", "Elementi di Form", RunReEditingWizard<FormWizard>, true},
        {"L&iste", "F3", "list", "Costruzione lista", RunReEditingWizard<ListWizard>},
        {"&Tabelle", "F4", "table", "Costruzione tabella", RunReEditingWizard<TableWizard>},
        {"F&rames", "F5", "frames", "Impostazioni frames", RunReEditingWizard<FramesWizard>},
        {"&Link", "F6", "link", "Link", RunReEditingWizard<LinkWizard>, true},
        {"&Immagine", "F7", "image", "Inserimento immagine", RunReEditingWizard<ImageWizard>, true},
        {"&Video", "F8", "video", "Inserimento file AVI", RunReEditingWizard<VideoWizard>},
        {"F&ont", "F9", "font", "Proprietà testo", RunReEditingWizard<FontWizard>},
        {"Comandi &SSI", "F11", "ssi", "Inserimento comandi SSI", RunWizard<SsiWizard>, true},
    };
    return launches;
}
