#pragma once
// What the fuzz targets share: a temporary working folder made once, files written into it, and the
// check that stops the run on a broken property.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "store/Chemins.h"
#include "store/FichierCompte.h"
#include "store/Fichiers.h"
#include "store/Texte.h"

namespace Fuzz {
// The working folder of the run, with the data folders the targets write into.
inline void dossierTravail() {
    // In memory where the system offers it: the targets write files at every input.
    static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tramivo-fuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/tramivo-fuzz-XXXXXX"));
    Chemins::fixeDossierTravail(dossier.path());
    for (const char* d : {"\\Identite", "\\Production", "\\Agendas", "\\Propos", "\\Sanitaire", "\\Essai"})
        Fichiers::creeDossier(QString::fromLatin1(d));
}

// Writes a data file whole; an empty optional content removes it.
inline void ecrit(const QString& relatif, const QByteArray& contenu, bool present = true) {
    Fichiers::supprime(relatif);
    if (present) Fichiers::ecritOctets(relatif, 0, contenu.constData(), contenu.size());
}

inline QByteArray octets(const uint8_t* d, size_t n) {
    return QByteArray(reinterpret_cast<const char*>(d), qsizetype(n));
}

// An input for the readers of a counted file. Its first byte chooses the reader (`choix`, its low
// seven bits; the high bit set leaves the counter file out); then comes the counter's text up to its
// first line feed, that one included; the rest is the record file.
struct Entree {
    uint8_t choix = 0;
    bool compteurPresent = true;
    QByteArray compteur;
    QByteArray fichier;
};

inline Entree decoupe(const uint8_t* d, size_t n) {
    Entree e;
    if (n == 0) return e;
    e.choix = d[0] & 0x7f;
    e.compteurPresent = (d[0] & 0x80) == 0;
    const QByteArray reste = octets(d + 1, n - 1);
    const qsizetype fin = reste.indexOf('\n');
    e.compteur = fin < 0 ? reste : reste.left(fin + 1);
    e.fichier = fin < 0 ? QByteArray() : reste.mid(fin + 1);
    return e;
}

// The run of a target with several readers of counted files: the input cut, then handed to the
// reader its `choix` picks, in turn.
using Lecteur = void (*)(const Entree&);
inline int lance(const uint8_t* d, size_t n, std::initializer_list<Lecteur> lecteurs) {
    const Entree entree = decoupe(d, n);
    lecteurs.begin()[entree.choix % lecteurs.size()](entree);
    return 0;
}

// Writes the counter and the record file of an input.
inline void ecrit(const FichierCompte& f, const Entree& e) {
    ecrit(f.compteur, e.compteur, e.compteurPresent);
    ecrit(f.fichier, e.fichier);
}

// Whether a key reads the same under the key trim (`RogneCle`) that the readers apply to the key they
// are given and to the stored member: every trimmed member is such a key.
inline bool cleStable(const QString& cle) { return RogneCle(cle) == cle; }

// A property that must hold: a failure aborts, so that libFuzzer keeps the input.
inline void verifie(bool condition, const char* quoi) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", quoi);
    std::abort();
}

// Records a reader gives, each its `numero` and its `fiche`: those of the file content at `numeros`,
// in that order and as stored (`combien` broken when their count differs, `lesquelles` when one
// record does).
template <class Lus>
void verifieFiches(const Lus& lus, const std::vector<int>& numeros, const QByteArray& contenu, const char* combien,
                   const char* lesquelles) {
    verifie(lus.size() == numeros.size(), combien);
    for (size_t i = 0; i < lus.size(); ++i) {
        using Fiche = std::remove_cvref_t<decltype(lus[i].fiche)>;
        const Fiche f = Enregistrements::depuis<Fiche>(contenu, numeros[i]);
        verifie(lus[i].numero == numeros[i] && std::memcmp(&lus[i].fiche, &f, sizeof f) == 0, lesquelles);
    }
}
}  // namespace Fuzz
