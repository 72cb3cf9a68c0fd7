#include "app/about_box.h"

#include "platform/help_filter.h"
#include "app/web_sites.h"
#include "documents/open_with_association.h"
#include "platform/dialog_kit.h"
#include "platform/screen_fit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AboutLink {
    QString objectName;
    QString description;  // the text beside a link of the right column
    QString address;
};

// The five links of the right column, top to bottom.
QList<AboutLink> resourceLinks()
{
    return {
        {QStringLiteral("Label6(0)"), QStringLiteral("Domini virtuali e Hosting ...................>"),
         MakerSiteAddress(QStringLiteral("/domini_virtuali"))},
        {QStringLiteral("Label6(1)"), QStringLiteral("Corsi di formazione e tutorial on line...>"),
         MakerSiteAddress(QStringLiteral("/training"))},
        {QStringLiteral("Label6(2)"), QStringLiteral("Strumenti utili per i Webmasters.........>"),
         MakerSiteAddress(QStringLiteral("/risorse"))},
        {QStringLiteral("Label6(3)"), QStringLiteral("Connettività.......................................>"),
         SecondSiteHomeAddress()},
        {QStringLiteral("Label6(4)"), QStringLiteral("Links utili e risorse grafiche................>"),
         MakerSiteAddress(QStringLiteral("/links"))},
    };
}

QVector<HelpEntry> aboutHelpTexts()
{
    QVector<HelpEntry> table;
    for (const AboutLink &link : resourceLinks())
        table.append({link.objectName, QStringLiteral("Collegati ora!!!")});
    table.append({QStringLiteral("URL(1)"), QStringLiteral("Vai a sito web PELMU")});
    return table;
}

QLabel *label(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

void setLook(QLabel *l, const QColor &colour, bool bold, Qt::Alignment alignment)
{
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    l->setAlignment(alignment);
}

} // namespace

AboutBox::AboutBox(ShellService &shell, MessageService &messages,
                   std::function<void(const QString &)> setHelpText, QWidget *parent)
    : QDialog(parent), m_shell(shell), m_messages(messages)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowIcon(QIcon(QStringLiteral(":/zelto.png")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    const QCursor linkPointer(QPixmap(QStringLiteral(":/icons/hand-pointer.png")), 12, 2);
    auto makeLink = [&](QLabel *link, const QString &address) {
        link->setCursor(linkPointer);
        link->installEventFilter(this);
        m_linkAddress.insert(link, address);
    };

    auto *image = label(QStringLiteral("Image1"), QString(), this);
    image->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel *title = label(QStringLiteral("Label1"), QStringLiteral("Pelmu's Zelto v.1.0"), this);
    setLook(title, Qt::black, true, Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setFamily(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(18);
    title->setFont(titleFont);

    QLabel *newVersions = label(QStringLiteral("Label4(0)"), QStringLiteral("Per le nuove versioni collegatevi a:"), this);
    newVersions->setAlignment(Qt::AlignCenter);
    makeLink(newVersions, MakerSiteAddress(QStringLiteral("/zelto/index.shtml")));

    const QString productPage = MakerSiteAddress(QStringLiteral("/zelto/"));
    QLabel *url = label(QStringLiteral("URL(1)"), productPage, this);
    setLook(url, Qt::blue, true, Qt::AlignCenter);
    QFont urlFont = url->font();
    urlFont.setFamily(QStringLiteral("Arial Narrow"));
    urlFont.setPointSizeF(21.75);
    url->setFont(urlFont);
    makeLink(url, productPage);

    QLabel *resources = label(QStringLiteral("Label5"), QStringLiteral("Risorse Utili"), this);
    setLook(resources, Qt::black, true, Qt::AlignCenter);

    auto *linkGrid = new QGridLayout;
    linkGrid->setHorizontalSpacing(12);
    const QList<AboutLink> links = resourceLinks();
    for (int i = 0; i < links.size(); ++i) {
        linkGrid->addWidget(label(QStringLiteral("Label7(%1)").arg(i), links[i].description, this), i, 0);
        QLabel *link = label(links[i].objectName, links[i].address, this);
        setLook(link, Qt::red, true, Qt::AlignLeft | Qt::AlignVCenter);
        makeLink(link, links[i].address);
        linkGrid->addWidget(link, i, 1);
    }

    QLabel *maker = label(QStringLiteral("Label3"), QStringLiteral("PELMU - ") + MakerSiteAddress(QStringLiteral("/")), this);
    setLook(maker, Qt::darkGray, true, Qt::AlignCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    makeBold(ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(image);
    top->addWidget(title, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(newVersions);
    column->addWidget(url);
    column->addSpacing(8);
    column->addWidget(resources);
    column->addLayout(linkGrid);
    column->addSpacing(8);
    column->addWidget(maker);
    column->addWidget(ok);

    new HelpFilter(std::move(setHelpText), aboutHelpTexts(), this);

    FixSizeWithinScreen(*this);
    CentreOnScreen(*this);
}

QString AboutBox::addressOf(const QString &objectName) const
{
    QObject *control = findChild<QObject *>(objectName);
    return control ? m_linkAddress.value(control) : QString();
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // A click opens the link when the button goes up over the link it went down on.
    if (event->type() == QEvent::MouseButtonRelease && m_linkAddress.contains(watched)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *link = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint()))
            OpenWithAssociation(m_shell, m_messages, this, m_linkAddress.value(watched));
    }
    return QDialog::eventFilter(watched, event);
}
