/*
 * Builds, reads and writes the fixed 88-byte records of the reference lists; both readings share
 * litJusqua and differ only in the byte that ends a list.
 */
#include "store/FicheProposition.h"

#include "store/Fichiers.h"

FicheProposition Listes::fiche(const QString& libelle, const QString& code, int numero, int entier) {
    // Zero-initialised, so every byte that no assignment sets is 0; the numbers are cut to 16
    // bits.
    FicheProposition f{};
    f.LibelleAnimal = libelle;
    f.CodeAnimal = code;
    f.NumAnimal = static_cast<int16_t>(numero);
    f.StringAnimal = QString();
    f.IntegerAnimal = static_cast<int16_t>(entier);
    return f;
}

namespace {
QList<ElementListe> litJusqua(const QString& relatif, unsigned char fin) {
    QList<ElementListe> r;
    // A list missing at its first reading is created empty; a failure to create it changes nothing
    // of what is read.
    if (!Fichiers::existe(relatif)) {
        Fichiers::remplace(relatif, QByteArray());
        return r;
    }
    const QByteArray contenu = Fichiers::litTout(relatif);
    const int n = Enregistrements::nombre<FicheProposition>(contenu.size());
    for (int i = 1; i <= n; ++i) {
        const FicheProposition f = Enregistrements::depuis<FicheProposition>(contenu, i);
        // Stops at the first label byte below fin: with '0', a label starting with a blank (0x20)
        // ends the list; with 1, only a zero byte does.
        if (static_cast<unsigned char>(f.LibelleAnimal.octets[0]) < fin) break;
        r.append({f.LibelleAnimal.texte(), f.CodeAnimal.texte(), f.NumAnimal, f.IntegerAnimal});
    }
    return r;
}
}  // namespace

QList<ElementListe> Listes::lit(const QString& relatif) {
    return litJusqua(relatif, '0');
}

QList<ElementListe> Listes::litJusquAuNul(const QString& relatif) {
    return litJusqua(relatif, 1);
}

ResultatAjout Listes::prepareAjout(const QString& relatif, int tenus, int nombre) {
    ResultatAjout r;
    // Summed in 64 bits so that large counts cannot overflow int.
    if (qint64(tenus) + nombre > MaxEnregistrements) {
        r.etat = ResultatAjout::Complet;
        r.fichier = relatif;
        return r;
    }
    // The new items take the next numbers: 5 items held and 3 more give 6 to 8.
    r.premier = tenus + 1;
    r.dernier = tenus + nombre;
    return r;
}

QByteArray Listes::octets(const QList<FicheProposition>& fiches) {
    QByteArray contenu;
    contenu.reserve(fiches.size() * FicheProposition::Longueur);
    for (const FicheProposition& f : fiches)
        contenu.append(reinterpret_cast<const char*>(&f), sizeof(FicheProposition));
    return contenu;
}

bool Listes::ecrit(const QString& relatif, const QList<FicheProposition>& fiches) {
    return Fichiers::remplace(relatif, octets(fiches));
}
