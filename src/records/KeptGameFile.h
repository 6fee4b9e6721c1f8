// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for the next start in its file in the records folder.
#pragma once

#include <QString>

#include <optional>

#include "records/KeptGame.h"
#include "records/RecordFile.h"

namespace tarvel {

class KeptGameFile {
public:
    // The file «game» in the records folder.
    KeptGameFile();
    explicit KeptGameFile(QString path) : file_(std::move(path)) {}

    const QString& path() const { return file_.path(); }

    // The kept game, or what the player is told instead: there is none, or the file is not a
    // kept game of this version (it is then kept aside under a name the player is told).
    struct Loaded {
        std::optional<KeptGame> game;
        QString problem;
    };
    Loaded load() const;
    // Empty when the game is kept, else what went wrong.
    QString keep(const KeptGame& game) const;

private:
    RecordFile file_;
};

}  // namespace tarvel
