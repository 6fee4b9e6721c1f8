// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvel's entry point.
#include <QCoreApplication>
#include <QTranslator>

#include <optional>

#include "app/CommandLine.h"
#include "app/LanguageChoice.h"
#include "app/TarvelApplication.h"

int main(int argc, char** argv) {
    // Each application object speaks the language of the start, through the same translation.
    QTranslator translation;
    // Help and the version are answered before the window system is reached: they need no
    // display. Where there is no window system to reach, a refusal is answered here too: the
    // application object would end the program first.
    if (argc > 1) {
        const QCoreApplication probe(argc, argv);
        tarvel::applyLanguage(tarvel::languageOfThisStart(), translation);
        const QStringList arguments = probe.arguments();
        if (const auto answer = tarvel::answerCommandLine(
                arguments,
                tarvel::qtOptionsAsGiven(arguments, QProcessEnvironment::systemEnvironment()))) {
            return tarvel::printAnswer(*answer);
        }
    }
    tarvel::AppIdentity identity;
    tarvel::TarvelApplication app(argc, argv, identity);
    tarvel::applyLanguage(tarvel::languageOfThisStart(), translation);
    if (const auto answer =
            tarvel::answerCommandLine(app.arguments(), tarvel::QtOptions::Removed)) {
        return tarvel::printAnswer(*answer);
    }
    const std::optional<tarvel::DealNumber> asked = tarvel::askedDeal(app.arguments());
    return tarvel::runTarvel(app, identity, asked.value_or(tarvel::clockSeed()), {},
                             asked.has_value());
}
