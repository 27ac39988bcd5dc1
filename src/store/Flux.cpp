#include "store/Flux.h"

#include <algorithm>
#include <cstring>

#include "store/Chemins.h"
#include "store/Journal.h"

namespace {
// A quarter of a megabyte: few reads, and little fresh memory for the files read side by side.
constexpr qsizetype TailleBloc = 1 << 18;
}

FluxEnregistrements::FluxEnregistrements(const QString& relatif, int longueur, int premier)
    : fichier_(Chemins::chemin(relatif)), longueur_(std::max(1, longueur)) {
    // A save left waiting is completed before the file is opened: it may replace the file.
    Journal::avantLecture();
    fin_ = !fichier_.open(QIODevice::ReadOnly);
    const qint64 debut = qint64(std::max(1, premier) - 1) * longueur_;
    if (!fin_ && debut > 0) fin_ = debut >= fichier_.size() || !fichier_.seek(debut);
    // Whole records: those of the file from the first one read (one at least, for a record cut
    // short), at most a block's.
    const qsizetype enregistrements = fin_ ? 1 : (fichier_.size() - debut + longueur_ - 1) / longueur_;
    taille_ = std::clamp<qsizetype>(enregistrements, 1, std::max<qsizetype>(1, TailleBloc / longueur_)) * longueur_;
    tampon_.reset(new char[size_t(taille_)]);
}

bool FluxEnregistrements::remplit() {
    // The part of a record left at the end of the block moves to its start.
    const qsizetype reste = lus_ - position_;
    if (reste > 0) std::memmove(tampon_.get(), tampon_.get() + position_, size_t(reste));
    lus_ = reste;
    position_ = 0;
    while (!fin_ && lus_ < taille_) {
        const qint64 n = fichier_.read(tampon_.get() + lus_, qint64(taille_ - lus_));
        if (n <= 0) {
            fin_ = true;
            break;
        }
        lus_ += n;
    }
    return lus_ > 0;
}

const char* FluxEnregistrements::suivant() {
    if (lus_ - position_ < longueur_) {
        if (!remplit()) return nullptr;
        if (lus_ < longueur_) {
            // The last record, cut short.
            std::memset(tampon_.get() + lus_, 0, size_t(longueur_ - lus_));
            lus_ = longueur_;
        }
    }
    const char* r = tampon_.get() + position_;
    position_ += longueur_;
    return r;
}
