// The journal of the saves: any bytes as the journal left in the working folder, then the start-up
// that completes it. A journal that is not whole is removed and nothing else is written; a whole one
// is made in the data files, each holding what its writes give in order, and then removed. The
// writes read from a journal, written again as a journal, read back the same.
//
// The input's first byte: with its low bit set, the rest is sealed first (its length and checksum
// set as a commit sets them), so that the reader's checks past the checksum are reached.
#include <QFile>
#include <array>
#include <map>

#include "Commun.h"
#include "store/Journal.h"

namespace {

// The length after the 8-byte signature, and the checksum of everything before it at the end.
QByteArray scelle(QByteArray octets) {
    if (octets.size() < 20) return octets;
    const quint64 longueur = quint64(octets.size()) + 4;
    for (int i = 0; i < 8; ++i) octets[8 + i] = char((longueur >> (8 * i)) & 0xFF);
    const quint32 somme = Journal::somme(octets.constData(), octets.size());
    for (int i = 0; i < 4; ++i) octets.append(char((somme >> (8 * i)) & 0xFF));
    return octets;
}

// The input's files are laid down and cleared by the harness itself, around the program: its own
// writes would first complete a journal an earlier input left, which is what is under test here.
void retire(const QString& relatif) { QFile::remove(Chemins::chemin(relatif)); }

void place(const QString& relatif, const QByteArray& contenu) {
    QFile f(Chemins::chemin(relatif));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size()) std::abort();
}

bool memes(const std::vector<Journal::Ecriture>& a, const std::vector<Journal::Ecriture>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].fichier != b[i].fichier || a[i].position != b[i].position || a[i].contenu != b[i].contenu) return false;
    return true;
}

// The files as the writes leave them, made in order over files that do not exist; nothing when a
// write lies too far into its file to be held here.
std::optional<std::map<QString, QByteArray>> attendus(const std::vector<Journal::Ecriture>& ecritures) {
    std::map<QString, QByteArray> r;
    for (const Journal::Ecriture& e : ecritures) {
        QByteArray& f = r[e.fichier];
        if (e.position < 0) {
            f = e.contenu;
            continue;
        }
        const qint64 fin = e.position + e.contenu.size();
        if (fin > (1 << 20)) return std::nullopt;
        if (f.size() < fin) f.append(QByteArray(qsizetype(fin) - f.size(), '\0'));
        std::memcpy(f.data() + e.position, e.contenu.constData(), size_t(e.contenu.size()));
    }
    return r;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    if (n == 0) return 0;
    QByteArray journal = Fuzz::octets(d + 1, n - 1);
    if (d[0] & 1) journal = scelle(journal);

    const auto ecritures = Journal::decode(journal);
    if (ecritures) {
        const auto relues = Journal::decode(Journal::encode(*ecritures));
        Fuzz::verifie(relues && memes(*relues, *ecritures), "the writes of a journal read back the same");
    }

    place(Journal::Fichier, journal);
    const QString echec = Journal::reprend();
    if (!ecritures) {
        Fuzz::verifie(echec.isEmpty() && !Fichiers::existe(Journal::Fichier), "a journal that is not whole is removed");
        return 0;
    }
    // A journal that names itself is no save's: its own writes are not compared.
    bool propre = true;
    for (const Journal::Ecriture& e : *ecritures) propre = propre && e.fichier != Journal::Fichier && e.fichier != Journal::Temporaire;
    if (propre && !echec.isEmpty()) Fuzz::verifie(Fichiers::existe(Journal::Fichier), "a journal not completed stays for the next start");
    if (propre && echec.isEmpty()) {
        Fuzz::verifie(!Fichiers::existe(Journal::Fichier), "a completed journal is removed");
        if (const auto fichiers = attendus(*ecritures))
            for (const auto& [fichier, contenu] : *fichiers)
                Fuzz::verifie(Fichiers::litTout(fichier) == contenu, "each file holds what its writes give");
    }
    for (const Journal::Ecriture& e : *ecritures) retire(e.fichier);
    retire(Journal::Fichier);
    retire(Journal::Temporaire);
    return 0;
}
