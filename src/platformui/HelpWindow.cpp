#include "platformui/HelpWindow.h"

#include "platform/ProgramFolders.h"
#include "platformui/Utility.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString HelpLanguage;

// The page `fileName` in the help's language when it has one, else the English page; empty when
// there is neither.
QString PageFile(const QString& fileName)
{
    const QString folder = ResourceFolder() + "help/";
    if (!HelpLanguage.isEmpty() && QFile::exists(folder + HelpLanguage + "/" + fileName))
        return folder + HelpLanguage + "/" + fileName;
    return QFile::exists(folder + fileName) ? folder + fileName : QString();
}

} // namespace

void THelpWindow::SetLanguage(const QString& language)
{
    HelpLanguage = language == "en" ? QString() : language;
}

THelpWindow& THelpWindow::Instance()
{
    static QPointer<THelpWindow> window;
    if (!window)
        window = new THelpWindow;
    return *window;
}

THelpWindow::THelpWindow()
    : m_Browser(new QTextBrowser(this))
{
    setObjectName("HelpWindow");
    setWindowTitle(tr("Mervane Help"));
    resize(560, 480);
    // Links are followed here, so that a page the language lacks is shown in English.
    m_Browser->setOpenLinks(false);
    connect(m_Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Browser);
    // Esc closes the help as it closes a dialog.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

void THelpWindow::ShowTopic(int context)
{
    m_CurrentTopic = context;
    ShowPage(QString::number(context) + ".html", tr("Help topic %1").arg(context));
}

void THelpWindow::ShowContents()
{
    m_CurrentTopic = 0;
    ShowPage("index.html", tr("Contents"));
}

QString THelpWindow::CurrentHtml() const
{
    return m_Browser->toHtml();
}

QString THelpWindow::CurrentFile() const
{
    return m_Browser->source().toLocalFile();
}

void THelpWindow::ShowPage(const QString& fileName, const QString& placeholderTitle)
{
    const QString page = PageFile(fileName);
    if (!page.isEmpty()) {
        m_Browser->setSource(QUrl::fromLocalFile(page));
    } else {
        m_Browser->setHtml(tr("<h2>%1</h2><p>This help page has not been written yet.</p>"
                              "<p><a href=\"index.html\">Help contents</a></p>")
                               .arg(placeholderTitle.toHtmlEscaped()));
    }
    ComeForward();
}

void THelpWindow::FollowLink(const QUrl& link)
{
    if (!link.scheme().isEmpty() && !link.isLocalFile()) {
        QDesktopServices::openUrl(link);
        return;
    }
    const QString fileName = QFileInfo(link.path()).fileName();
    if (!fileName.isEmpty())
        ShowPage(fileName, fileName);
    if (link.hasFragment())
        m_Browser->scrollToAnchor(link.fragment());
}

void THelpWindow::ComeForward()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = MainWindow();
    if (owner && parentWidget() != owner && owner != this)
        setParent(owner, Qt::Window); // a window of the owner's: above it, and not blocked by it
    if (!m_Placed) {
        const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QRect over = owner ? owner->frameGeometry() : area;
        QRect frame(QPoint(0, 0), frameGeometry().size());
        frame.moveCenter(over.center());
        if (area.isValid()) {
            // Wholly on the screen, title bar first.
            frame.moveRight(std::min(frame.right(), area.right()));
            frame.moveBottom(std::min(frame.bottom(), area.bottom()));
            frame.moveLeft(std::max(frame.left(), area.left()));
            frame.moveTop(std::max(frame.top(), area.top()));
        }
        move(frame.topLeft());
        m_Placed = true;
    }
    show();
    raise();
    activateWindow();
}

void ShowHelpTopic(int context)
{
    THelpWindow::Instance().ShowTopic(context);
}

void ShowHelpContents()
{
    THelpWindow::Instance().ShowContents();
}
