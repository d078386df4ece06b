#include "app/YearDialog.h"

#include "calendar/CalendarSettings.h"
#include "controls/OkCancelButtons.h"
#include "platform/ProgramFolders.h"
#include "platformui/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TYearDialog::TYearDialog(QWidget* parent)
    : QDialog(parent)
    , m_FromMonth(new QComboBox(this))
    , m_Year(new QSpinBox(this))
    , m_Months(new QSpinBox(this))
    , m_Fill(new QCheckBox(tr("&Fill from recurring dates"), this))
    , m_EventFiles(new QListWidget(this))
    , m_Remove(new QPushButton(tr("&Remove"), this))
    , m_KeepObjects(new QCheckBox(tr("&Keep the page's objects on every page"), this))
{
    m_FromMonth->setObjectName("FromMonth");
    for (int month = 1; month <= 12; ++month)
        m_FromMonth->addItem(QLocale().standaloneMonthName(month));
    m_Year->setObjectName("Year");
    m_Year->setRange(CalendarLimits::MinYear, CalendarLimits::MaxYear);
    m_Months->setObjectName("Months");
    m_Months->setRange(1, MaxMonths);
    m_Fill->setObjectName("FillFromRecurring");
    m_EventFiles->setObjectName("EventFiles");
    m_Remove->setObjectName("RemoveButton");
    m_KeepObjects->setObjectName("KeepObjects");
    auto* add = new QPushButton(tr("&Add..."), this);
    add->setObjectName("AddButton");
    connect(add, &QPushButton::clicked, this, &TYearDialog::AddEventFile);
    connect(m_Remove, &QPushButton::clicked, this, &TYearDialog::RemoveEventFile);
    connect(m_EventFiles, &QListWidget::currentRowChanged, this, &TYearDialog::UpdateRemove);

    auto* first = new QHBoxLayout;
    first->addWidget(m_FromMonth);
    first->addWidget(m_Year);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* firstLabel = new QLabel(tr("First &month:"), this);
    firstLabel->setBuddy(m_FromMonth);
    form->addRow(firstLabel, first);
    form->addRow(tr("&Number of months:"), m_Months);

    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(add);
    fileButtons->addWidget(m_Remove);
    fileButtons->addStretch();
    auto* files = new QHBoxLayout;
    files->addWidget(m_EventFiles, 1);
    files->addLayout(fileButtons);
    auto* filesLabel = new QLabel(tr("&Events from iCalendar files (.ics):"), this);
    filesLabel->setBuddy(m_EventFiles);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_Fill);
    layout->addWidget(filesLabel);
    layout->addLayout(files);
    layout->addWidget(m_KeepObjects);
    layout->addLayout(OkCancelButtons(*this, tr("Ok"), tr("Cancel")));
    UpdateRemove();
}

void TYearDialog::SetChoice(const TYearChoice& choice)
{
    m_FromMonth->setCurrentIndex(choice.FromMonth - 1);
    m_Year->setValue(choice.Year);
    m_Months->setValue(choice.Months);
    m_Fill->setChecked(choice.FillFromRecurring);
    m_EventFiles->clear();
    m_EventFiles->addItems(choice.EventFiles);
    m_KeepObjects->setChecked(choice.KeepObjects);
    UpdateRemove();
}

TYearChoice TYearDialog::Choice() const
{
    TYearChoice choice;
    choice.FromMonth = m_FromMonth->currentIndex() + 1;
    choice.Year = m_Year->value();
    choice.Months = m_Months->value();
    choice.FillFromRecurring = m_Fill->isChecked();
    for (int row = 0; row < m_EventFiles->count(); ++row)
        choice.EventFiles += m_EventFiles->item(row)->text();
    choice.KeepObjects = m_KeepObjects->isChecked();
    return choice;
}

void TYearDialog::AddEventFile()
{
    TFileDialogRequest request;
    request.Title = tr("Add Events");
    request.Filter = tr("iCalendar File") + "|*.ics";
    request.DefaultExtension = "ics";
    request.InitialFolder = UserFilesFolder();
    const QString fileName = UiServices().GetOpenFileName(request);
    if (fileName.isEmpty())
        return;
    const QList<QListWidgetItem*> listed = m_EventFiles->findItems(fileName, Qt::MatchExactly);
    if (listed.isEmpty())
        m_EventFiles->addItem(fileName);
    m_EventFiles->setCurrentRow(
        m_EventFiles->row(listed.isEmpty() ? m_EventFiles->item(m_EventFiles->count() - 1) : listed.first()));
}

void TYearDialog::RemoveEventFile()
{
    delete m_EventFiles->currentItem();
    UpdateRemove();
}

void TYearDialog::UpdateRemove()
{
    m_Remove->setEnabled(m_EventFiles->currentItem() != nullptr);
}
