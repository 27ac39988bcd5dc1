/*
 * Lists, reads, appends, rewrites and marks deleted the medicine records of the catalogue. Appends
 * go through the counter; the other operations address a record by its number.
 */
#include "store/FicheMedicament.h"

#include <cstring>

#include "store/Flux.h"

std::vector<Medicaments::Nom> Medicaments::liste() {
    std::vector<Nom> r;
    const int n = FichierCompteOps::lisibles<FicheMedicament>(Catalogue);
    if (n <= 0) return r;
    FluxEnregistrements flux(Catalogue.fichier, FicheMedicament::Longueur);
    for (int i = 1; i <= n; ++i) {
        const char* o = flux.suivant();
        if (!o) break;
        Texte<40> nom;
        // Only the 40 name bytes are copied from the streamed record. i counts deleted records
        // too, so it is the number that lit and reecrit take.
        std::memcpy(&nom, o + offsetof(FicheMedicament, NomProduit), sizeof nom);
        if (nom.supprime()) continue;
        r.push_back({i, nom.texte()});
    }
    return r;
}

bool Medicaments::lit(int n, FicheMedicament& fiche) {
    // The record is cleared first, so any member the read does not fill is zero rather than left
    // over from an earlier record.
    fiche = FicheMedicament{};
    return Enregistrements::lit(Catalogue.fichier, n, fiche);
}

ResultatAjout Medicaments::ajoute(FicheMedicament& fiche) {
    return FichierCompteOps::ajoute(Catalogue, fiche);
}

bool Medicaments::reecrit(int n, FicheMedicament& fiche) {
    // NumFiche is set to n before the write, so the stored number matches the record's place in
    // the file.
    fiche.NumFiche = static_cast<int16_t>(n);
    return Enregistrements::ecrit(Catalogue.fichier, n, fiche);
}

bool Medicaments::supprime(int n) {
    return FichierCompteOps::marqueSupprime(Catalogue.fichier, n, &FicheMedicament::NomProduit);
}
