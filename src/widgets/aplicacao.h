#pragma once

#include <QApplication>

/// The application object. Its notify() is the last-resort net: a failure that
/// escaped a handler's own guard is shown (queued, so no event loop opens while
/// an event is half handled) and the program goes on.
class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

/// Qt's own texts in Brazilian Portuguese and the pt_BR locale for dates and
/// numbers, whatever the machine's settings.
void usaPortugues(QApplication& app);
