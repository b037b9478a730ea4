#include "widgets/aplicacao.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "data/erro.h"
#include "data/interacao.h"
#include "widgets/campos.h"

// The pictures live in the program's resources, linked from a static library:
// they must be registered by hand (outside any namespace).
static void registraRecursos()
{
    Q_INIT_RESOURCE(assets);
}

Aplicacao::Aplicacao(int& argc, char** argv)
    : QApplication(argc, argv)
{
    registraRecursos();
    // Every window, also those not built on Janela (the report preview), follows the Enter rule.
    enterAvanca(nullptr);
}

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErroBanco& e) {
        const QString texto = e.mensagem();
        QTimer::singleShot(0, this, [texto] { interacao().erro(texto); });
    } catch (const EntradaInvalida& e) {
        const QString texto = e.mensagem();
        QTimer::singleShot(0, this, [texto] { interacao().informa(QStringLiteral("Atenção"), texto); });
    } catch (const std::exception& e) {
        const QString texto = QString::fromLocal8Bit(e.what());
        QTimer::singleShot(0, this, [texto] { interacao().erro(texto); });
    } catch (...) {
        QTimer::singleShot(0, this, [] { interacao().erro(QStringLiteral("Erro desconhecido")); });
    }
    return false;
}

void usaPortugues(QApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator qtbase;
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtbase.load(QStringLiteral("qtbase_pt_BR"), pasta))
        app.installTranslator(&qtbase);
}
