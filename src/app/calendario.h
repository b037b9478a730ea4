#pragma once

#include "widgets/janela.h"

class QCalendarWidget;

/// A month calendar opening on today; it touches no data.
class Tfrmcalendario : public Janela {
    Q_OBJECT
public:
    explicit Tfrmcalendario(QWidget* parent = nullptr);
    QCalendarWidget* ocal;

protected:
    void FormActivate() override;
};
