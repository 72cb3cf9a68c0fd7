// The live preview's browser view over Qt WebEngine, built as a module of its own.
#include "preview/engine/web_engine_preview.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGui/private/qopenglcontext_p.h>

namespace {

// The page with a `<base>` naming `base`, put after its document type when it has one, so that
// the page keeps the mode (standards or quirks) its document type gives it.
QString withBase(const QString &html, const QUrl &base)
{
    if (!base.isValid())
        return html;
    const QString tag = QStringLiteral("<base href=\"%1\">").arg(base.toString(QUrl::FullyEncoded).toHtmlEscaped());
    qsizetype at = 0;
    while (at < html.size() && (html.at(at).isSpace() || html.at(at) == QChar(0xFEFF)))
        ++at;
    if (QStringView(html).mid(at, 9).compare(QLatin1String("<!doctype"), Qt::CaseInsensitive) == 0) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), at);
        if (end >= 0)
            return html.left(end + 1) + tag + html.mid(end + 1);
    }
    return tag + html;
}

// Follows no link itself: a click is handed to the owner, forms are not sent, new windows and
// downloads are refused.
class PreviewPage final : public QWebEnginePage {
public:
    PreviewPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {}
    std::function<void(const QUrl &)> linkFollowed;
    // The next load of the whole page is one the owner asked for.
    void expectLoad() { m_expected = true; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return type != NavigationTypeFormSubmitted;
        if (m_expected) {
            m_expected = false;
            return true;
        }
        // Handed over once the engine is done deciding: the owner opens a page in the editor,
        // which may ask the user something (an event loop of its own inside the engine's call),
        // and redraws the panel, which is no work to do inside the engine's navigation.
        if (type == NavigationTypeLinkClicked)
            QMetaObject::invokeMethod(
                this, [this, url] {
                    if (linkFollowed)
                        linkFollowed(url);
                },
                Qt::QueuedConnection);
        return false;
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    bool m_expected = false;
};

// The engine's view draws into a texture, and a texture anywhere in a window makes Qt compose the
// whole window through OpenGL on every repaint: without a GPU, in software, a key in the editor
// would cost ten times as much with the panel open. So the view lives in a window of its own, laid
// over the place the panel keeps for it as a child of the panel's window, and alone composed so.
//
// That window never takes the keyboard: the keys stay in the main window, with its shortcuts, and
// none meant for the page reaches the view. The place takes the focus instead (Tab, or a click in
// the view) and hands the view the keys it gets, Tab and Enter too, so that they scroll the page
// and move among and follow its links.
class ViewPlace final : public QWidget {
public:
    ViewPlace(QWebEngineView *view, QWidget *parent) : QWidget(parent), m_view(view)
    {
        setFocusPolicy(Qt::StrongFocus);
        m_own.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_own.setAttribute(Qt::WA_ShowWithoutActivating);
        auto *fill = new QVBoxLayout(&m_own);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(view);
        m_own.installEventFilter(this);
        for (QWidget *w = parent; w; w = w->parentWidget())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_own.windowHandle()) {
            // A click in the view brings the keys to it, as a click in any other control does.
            if (event->type() == QEvent::MouseButtonPress)
                setFocus(Qt::MouseFocusReason);
            return false;
        }
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
        case QEvent::WinIdChange:  // the engine's texture has the window made again
            QMetaObject::invokeMethod(this, [this] { follow(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Before QWidget's own handling, which would move the focus on Tab.
            if (QWidget *target = m_view->focusProxy()) {
                const auto *key = static_cast<QKeyEvent *>(event);
                QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                               key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                               key->count());
                QCoreApplication::sendEvent(target, &copy);
                return true;
            }
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
    void showEvent(QShowEvent *) override { follow(); }
    void hideEvent(QHideEvent *) override { follow(); }
    void moveEvent(QMoveEvent *) override { follow(); }
    void resizeEvent(QResizeEvent *) override { follow(); }

private:
    // Puts the view's window over this place, in the window this place is in, shown as it is.
    void follow()
    {
        QWindow *over = window()->windowHandle();
        if (!isVisible() || !over) {
            m_own.hide();
            return;
        }
        m_own.winId();
        QWindow *own = m_own.windowHandle();
        own->installEventFilter(this);
        if (own->parent() != over)
            own->setParent(over);
        const QRect place(mapTo(window(), QPoint(0, 0)), size());
        if (m_own.geometry() != place)
            m_own.setGeometry(place);
        // The name the panel gives its place is the view's, where assistive tools meet it.
        if (m_own.accessibleName() != accessibleName())
            m_own.setAccessibleName(accessibleName());
        if (!m_own.isVisible())
            m_own.show();
    }

    QWebEngineView *m_view;
    QWidget m_own;
};

class WebEngineView final : public LivePreviewView {
public:
    explicit WebEngineView(QWidget *parent) : m_view(new QWebEngineView), m_place(new ViewPlace(m_view, parent))
    {
        // An off-the-record profile: the preview leaves no cache or cookies on disk.
        m_profile = new QWebEngineProfile(m_view);
        QObject::connect(m_profile, &QWebEngineProfile::downloadRequested, m_view,
                         [](QWebEngineDownloadRequest *download) { download->cancel(); });
        m_page = new PreviewPage(m_profile, m_view);
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        m_page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        m_page->linkFollowed = [this](const QUrl &url) {
            if (linkFollowed)
                linkFollowed(url);
        };
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, [this](bool) { restoreScroll(); });
    }
    // The page goes before its profile.
    ~WebEngineView() override
    {
        // The page answers the scripts still running with nothing as it goes, and the answers
        // must not load into it or redraw the panel then.
        m_closing = true;
        delete m_page;
        delete m_place;
    }

    QWidget *widget() override { return m_place; }

    void showPage(const QString &html, const QUrl &base) override
    {
        m_pending = html;
        m_pendingBase = base;
        if (m_hasPage)
            m_page->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"),
                                  [this](const QVariant &position) {
                                      if (!m_closing)
                                          load(position.toList());
                                  });
        else
            load({});
    }

    void runScript(const QString &script, std::function<void(const QVariant &)> done) override
    {
        m_page->runJavaScript(script, [this, done = std::move(done)](const QVariant &result) {
            if (!m_closing)
                done(result);
        });
    }

private:
    void load(const QVariantList &scroll)
    {
        if (scroll.size() == 2) {
            m_scrollX = scroll.at(0).toDouble();
            m_scrollY = scroll.at(1).toDouble();
        }
        m_hasPage = true;
        m_page->expectLoad();
        // Read from a file of its own, not handed over as a data address: the engine works such
        // an address over on the program's event loop, some 15 ms for a page of 1 MB, in the way
        // of the keys typed meanwhile, and takes none past about 2 MB. The byte order mark keeps
        // the text read as UTF-8 whatever charset the page declares.
        QFile file(m_spill.filePath(QStringLiteral("anteprima.html")));
        if (m_spill.isValid() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write("\xEF\xBB\xBF" + withBase(m_pending, m_pendingBase).toUtf8()) > 0 && file.flush()) {
            file.close();
            m_page->setUrl(QUrl::fromLocalFile(file.fileName()));
            return;
        }
        // No file to be had: handed over in memory.
        m_page->setContent(m_pending.toUtf8(), QStringLiteral("text/html;charset=UTF-8"), m_pendingBase);
    }

    void restoreScroll()
    {
        m_page->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);").arg(m_scrollX).arg(m_scrollY),
                              [this](const QVariant &) {
                                  if (shown && !m_closing)
                                      shown();
                              });
    }

    QWebEngineView *m_view;
    ViewPlace *m_place;
    QWebEngineProfile *m_profile = nullptr;
    PreviewPage *m_page = nullptr;
    QString m_pending;
    QUrl m_pendingBase;
    QTemporaryDir m_spill;
    bool m_hasPage = false;
    bool m_closing = false;
    double m_scrollX = 0;
    double m_scrollY = 0;
};

} // namespace

// The engine draws through a context shared with every window's, which Qt makes at start only
// when asked before the application exists; asking there would cost every start of the program
// a GL context (some 60 MB), so it is made here, before the engine's first view.
void WebEnginePreview::shareGlContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

std::unique_ptr<LivePreviewView> WebEnginePreview::createView(QWidget *parent, QString &)
{
    shareGlContext();
    return std::make_unique<WebEngineView>(parent);
}
