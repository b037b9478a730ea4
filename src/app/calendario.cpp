#include "app/calendario.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "widgets/campos.h"

Tfrmcalendario::Tfrmcalendario(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmcalendario"));
    setWindowTitle(QStringLiteral("Calendário"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    ocal = cria<QCalendarWidget>(this, QStringLiteral("ocal"));
    ocal->setGridVisible(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ocal);
    // 200 × 160 is the window as drawn; the month grid needs a little more
    // room to show every day with today's fonts.
    resize(200, 160);
    setMinimumSize(ocal->minimumSizeHint());
}

void Tfrmcalendario::FormActivate()
{
    ocal->setSelectedDate(relogio::hoje());
    ocal->setCurrentPage(relogio::hoje().year(), relogio::hoje().month());
}
