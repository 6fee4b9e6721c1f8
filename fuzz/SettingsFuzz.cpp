// SPDX-License-Identifier: GPL-3.0-or-later
// The settings loader over any file: the input is the key file as the game finds it at start.
// Every load ends in the four values or in one of the store's own error texts, shows no
// message but for a damaged option (the key exists), and leaves the file as it was. A load
// that succeeds is saved back over the same file, and the next start reads exactly what was
// saved, options included, without a message.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "control/EventRecorder.h"
#include "settings/SettingsStore.h"

namespace {

using tarvel::fuzz::require;

const std::set<std::string> kReadErrors = {
    "Failed to get data for 'skin'",        "Invalid data type for 'skin'",
    "Failed to get data for 'security'",    "Invalid data type for 'security'",
    "Failed to get data for 'application'", "Invalid data type for 'application'",
    "Invalid data type for 'caption'",
};
// A damaged option says so and the load goes on.
const std::set<std::string> kOptionMessages = {
    "message Invalid data type for 'tableScaling'", "message Failed to get data for 'tableScaling'",
    "message Invalid data type for 'undoSteps'",    "message Failed to get data for 'undoSteps'",
    "message Invalid data type for 'resumeGame'",   "message Failed to get data for 'resumeGame'",
    "message Invalid data type for 'showVerdict'",  "message Failed to get data for 'showVerdict'",
    "message Invalid data type for 'winnableOnly'", "message Failed to get data for 'winnableOnly'",
};

// QSettings keeps parsed files by path for the whole process, and a file rewritten within
// the same millisecond with the same size looks unchanged to it: every start gets a
// configuration folder of its own, as every real start reads the file afresh.
QString freshConfigFolder() {
    static QTemporaryDir root;
    static std::uint64_t starts = 0;
    require(root.isValid(), "a temporary folder can be made");
    const QString folder = root.path() + u'/' + QString::number(starts++);
    require(QDir().mkpath(folder + QStringLiteral("/Ombrelux")), "the key folder can be made");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return folder;
}

QString keyFileIn(const QString& folder) {
    return folder + QStringLiteral("/Ombrelux/Tarvel1.2.conf");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly), "the key file can be written");
    require(file.write(bytes) == bytes.size(), "the key file is written whole");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "the key file is still there");
    return file.readAll();
}

tarvel::Preferences staleState() {
    tarvel::Preferences state;
    state.skin = 99;
    state.disguiseEnabled = true;
    state.disguiseProgram = 7;
    state.disguiseCaption = "stale";
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString folder = freshConfigFolder();
    writeFile(keyFileIn(folder), bytes);

    tarvel::Preferences state = staleState();
    tarvel::EventRecorder messages;
    bool loaded = false;
    try {
        tarvel::loadSettings(state, messages);
        loaded = true;
    } catch (const tarvel::RegistryError& error) {
        require(kReadErrors.count(error.what()) == 1, "a failed load raises a read error");
    }
    for (const std::string& event : messages.take()) {
        require(kOptionMessages.count(event) == 1, "a start with a key shows no other message");
    }
    require(readFile(keyFileIn(folder)) == bytes, "a load leaves the file byte for byte");

    if (loaded) {
        require(state.disguiseCaption.find('\0') == std::string::npos,
                "the caption ends at a zero character");
        const tarvel::Preferences values = state;
        tarvel::saveSettings(state, values.skin, values.disguiseEnabled, values.disguiseProgram,
                             values.disguiseCaption, values.options);

        const QString next = freshConfigFolder();
        writeFile(keyFileIn(next), readFile(keyFileIn(folder)));
        tarvel::Preferences reread = staleState();
        tarvel::loadSettings(reread, messages);
        require(messages.events.empty(), "the next start shows no message");
        require(reread.skin == values.skin && reread.disguiseEnabled == values.disguiseEnabled &&
                    reread.disguiseProgram == values.disguiseProgram &&
                    reread.disguiseCaption == values.disguiseCaption &&
                    reread.options == values.options,
                "the next start reads what was saved");
        QDir(next).removeRecursively();
    }
    QDir(folder).removeRecursively();
    return 0;
}
