#include "documents/site_replace_dialog.h"

#include "widgets/dialog_kit.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

SiteReplaceDialog::SiteReplaceDialog(const QString &folder, const QString &text, const QString &patterns,
                                     bool matchCase, RequestMaker request, QWidget *parent)
    : QDialog(parent), m_request(std::move(request))
{
    setObjectName(QStringLiteral("frmSostituisciNeiFile"));
    setWindowTitle(QStringLiteral("Sostituisci nei file"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_worker.setMaxThreadCount(1);

    m_text = named(new QLineEdit(text, this), QStringLiteral("txtTrovaNeiFile"));
    m_text->setMinimumWidth(300);
    m_replacement = named(new QLineEdit(this), QStringLiteral("txtSostituisciCon"));
    m_patterns = named(new QLineEdit(patterns, this), QStringLiteral("txtTipiDiFile"));
    m_matchCase = named(new QCheckBox(QStringLiteral("Maiuscole/minuscole"), this), QStringLiteral("chkMaiuscole"));
    m_matchCase->setChecked(matchCase);
    auto *where = named(new QLabel(QDir::toNativeSeparators(folder), this), QStringLiteral("lblCartella"));
    where->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_changes = named(new QTreeWidget(this), QStringLiteral("lstModifiche"));
    m_changes->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Riga"), QStringLiteral("Prima"),
                                QStringLiteral("Dopo")});
    m_changes->setRootIsDecorated(false);
    m_changes->setMinimumSize(640, 240);
    m_state = named(new QLabel(this), QStringLiteral("lblStatoRicerca"));

    QPushButton *find = named(new QPushButton(QStringLiteral("Cerca"), this), QStringLiteral("cmdCerca"));
    find->setDefault(true);
    m_replace = named(new QPushButton(QStringLiteral("Sostituisci"), this), QStringLiteral("cmdSostituisci"));
    m_replace->setEnabled(false);
    QPushButton *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("cmdAnnulla"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Testo da cercare"), this), m_text), 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Sostituisci con"), this), m_replacement), 1, 0);
    grid->addWidget(m_replacement, 1, 1);
    grid->addWidget(m_matchCase, 2, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&File"), this), m_patterns), 3, 0);
    grid->addWidget(m_patterns, 3, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("Nella cartella"), this), where), 4, 0);
    grid->addWidget(where, 4, 1);
    grid->addWidget(captioning(new QLabel(QStringLiteral("&Modifiche"), this), m_changes), 5, 0, 1, 2);
    grid->addWidget(m_changes, 6, 0, 1, 2);
    grid->addWidget(m_state, 7, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(m_replace);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 8, 0, 1, 2);

    QWidget *const order[] = {m_text, m_replacement, m_matchCase, m_patterns, m_changes, find, m_replace, cancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(find, &QPushButton::clicked, this, &SiteReplaceDialog::search);
    connect(m_replace, &QPushButton::clicked, this, [this] {
        if (!isSearching() && !m_plans.isEmpty())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_text->selectAll();
    m_text->setFocus();
}

SiteReplaceDialog::~SiteReplaceDialog()
{
    if (m_stop)
        *m_stop = true;
}

QString SiteReplaceDialog::patterns() const { return m_patterns->text(); }
bool SiteReplaceDialog::matchCase() const { return m_matchCase->isChecked(); }

QList<QList<bool>> SiteReplaceDialog::ticks() const
{
    QList<QList<bool>> ticks;
    int row = 0;
    for (const FileReplacePlan &plan : m_plans) {
        QList<bool> file;
        for (qsizetype i = 0; i < plan.changes.size(); ++i)
            file.append(m_changes->topLevelItem(row++)->checkState(0) == Qt::Checked);
        ticks.append(file);
    }
    return ticks;
}

void SiteReplaceDialog::search()
{
    if (m_text->text().isEmpty())
        return;
    if (m_stop)
        *m_stop = true;
    m_stop = std::make_shared<std::atomic_bool>(false);
    m_plans.clear();
    m_changes->clear();
    m_replace->setEnabled(false);
    m_state->setText(QStringLiteral("Ricerca in corso..."));
    m_planned = m_request(m_text->text(), m_replacement->text(), m_matchCase->isChecked(), m_patterns->text());
    QPointer<SiteReplaceDialog> self(this);
    m_worker.start([self, stop = m_stop, request = m_planned] {
        QList<FileReplacePlan> plans = planSiteReplace(request, *stop);
        QMetaObject::invokeMethod(self, [self, stop, plans = std::move(plans)] {
            if (self && self->m_stop == stop && !*stop)
                self->showPlans(plans);
        }, Qt::QueuedConnection);
    });
}

void SiteReplaceDialog::showPlans(const QList<FileReplacePlan> &plans)
{
    m_stop.reset();
    m_plans = plans;
    const QString folder = m_planned.search.folder;
    int count = 0;
    for (const FileReplacePlan &plan : std::as_const(m_plans)) {
        const QString name = QDir::toNativeSeparators(QDir(folder).relativeFilePath(plan.path));
        for (const TextChange &change : plan.changes) {
            auto *row = new QTreeWidgetItem(m_changes, {name, QString::number(change.line), change.before, change.after});
            row->setCheckState(0, Qt::Checked);
            ++count;
        }
    }
    for (int column : {0, 1, 2})
        m_changes->resizeColumnToContents(column);
    m_changes->setColumnWidth(2, std::min(m_changes->columnWidth(2), m_changes->viewport()->width() / 2));
    m_state->setText(replaceCountText(count, int(m_plans.size())));
    m_replace->setEnabled(!m_plans.isEmpty());
    if (!m_plans.isEmpty())
        m_changes->setCurrentItem(m_changes->topLevelItem(0));
    emit planned();
}
