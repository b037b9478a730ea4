#pragma once

#include "widgets/janela.h"

/// The Sabbath School summary window: created at start-up and alive for the
/// whole run.
class TfrmResumoES : public Janela {
    Q_OBJECT
public:
    explicit TfrmResumoES(QWidget* parent = nullptr);
};

extern TfrmResumoES* frmResumoES;
