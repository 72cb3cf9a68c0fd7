#include "preview/live_preview_panel.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "editor/edit_control.h"
#include "preview/caret_element.h"
#include "preview/live_preview_engine.h"
#include "preview/live_preview_loader.h"
#include "preview/server_includes.h"
#include "system/eight_bit_text.h"
#include "system/file_names.h"
#include "system/platform_services.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// An included file larger than this is not read.
constexpr qint64 kIncludeSizeLimit = 4 * 1024 * 1024;

std::optional<QString> readIncludedFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kIncludeSizeLimit || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? eightBitText(bytes) : text;
}

} // namespace

LivePreviewPanel::LivePreviewPanel(Workspace &workspace, QWidget *parent)
    : QDockWidget(QStringLiteral("Anteprima"), parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("dockAnteprima"));
    setAccessibleName(QStringLiteral("Anteprima"));
    auto *body = new QWidget(this);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(2, 2, 2, 2);
    auto *top = new QHBoxLayout;
    m_state = new QLabel(body);
    m_state->setObjectName(QStringLiteral("lblAnteprimaStato"));
    m_state->setWordWrap(true);
    auto *refresh = new QPushButton(QStringLiteral("Aggiorna"), body);
    refresh->setObjectName(QStringLiteral("cmdAggiorna"));
    m_follows = new QCheckBox(QStringLiteral("Segui il cursore"), body);
    m_follows->setObjectName(QStringLiteral("chkAnteprimaSegue"));
    m_follows->setChecked(workspace.state().viewOptions.livePreviewFollows);
    top->addWidget(m_state, 1);
    top->addWidget(m_follows);
    top->addWidget(refresh);
    m_body->addLayout(top);
    setWidget(body);
    connect(refresh, &QPushButton::clicked, this, &LivePreviewPanel::redraw);
    connect(m_follows, &QCheckBox::toggled, this, [this](bool on) {
        AppState &state = m_workspace.state();
        state.viewOptions.livePreviewFollows = on;
        storeViewOptions(m_workspace.services().settings, state.viewOptions);
        if (on)
            followCaret();
        else
            m_follow.stop();
    });
    m_follow.setSingleShot(true);
    m_follow.setInterval(kLivePreviewPauseMs / 2);
    connect(&m_follow, &QTimer::timeout, this, &LivePreviewPanel::followCaret);

    m_pause.setSingleShot(true);
    // A coarse timer may fire 5% late, past the pause the panel promises.
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(kLivePreviewPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &LivePreviewPanel::redraw);
    DocumentWindows &documents = workspace.documents();
    connect(&documents, &DocumentWindows::pageChanged, this, &LivePreviewPanel::pageChanged);
    connect(&documents, &DocumentWindows::documentCommandsNeeded, this, &LivePreviewPanel::activePageChanged);
    connect(&documents, &DocumentWindows::caretMoved, this, [this] {
        if (m_workspace.documents().active() != m_shownPage)
            activePageChanged();
        else if (isVisible() && m_follows->isChecked())
            m_follow.start();
    });
    connect(&workspace, &Workspace::fileSaved, this, [this] {
        if (isVisible())
            redraw();
    });
}

LivePreviewPanel::~LivePreviewPanel() = default;

QWidget &LivePreviewPanel::focusStop() const { return *m_follows; }

void LivePreviewPanel::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    if (!m_started)
        startEngine();
    redraw();
}

void LivePreviewPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByUser();
}

void LivePreviewPanel::startEngine()
{
    m_started = true;
    const LivePreviewLoad load = loadLivePreviewEngine();
    QString error = load.error;
    if (load.engine)
        m_view = load.engine->createView(widget(), error);
    if (!m_view) {
        auto *message = new QLabel(error, widget());
        message->setObjectName(QStringLiteral("lblAnteprimaErrore"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        m_body->addWidget(message, 1);
        // Nothing to follow or redraw.
        m_follows->hide();
        findChild<QPushButton *>(QStringLiteral("cmdAggiorna"))->hide();
        return;
    }
    if (load.withoutSandbox)
        emit m_workspace.noticeRequested(
            QStringLiteral("Anteprima senza sandbox: il programma gira come root."));
    m_view->widget()->setAccessibleName(QStringLiteral("Pagina in anteprima"));
    m_body->addWidget(m_view->widget(), 1);
    m_view->widget()->installEventFilter(this);
    // Tab goes from the panel's controls to the view, which then keeps it for the page's links.
    QWidget::setTabOrder(m_follows, findChild<QPushButton *>(QStringLiteral("cmdAggiorna")));
    QWidget::setTabOrder(findChild<QPushButton *>(QStringLiteral("cmdAggiorna")), m_view->widget());
    m_view->linkFollowed = [this](const QUrl &url) { openLink(url); };
    m_view->shown = [this] {
        m_drawing = false;
        emit redrawn();
        if (m_follows->isChecked())
            m_follow.start();
        if (m_again) {
            m_again = false;
            redraw();
        }
    };
}

bool LivePreviewPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The view takes every key it is given; Escape goes back to the page, as from a toolbar.
    if (m_view && watched == m_view->widget() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        EditControl *editor = m_workspace.documents().activeEditor();
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && editor) {
            editor->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void LivePreviewPanel::pageChanged(DocumentWindow &window)
{
    if (!isVisible() || &window != m_workspace.documents().active())
        return;
    // The length, not the text: a copy of the whole page on every key would cost the key dear.
    if (window.editor().textLength() > kLivePreviewTypingLimit) {
        showState(QStringLiteral("Pagina oltre 5 MB: l'anteprima si aggiorna al salvataggio o con \"Aggiorna\"."));
        return;
    }
    if (!m_pause.isActive())
        m_pause.start();
}

void LivePreviewPanel::activePageChanged()
{
    if (isVisible())
        redraw();
}

void LivePreviewPanel::redraw()
{
    m_pause.stop();
    if (!m_view)
        return;
    if (m_drawing) {
        m_again = true;
        return;
    }
    DocumentWindow *window = m_workspace.documents().active();
    m_shownPage = window;
    if (!window) {
        showState(QStringLiteral("Nessuna pagina aperta."));
        m_drawing = true;
        m_view->showPage(QString(), QUrl());
        return;
    }
    const QString path = window->page().path();
    const QString text = window->editor().text();
    // A page never saved is named "Senza titolo [k].html", a name of no folder.
    if (!QDir::isAbsolutePath(path)) {
        showState(QStringLiteral("Pagina senza nome: i riferimenti relativi non sono risolti."));
        m_drawing = true;
        m_view->showPage(text, QUrl());
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    showState(text.size() > kLivePreviewTypingLimit
                  ? QStringLiteral("Pagina oltre 5 MB: l'anteprima si aggiorna al salvataggio o con \"Aggiorna\".")
                  : QString());
    m_drawing = true;
    m_view->showPage(expandServerIncludes(text, folder, folder, readIncludedFile), QUrl::fromLocalFile(path));
}

void LivePreviewPanel::openLink(const QUrl &url)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        DocumentWindow *shown = m_shownPage;
        if (shown && QFileInfo(path) == QFileInfo(shown->page().path())) {
            // A place in the page itself: the panel goes there.
            if (url.hasFragment())
                m_view->runScript(QStringLiteral("var e = document.getElementById(%1); if (e) e.scrollIntoView();")
                                      .arg(QStringLiteral("\"%1\"").arg(url.fragment().replace(QLatin1Char('"'), QString()))),
                                  [](const QVariant &) {});
            return;
        }
        if (QFileInfo(path).isFile()) {
            openNamedDocuments(m_workspace, {NamedFile{QFileInfo(path).absoluteFilePath()}});
            return;
        }
    }
    if (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("about") || url.isLocalFile())
        return;
    m_workspace.services().shell.execute(&m_workspace.frame(), url.toString());
}

void LivePreviewPanel::showState(const QString &text)
{
    m_state->setText(text);
    m_state->setVisible(!text.isEmpty());
}

void LivePreviewPanel::followCaret()
{
    const DocumentWindow *window = m_shownPage;
    if (!m_view || !window || m_drawing || !m_follows->isChecked())
        return;
    const EditControl &editor = window->editor();
    if (editor.textLength() > kLivePreviewTypingLimit)
        return;
    const std::optional<CaretElement> element = caretElementAt(editor.text(), editor.selStart());
    if (!element)
        return;
    // The outline goes after a moment, and the element's own outline comes back.
    m_view->runScript(QStringLiteral("(function () {"
                                     "  var e = document.getElementsByTagName('%1')[%2];"
                                     "  if (!e || !e.scrollIntoView) return false;"
                                     "  e.scrollIntoView({block: 'nearest'});"
                                     "  var kept = e.style.outline;"
                                     "  e.style.outline = '2px solid #e07000';"
                                     "  setTimeout(function () { e.style.outline = kept; }, 800);"
                                     "  return true;"
                                     "})()")
                          .arg(element->name)
                          .arg(element->index),
                      [](const QVariant &) {});
}
