#pragma once
// Asks what a year of pages is made of: the first month and year, how many months, whether the
// recurring dates fill the days, the iCalendar files whose events go in (added one at a time
// through the file dialog, removed from the list) and whether the page's objects go on every
// page. "Save Year As PDF" and "Print Year" open it with the user's last event files.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

struct TYearChoice {
    int FromMonth = 1;
    int Year = 2027;
    int Months = 12;
    bool FillFromRecurring = true;
    QStringList EventFiles;
    bool KeepObjects = true;
};

class TYearDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxMonths = 24;

    explicit TYearDialog(QWidget* parent = nullptr);

    void SetChoice(const TYearChoice& choice);
    TYearChoice Choice() const;

private:
    void AddEventFile();
    void RemoveEventFile();
    void UpdateRemove();

    QComboBox* m_FromMonth;
    QSpinBox* m_Year;
    QSpinBox* m_Months;
    QCheckBox* m_Fill;
    QListWidget* m_EventFiles;
    QPushButton* m_Remove;
    QCheckBox* m_KeepObjects;
};
