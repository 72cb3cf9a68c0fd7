#include "app/status_panels.h"

#include "system/lock_keys.h"
#include "widgets/screen_fit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QSizeGrip>
#include <QStyle>

QString fittedNotice(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The quoted part, a path, gives way in its middle: what went wrong stays whole.
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    // False without a quote (-1 > 0), without a closing one, and for an empty pair: quotes at 5
    // and 6 give 6 > 6.
    if (close > open + 1) {
        const QString before = text.left(open + 1);
        const QString after = text.mid(close);
        // Both quote marks stay outside the shortened part. With a width of 300, 80 before and 70
        // after, the path gets 150.
        const int room = width - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
        const QString quoted = text.mid(open + 1, close - open - 1);
        // With less room than this, hardly anything but the ellipsis would be left of the path, so
        // the whole text is shortened instead.
        if (room > metrics.horizontalAdvance(QStringLiteral("/\u2026/")))
            return before + metrics.elidedText(quoted, Qt::ElideMiddle, room) + after;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setAccessibleName(QStringLiteral("Barra di stato"));
    setSizeGripEnabled(true);
    const QString texts[] = {{}, QStringLiteral("LINEA: "), QStringLiteral("POS: "),
                             QStringLiteral("Pop-up Menu: >> BODY <<"), QStringLiteral("CAPS"),
                             QStringLiteral("NUM"), QStringLiteral("INS")};
    const int widths[] = {0, 90, 110, 0, 44, 44, 44};
    for (int i = 1; i <= 6; ++i) {
        auto *label = new QLabel(texts[i], this);
        label->setObjectName(QStringLiteral("Panel(%1)").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        if (widths[i] > 0)
            label->setMinimumWidth(widths[i]);
        if (i >= 4)
            label->setAlignment(Qt::AlignCenter);
        addPermanentWidget(label, i == 3 ? 1 : 0);
        m_panels[i] = label;
    }
    for (int i = 1; i <= 3; ++i)
        tellReaders(m_panels[i], texts[i]);
    for (int i = 4; i <= 6; ++i)
        setIndicator(i, false);
    m_modified = new QLabel(this);
    m_modified->setObjectName(QStringLiteral("pnlModificato"));
    m_modified->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_modified->setContentsMargins(4, 0, 4, 0);
    m_modified->setAlignment(Qt::AlignCenter);
    // As wide when empty as when marked, so the panels beside it never move.
    m_modified->setMinimumWidth(m_modified->fontMetrics().horizontalAdvance(QStringLiteral("Modificato")) + 12);
    addPermanentWidget(m_modified);
    showModified(false);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lblAvviso"));
    m_notice->setContentsMargins(4, 0, 4, 0);
    // As wide as the bar allows beside the panels; its text is fitted to that width.
    m_notice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_notice->setMinimumWidth(160);
    m_notice->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_notice->hide();
    m_notice->installEventFilter(this);
    addWidget(m_notice, 100); // takes the room the caption panel would otherwise stretch into
    m_noticeLife = new QTimer(this);
    m_noticeLife->setObjectName(QStringLiteral("tmrAvviso"));
    m_noticeLife->setSingleShot(true);
    m_noticeLife->setInterval(kPassingNoticeLife);
    connect(m_noticeLife, &QTimer::timeout, this, &StatusPanels::clearNotice);
    giveWayOnANarrowScreen();
    // The lock keys are read at start, whenever the program becomes active again (they may have
    // changed in another program) and from every key press, as far as the platform reports them.
    if (lockKeysReadable()) {
        qApp->installEventFilter(this);
        readLockKeys();
    }
}

void StatusPanels::giveWayOnANarrowScreen()
{
    // What the bar needs with a notice showing; where that fits the screen, nothing changes.
    constexpr int kNarrowest = 60;
    // Before the bar shows, the notice and the size grip are hidden and not counted yet.
    const int spacing = std::max(0, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const auto *grip = findChild<QSizeGrip *>();
    const int hidden = m_notice->minimumWidth() + spacing + (grip ? grip->sizeHint().width() + spacing : 0);
    int over = minimumSizeHint().width() + hidden - roomOnScreen(*this).width();
    if (over <= 0)
        return;
    QLabel *caption = m_panels[3];
    const int captionWidth = std::max(kNarrowest, caption->minimumSizeHint().width() - over);
    over -= caption->minimumSizeHint().width() - captionWidth;
    caption->setMinimumWidth(captionWidth);
    m_notice->setMinimumWidth(std::max(kNarrowest, m_notice->minimumWidth() - std::max(over, 0)));
}

void StatusPanels::showModified(bool modified)
{
    m_modified->setText(modified ? QStringLiteral("Modificato") : QString());
    // Read also while it shows nothing, so that a reader going along the bar hears every panel.
    tellReaders(m_modified, modified ? QStringLiteral("Modificato") : QStringLiteral("Non modificato"));
}

void StatusPanels::tellReaders(QLabel *panel, const QString &name)
{
    const QString spoken = name.trimmed();  // "LINEA: " with no page open
    if (panel->accessibleName() == spoken)
        return;
    panel->setAccessibleName(spoken);  // which tells readers: NameChanged
}

QString StatusPanels::modifiedMark() const { return m_modified->text(); }

void StatusPanels::readLockKeys()
{
    // Without a reading the indicators keep their last state.
    if (const std::optional<LockKeys> keys = currentLockKeys()) {
        setCapsLock(keys->capsLock);
        setNumLock(keys->numLock);
    }
}

void StatusPanels::showNotice(const QString &text)
{
    m_noticeLife->stop();
    m_notice->setToolTip(text);
    tellReaders(m_notice, text);  // whole, as the tool tip
    m_notice->show();
    fitNotice();
}

void StatusPanels::showPassingNotice(const QString &text)
{
    showNotice(text);
    m_noticeLife->start();
}

void StatusPanels::fitNotice()
{
    m_notice->setText(fittedNotice(m_notice->toolTip(), m_notice->fontMetrics(), m_notice->contentsRect().width()));
}

void StatusPanels::clearNotice()
{
    m_noticeLife->stop();
    m_notice->clear();
    m_notice->setToolTip(QString());
    tellReaders(m_notice, QString());
    m_notice->hide();
}

// isVisibleTo asks whether the label is hidden within this bar, so a notice counts even while the
// window is not on screen. The full text is returned, not the shortened one.
QString StatusPanels::notice() const { return m_notice->isVisibleTo(this) ? m_notice->toolTip() : QString(); }

QString StatusPanels::panelText(int panel) const { return m_panels[panel]->text(); }

bool StatusPanels::indicatorOn(int panel) const { return m_panels[panel]->isEnabled(); }

void StatusPanels::setPanelText(int panel, const QString &text)
{
    m_panels[panel]->setText(text);
    if (panel <= 3)
        tellReaders(m_panels[panel], text);
}

void StatusPanels::showCaret(int line, int position)
{
    const QString lineText = QStringLiteral("LINEA: %1").arg(line);
    const QString positionText = QStringLiteral("POS: %1").arg(position);
    // The caret is reported again when a page window becomes active once more, say after a
    // dialog: only a report that differs is a move.
    if (m_noticeLife->isActive() && (panelText(1) != lineText || panelText(2) != positionText))
        clearNotice();
    setPanelText(1, lineText);
    setPanelText(2, positionText);
}

void StatusPanels::clearCaret()
{
    setPanelText(1, QStringLiteral("LINEA: "));
    setPanelText(2, QStringLiteral("POS: "));
    // The INS indicator belongs to the page as well, so it goes off with the caret values.
    setOvertype(false);
}

void StatusPanels::setIndicator(int panel, bool on)
{
    // Dimmed while off; read as "CAPS attivo" or "CAPS non attivo".
    m_panels[panel]->setEnabled(on);
    tellReaders(m_panels[panel], m_panels[panel]->text() + (on ? QStringLiteral(" attivo") : QStringLiteral(" non attivo")));
}

bool StatusPanels::eventFilter(QObject *watched, QEvent *event)
{
    // With the application filter installed, the same resize can arrive here twice; fitting starts
    // from the full text each time, so repeating it changes nothing.
    if (watched == m_notice && event->type() == QEvent::Resize) {
        fitNotice();
    } else if (event->type() == QEvent::KeyPress) {
        const LockKeys keys = lockKeysAfter(*static_cast<QKeyEvent *>(event));
        setCapsLock(keys.capsLock);
        setNumLock(keys.numLock);
    } else if (event->type() == QEvent::ApplicationStateChange && watched == qApp
               && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        readLockKeys();
    }
    // Key presses are only observed: they go on to the widget they were meant for.
    return QStatusBar::eventFilter(watched, event);
}
