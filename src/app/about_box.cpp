/*
 * Builds the "Info" box entirely in the constructor: labels, links and the OK button are created
 * first, then placed in nested layouts, and the size is fixed once everything is in place. Links
 * are made by one local helper, which records the address by widget and connects the link's
 * activation to opening it. One list of resource links feeds both the grid and the help texts, so
 * the two agree on object names. The address lookup reads the helper's record, going from object
 * name to widget to address.
 */
#include "app/about_box.h"

#include "widgets/help_filter.h"
#include "app/web_sites.h"
#include "documents/open_with_association.h"
#include "widgets/dialog_kit.h"
#include "widgets/link_label.h"
#include "widgets/screen_fit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AboutLink {
    // Joins the link to its help text and to addressOf, so it has to differ from the other names
    // in the box.
    QString objectName;
    QString description;  // the text beside a link of the right column
    // Shown as the link's own text as well as opened by it.
    QString address;
};

// The five links of the right column, top to bottom.
QList<AboutLink> resourceLinks()
{
    // The dots before the arrow are part of the text; spokenDescription takes them off for reading
    // aloud.
    return {
        {QStringLiteral("Label6(0)"), QStringLiteral("Domini virtuali e Hosting ...................>"),
         makerSiteAddress(QStringLiteral("/domini_virtuali"))},
        {QStringLiteral("Label6(1)"), QStringLiteral("Corsi di formazione e tutorial on line...>"),
         makerSiteAddress(QStringLiteral("/training"))},
        {QStringLiteral("Label6(2)"), QStringLiteral("Strumenti utili per i Webmasters.........>"),
         makerSiteAddress(QStringLiteral("/risorse"))},
        {QStringLiteral("Label6(3)"), QStringLiteral("Connettività.......................................>"),
         secondSiteHomeAddress()},
        {QStringLiteral("Label6(4)"), QStringLiteral("Links utili e risorse grafiche................>"),
         makerSiteAddress(QStringLiteral("/links"))},
    };
}

// Pairs object names with the line shown for them: one shared text for the resource links, another
// for the product page.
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
    // The parent owns the label, so no caller deletes it.
    return named(new QLabel(text, parent), objectName);
}

// A right-column description as it is read aloud beside its link: without the dots and the
// arrow that lead the eye to it.
QString spokenDescription(QString description)
{
    // Stops at the first other character from the end, so dots inside the text stay: "tutorial on
    // line...>" loses the arrow and three dots and becomes "tutorial on line". The emptiness test
    // comes first because back() needs at least one character.
    while (!description.isEmpty() && (description.back() == u'>' || description.back() == u'.'))
        description.chop(1);
    return description.trimmed();
}

void setLook(QLabel *l, const QColor &colour, bool bold, Qt::Alignment alignment)
{
    // Palette and font are copied, changed and set again, so that only the text colour and the
    // weight differ from what the label had.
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
    // CustomizeWindowHint drops the default window decorations, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The hot spot, 12 pixels across and 2 down in the picture, is the point that counts as the
    // pointer's position.
    const QCursor linkPointer(QPixmap(QStringLiteral(":/icons/hand-pointer.png")), 12, 2);
    // Captures by reference, which holds because it is called only while the constructor runs. The
    // slot it connects lives on after that, so it takes its own copy of the address.
    auto makeLink = [&](const QString &objectName, const QString &text, const QString &address) {
        auto *link = named(new LinkLabel(text, this), objectName);
        link->setCursor(linkPointer);
        m_linkAddress.insert(link, address);
        connect(link, &LinkLabel::activated, this,
                [this, address] { OpenWithAssociation(m_shell, m_messages, this, address); });
        return link;
    };

    auto *image = label(QStringLiteral("Image1"), QString(), this);
    image->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    image->setAccessibleName(QStringLiteral("Logo di Pelmu's Zelto"));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel *title = label(QStringLiteral("Label1"), QStringLiteral("Pelmu's Zelto v.1.0"), this);
    setLook(title, Qt::black, true, Qt::AlignCenter);
    // Starts from the font setLook has just set, so the title stays bold when family and size
    // change.
    QFont titleFont = title->font();
    titleFont.setFamily(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(18);
    title->setFont(titleFont);

    QLabel *newVersions = makeLink(QStringLiteral("Label4(0)"), QStringLiteral("Per le nuove versioni collegatevi a:"),
                                   makerSiteAddress(QStringLiteral("/zelto/index.shtml")));
    newVersions->setAlignment(Qt::AlignCenter);

    const QString productPage = makerSiteAddress(QStringLiteral("/zelto/"));
    // Text and target are the same string, so the address that is read is the one that opens.
    QLabel *url = makeLink(QStringLiteral("URL(1)"), productPage, productPage);
    setLook(url, Qt::blue, true, Qt::AlignCenter);
    QFont urlFont = url->font();
    urlFont.setFamily(QStringLiteral("Arial Narrow"));
    urlFont.setPointSizeF(21.75);
    url->setFont(urlFont);

    QLabel *resources = label(QStringLiteral("Label5"), QStringLiteral("Risorse Utili"), this);
    setLook(resources, Qt::black, true, Qt::AlignCenter);

    auto *linkGrid = new QGridLayout;
    linkGrid->setHorizontalSpacing(12);
    const QList<AboutLink> links = resourceLinks();
    // One index numbers the grid row and the description's name, so Label7(0) stands beside
    // Label6(0), and so on down.
    for (int i = 0; i < links.size(); ++i) {
        linkGrid->addWidget(label(QStringLiteral("Label7(%1)").arg(i), links[i].description, this), i, 0);
        QLabel *link = makeLink(links[i].objectName, links[i].address, links[i].address);
        setLook(link, Qt::red, true, Qt::AlignLeft | Qt::AlignVCenter);
        // The visible description is a separate label, so the link carries the text itself for
        // whoever reaches it by Tab with a screen reader.
        link->setAccessibleDescription(spokenDescription(links[i].description));
        linkGrid->addWidget(link, i, 1);
    }

    QLabel *maker = label(QStringLiteral("Label3"), QStringLiteral("PELMU - ") + makerSiteAddress(QStringLiteral("/")), this);
    setLook(maker, Qt::darkGray, true, Qt::AlignCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    makeBold(ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();  // Enter closes the box, as before the links took the focus

    auto *top = new QHBoxLayout;
    top->addWidget(image);
    top->addWidget(title, 1);
    // Given the dialog as parent, this becomes its layout; the row and the grid added below pass
    // into its ownership.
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

    // The filter is a child of the box and goes with it. The function is moved in, so setHelpText
    // must not be used after this.
    new HelpFilter(std::move(setHelpText), aboutHelpTexts(), this);

    // Comes after the layout is filled, and before centring, which depends on the final size.
    fixSizeWithinScreen(*this);
    centreOnScreen(*this);
}

QString AboutBox::addressOf(const QString &objectName) const
{
    // An unknown name gives no control, and a control that is no link has no record, so both yield
    // an empty string: "Label5" does, while "Label6(0)" gives its address.
    QObject *control = findChild<QObject *>(objectName);
    return control ? m_linkAddress.value(control) : QString();
}
