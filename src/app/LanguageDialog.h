#pragma once
// Asks which language the program's texts are in: the system's choice or one of the languages
// the program speaks, each named in its own language. The choice is read at start, so the
// dialog says that it takes effect when the program is started again.

#include <QDialog>

class QComboBox;

class TLanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLanguageDialog(QWidget* parent = nullptr);

    // "" for the system's choice, else one of ProgramLanguages().
    void SetLanguage(const QString& language);
    QString Language() const;

private:
    QComboBox* m_Languages;
};
