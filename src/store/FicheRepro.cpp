/*
 * Reads and updates the females' reproduction events, either one record at a time through the
 * counted file or from a whole-file snapshot held by EvenementsLus. An event counts as gone when
 * its identification starts with "@@@"; in the snapshot it also counts as gone when its animal
 * number is 0. fermeTerme finds its record through termeOuvert and rewrites it, and lieActe
 * rereads, patches and rewrites one record in the same way.
 */
#include "store/FicheRepro.h"

#include <QFileInfo>
#include <cstring>

#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/Flux.h"

namespace {
// Reads an unaligned 16-bit member straight from the record bytes.
int16_t entierA(const char* p) {
    int16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
}  // namespace

QString Repros::Libelle(int type) {
    static const char16_t* const libelles[] = {u"Chaleurs", u"Insémination", u"Saillie",  u"Transplantation",
                                               u"Retour",   u"Gestation",    u"Avortement", u"Sevrage",
                                               u"Mise bas", u"Autre Repro"};
    if (type < 1 || type > 10) return {};
    return QString::fromUtf16(libelles[type - 1]);
}

bool Repros::FermeUnTerme(int type) {
    return type == Chaleurs || type == Insemination || type == Saillie || type == Retour || type == Avortement;
}

bool Repros::DateRemplie(const QString& date) { return Conversions::Val(date) > 0; }

FicheRepro Repros::vierge() {
    // Zero-initialised, so every integer member starts at 0 before the texts are set.
    FicheRepro f{};
    const QString rien;
    f.NumIdentification = rien;
    f.Nom = rien;
    f.Lot = rien;
    f.Categorie = rien;
    f.LibelleEvenement = rien;
    f.DateEvenement = SansDate;
    f.DateVoir = SansDate;
    f.DateTerme = SansDate;
    f.Male = rien;
    f.ComplementMale = rien;
    f.RaceMale = rien;
    f.Intervenant = rien;
    f.Observation = rien;
    f.ReserveDate1 = rien;
    f.ReserveDate2 = rien;
    f.ReserveTexte1 = rien;
    f.ReserveTexte2 = rien;
    return f;
}

ResultatAjout Repros::ajoute(FicheRepro& fiche) { return FichierCompteOps::ajoute(Fichier, fiche); }

int Repros::termeOuvert(int numFicheAnimal, FicheRepro& fiche) {
    if (numFicheAnimal <= 0) return 0;
    const int nombre = FichierCompteOps::lisibles<FicheRepro>(Fichier);
    // Only records wholly in the file are events.
    const qint64 taille = QFileInfo(Chemins::chemin(Fichier.fichier)).size();
    int trouve = 0;
    FluxEnregistrements flux(Fichier.fichier, FicheRepro::Longueur);
    for (int n = 1; n <= nombre; ++n) {
        const char* p = flux.suivant();
        // Stops at the first record that the stream cannot give or that runs past the end of the
        // file.
        if (!p || qint64(n - 1) * FicheRepro::Longueur + qint64(sizeof(FicheRepro)) > taille) break;
        // Other animals' events and deleted ones are skipped without being copied.
        if (entierA(p + offsetof(FicheRepro, NumFicheAnimal)) != numFicheAnimal ||
            std::memcmp(p + offsetof(FicheRepro, NumIdentification), "@@@", 3) == 0)
            continue;
        FicheRepro f;
        std::memcpy(static_cast<void*>(&f), p, sizeof f);
        if (!DateRemplie(f.DateTerme.texte())) continue;
        // The scan goes upward, so the match kept last is the highest-numbered open term.
        trouve = n;
        fiche = f;
    }
    return trouve;
}

int Repros::fermeTerme(int numFicheAnimal) {
    FicheRepro f;
    const int n = termeOuvert(numFicheAnimal, f);
    if (n == 0) return 0;
    f.DateTerme = SansDate;
    // Only DateTerme has changed; the whole record is written back at its own number.
    return Enregistrements::ecrit(Fichier.fichier, n, f) ? n : -1;
}

bool Repros::lieActe(int n, int numFicheMedic, int numFicheOrdo) {
    if (n < 1 || n > FichierCompteOps::lisibles<FicheRepro>(Fichier)) return false;
    FicheRepro f{};
    // Refused when the record cannot be read, carries the deletion mark or has no animal.
    if (!Enregistrements::lit(Fichier.fichier, n, f) || f.NumIdentification.supprime() || f.NumFicheAnimal == 0)
        return false;
    f.NumFicheMedic = static_cast<int16_t>(numFicheMedic);
    f.NumFicheOrdo = static_cast<int16_t>(numFicheOrdo);
    return Enregistrements::ecrit(Fichier.fichier, n, f);
}

bool Repros::supprime(int n) {
    FicheRepro f{};
    // Every other byte stays 0 from the zero initialisation, so NumFicheAnimal is 0 as well.
    f.NumIdentification.marqueSupprime();
    return Enregistrements::ecrit(Fichier.fichier, n, f);
}

EvenementsLus EvenementsLus::lit() {
    EvenementsLus l;
    l.contenu_ = Fichiers::litTout(Repros::Fichier.fichier);
    l.nombre_ = FichierCompteOps::lisibles(Repros::Fichier, l.contenu_.size(), FicheRepro::Longueur);
    return l;
}

const char* EvenementsLus::brut(int n) const {
    if (n < 1 || n > nombre_) return nullptr;
    const qint64 debut = qint64(n - 1) * FicheRepro::Longueur;
    // Guards against a counter that reaches beyond the bytes actually held.
    if (debut + qint64(sizeof(FicheRepro)) > contenu_.size()) return nullptr;
    return contenu_.constData() + debut;
}

bool EvenementsLus::vivant(int n) const {
    const char* p = brut(n);
    if (!p) return false;
    if (std::memcmp(p + offsetof(FicheRepro, NumIdentification), "@@@", 3) == 0) return false;
    return entierA(p + offsetof(FicheRepro, NumFicheAnimal)) != 0;
}

int16_t EvenementsLus::animal(int n) const {
    const char* p = brut(n);
    return p ? entierA(p + offsetof(FicheRepro, NumFicheAnimal)) : 0;
}

int16_t EvenementsLus::type(int n) const {
    const char* p = brut(n);
    return p ? entierA(p + offsetof(FicheRepro, TypeEvenement)) : 0;
}

std::vector<int> EvenementsLus::vivants() const {
    std::vector<int> r;
    for (int n = 1; n <= nombre_; ++n)
        if (vivant(n)) r.push_back(n);
    return r;
}

std::vector<int> EvenementsLus::derniers(int nombreAnimaux) const {
    // Sized one past the animal count so that an animal number indexes it directly; 3 animals give
    // 4 slots.
    std::vector<int> r(size_t(std::max(nombreAnimaux, 0)) + 1, 0);
    for (int n = 1; n <= nombre_; ++n) {
        if (!vivant(n)) continue;
        const int a = animal(n);
        // A later event overwrites an earlier one of the same animal, leaving the most recent.
        if (a >= 1 && a <= nombreAnimaux) r[size_t(a)] = n;
    }
    return r;
}

int EvenementsLus::dernierService(int numFicheAnimal) const {
    // Scanning down, the first match found is the most recent service.
    for (int n = nombre_; n >= 1; --n) {
        if (!vivant(n) || animal(n) != numFicheAnimal) continue;
        const int t = type(n);
        if (t == Repros::Insemination || t == Repros::Saillie || t == Repros::Transplantation) return n;
    }
    return 0;
}
