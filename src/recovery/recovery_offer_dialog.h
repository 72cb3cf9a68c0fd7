#pragma once

#include "recovery/recovery_store.h"

#include <QDialog>
#include <QList>

class QButtonGroup;

// frmRecupero: the pages kept by a run that did not end normally, one row each, with the
// choice to reopen it (optRiapri(i)) or give it up (optScarta(i)), rows numbered from 1.
// "OK" carries out the choices; "Più tardi" or Escape leaves every page where it is, to be
// offered again at the next start.
class RecoveryOfferDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryOfferDialog(const QList<LeftOverPage> &pages, QWidget *parent = nullptr);

    // After "OK": whether the page in row `row` (from 0) is to be reopened.
    bool reopens(int row) const;

private:
    QList<QButtonGroup *> m_choices;
};

// How the dialog names a page: its file's path, or "Senza titolo" for a page never saved.
QString recoveredPageName(const RecoveryRecord &record);
