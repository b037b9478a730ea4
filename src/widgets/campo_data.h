#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

/// A date field: dd/mm/yyyy with a four-digit year typed over a mask, or
/// picked from a calendar that F2 opens. Untouched, its text is empty for
/// datasql ("0000-00-00").
class CampoData : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);

    /// The typed date; invalid when the field is empty or holds no date.
    QDate data() const;
    /// True when the field is empty (the blank mask, or the zero date
    /// 00/00/0000) or holds a date the calendar knows, year 1000 or later.
    bool valida() const;
    /// Shows a date; an invalid one empties the field.
    void defineData(const QDate& data);
    /// Opens the month calendar under the field (F2).
    void abreCalendario();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QCalendarWidget* m_calendario = nullptr;
};
