#include "store/Flux.h"

#include <algorithm>
#include <cstring>

#include "store/Chemins.h"

namespace {
constexpr qsizetype TailleBloc = 1 << 20;
}

FluxEnregistrements::FluxEnregistrements(const QString& relatif, int longueur)
    : fichier_(Chemins::chemin(relatif)), longueur_(std::max(1, longueur)) {
    // Whole records per block.
    tampon_.resize(size_t(std::max<qsizetype>(1, TailleBloc / longueur_) * longueur_));
    fin_ = !fichier_.open(QIODevice::ReadOnly);
}

bool FluxEnregistrements::remplit() {
    // The part of a record left at the end of the block moves to its start.
    const qsizetype reste = lus_ - position_;
    if (reste > 0) std::memmove(tampon_.data(), tampon_.data() + position_, size_t(reste));
    lus_ = reste;
    position_ = 0;
    while (!fin_ && lus_ < qsizetype(tampon_.size())) {
        const qint64 n = fichier_.read(tampon_.data() + lus_, qint64(tampon_.size()) - lus_);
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
            std::memset(tampon_.data() + lus_, 0, size_t(longueur_ - lus_));
            lus_ = longueur_;
        }
    }
    const char* r = tampon_.data() + position_;
    position_ += longueur_;
    return r;
}
