/*
 * A masked dd/mm/yyyy line edit whose text is read through leData and written through dataTexto,
 * with a popup calendar created on the first F2 and reused after that. Picking a day in the
 * calendar, by click or by activation, writes it through defineData, hides the popup and gives the
 * focus back to the field.
 */
#include "widgets/campo_data.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include "data/ambiente.h"
#include "data/texto.h"

CampoData::CampoData(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999"));
    setToolTip(QStringLiteral("F2 abre o calendário"));
}

QDate CampoData::data() const
{
    return leData(text());
}

bool CampoData::valida() const
{
    // Only digits are collected, so the mask's blanks and slashes are ignored: the blank mask
    // yields no digits and 00/00/0000 yields eight zeros, and both count as an empty field.
    QString digitos;
    for (const QChar c : text())
        if (c.isDigit())
            digitos += c;
    if (digitos.isEmpty() || digitos == QLatin1String("00000000"))
        return true;
    const QDate d = data();
    return d.isValid() && d.year() >= 1000;
}

void CampoData::defineData(const QDate& data)
{
    setText(data.isValid() ? dataTexto(data) : QString());
}

void CampoData::abreCalendario()
{
    // Built once as a child of the field; later calls only reposition and show it.
    if (!m_calendario) {
        m_calendario = new QCalendarWidget(this);
        m_calendario->setWindowFlags(Qt::Popup);
        m_calendario->setGridVisible(true);
        connect(m_calendario, &QCalendarWidget::clicked, this, [this](QDate escolhida) {
            defineData(escolhida);
            m_calendario->hide();
            setFocus();
        });
        connect(m_calendario, &QCalendarWidget::activated, this, [this](QDate escolhida) {
            defineData(escolhida);
            m_calendario->hide();
            setFocus();
        });
    }
    // An empty or unreadable field opens the calendar on today's date.
    const QDate atual = data().isValid() ? data() : relogio::hoje();
    m_calendario->setSelectedDate(atual);
    m_calendario->setCurrentPage(atual.year(), atual.month());
    m_calendario->adjustSize();
    m_calendario->move(mapToGlobal(QPoint(0, height())));
    m_calendario->show();
    m_calendario->setFocus();
}

void CampoData::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F2 && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        abreCalendario();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}
