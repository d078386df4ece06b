#include "app/LanguageDialog.h"

#include "controls/OkCancelButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each language under its own name, so that a user finds theirs whatever language is showing.
const QList<std::pair<QString, QString>> Languages{
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"it", "Italiano"}};

} // namespace

TLanguageDialog::TLanguageDialog(QWidget* parent)
    : QDialog(parent)
    , m_Languages(new QComboBox(this))
{
    setObjectName("LanguageDialog");
    setWindowTitle(tr("Language"));
    m_Languages->setObjectName("Languages");
    m_Languages->addItem(tr("System"), QString());
    for (const auto& [code, name] : Languages)
        m_Languages->addItem(name, code);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(tr("&Language:"), m_Languages);
    auto* restart = new QLabel(tr("The language changes when Mervane is started again."), this);
    restart->setObjectName("RestartNote");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(restart);
    layout->addLayout(OkCancelButtons(*this, tr("Ok"), tr("Cancel")));
}

void TLanguageDialog::SetLanguage(const QString& language)
{
    m_Languages->setCurrentIndex(std::max(0, m_Languages->findData(language)));
}

QString TLanguageDialog::Language() const
{
    return m_Languages->currentData().toString();
}
