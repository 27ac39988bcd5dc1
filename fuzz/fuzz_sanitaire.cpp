// The health records: acts, stored and pending prescription lines, building interventions. Any
// counter beside any record file (Commun.h's input, its first byte choosing the reader); each reader
// gives what reading the records one by one gives.
#include <cstring>

#include "Commun.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheBatimentSanitaire.h"
#include "store/FicheMedic.h"
#include "store/FicheOrdonnance.h"

namespace {
QByteArray rogne(const char* debut, int largeur) { return OctetsRognes(debut, largeur).toByteArray(); }

template <int N>
QByteArray rogne(const Texte<N>& t) {
    return rogne(t.octets, N);
}

// The acts of the health register: for each record within the counter, deleted or its numbers, date
// key and trimmed members.
void actes(const Fuzz::Entree& entree) {
    // Only the records the file's counter covers are readable; n is the count the reader must
    // report.
    Fuzz::ecrit(Medic::Actes, entree);
    const int n = FichierCompteOps::lisibles<FicheMedic>(Medic::Actes);
    const Medic::Lus lus;
    Fuzz::verifie(lus.nombre() == n, "every act within the counter is read");
    // k goes from 0 to n + 1, so the two numbers just outside the counter are checked too: both
    // must read as deleted and have no date key.
    for (int k = 0; k <= n + 1; ++k) {
        const FicheMedic f = Enregistrements::depuis<FicheMedic>(entree.fichier, k);
        // An act is live only when its number lies within 1..n and its identification is not
        // marked deleted.
        const bool vivant = k >= 1 && k <= n && !f.NumIdentification.supprime();
        Fuzz::verifie(lus.supprime(k) == !vivant, "an act is live when its identification is not marked");
        char cle[8];
        // cleDate fills the eight-byte buffer and returns the key's length: 8 for a live act, 0
        // for any other number.
        Fuzz::verifie(lus.cleDate(k, cle) == (vivant ? 8 : 0), "a live act has a date key");
        if (!vivant) continue;
        Fuzz::verifie(lus.animal(k) == f.NumFicheAnimal && lus.bande(k) == f.Bande, "an act's numbers as stored");
        const QByteArray date = QByteArray(f.DateIntervention.octets, 10);
        // The stored date is taken as "dd/mm/yyyy": bytes 6–9 give the year, 3–4 the month and 0–1
        // the day, so the key reads "yyyymmdd".
        Fuzz::verifie(QByteArray(cle, 8) == date.mid(6, 4) + date.mid(3, 2) + date.left(2),
                      "the date key is year, month, day");
        // The order must follow Medic::Lus::Membre's numbering, since member m is compared with
        // membres[m]. NombreMembres must not exceed these sixteen entries.
        const QByteArray membres[] = {rogne(f.NumIdentification), rogne(f.Nom), rogne(f.Lot), rogne(f.DateIntervention),
                                      rogne(f.Intervenant), rogne(f.Objet), rogne(f.NumOrdonnance), rogne(f.Cout),
                                      rogne(f.Analyses), rogne(f.Observation), rogne(f.DebutTraitement), rogne(f.FinTraitement),
                                      rogne(f.Rappel), rogne(f.RemanenceLait), rogne(f.RemanenceViande), rogne(f.TraitesEliminees)};
        for (int m = 0; m < Medic::Lus::NombreMembres; ++m)
            Fuzz::verifie(lus.octets(k, Medic::Lus::Membre(m)) == membres[m], "an act's members trimmed");
    }
}

// The stored lines of a prescription number, and the lines of an act (copies folded), with the
// summary the act takes from them.
void lignesStockees(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Ordonnances::Stockees, entree);
    const int n = FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees);
    // A fixed number comes first; then the trimmed numbers of at most the first three records are
    // added, only those that Fuzz::cleStable accepts.
    QStringList numeros{QStringLiteral("absent")};
    for (int k = 1; k <= std::min(n, 3); ++k)
        if (const QString numero = Enregistrements::depuis<FicheOrdonnance>(entree.fichier, k).NumOrdonnance.trimmed(); Fuzz::cleStable(numero))
            numeros << numero;
    for (const QString& numero : numeros) {
        std::vector<int> attendus;
        // The expected lines are each live record whose trimmed number equals the one asked for,
        // in record order. An empty number expects none.
        for (int k = 1; k <= n && !numero.isEmpty(); ++k) {
            const FicheOrdonnance f = Enregistrements::depuis<FicheOrdonnance>(entree.fichier, k);
            if (!f.NumOrdonnance.supprime() && f.NumOrdonnance.trimmed() == numero) attendus.push_back(k);
        }
        const auto stockees = EnregistrementSanitaire::lignesStockees(numero);
        Fuzz::verifieFiches(stockees, attendus, entree.fichier, "the stored lines are the live ones of the number",
                            "the stored lines in record order, as stored");
        const auto acte = EnregistrementSanitaire::lignesActe(numero);
        std::vector<FicheOrdonnance> lignes;
        int precedent = 0;
        for (const auto& l : acte) {
            const FicheOrdonnance f = Enregistrements::depuis<FicheOrdonnance>(entree.fichier, l.numero);
            // memcmp compares the whole record byte for byte. The rising record numbers show that
            // copies are folded without the lines being reordered.
            Fuzz::verifie(l.numero > precedent && l.numero <= n && std::memcmp(&l.ligne, &f, sizeof f) == 0,
                          "an act's lines in record order, as stored");
            Fuzz::verifie(l.ligne.NumOrdonnance.trimmed() == numero.trimmed(), "an act's lines carry its number");
            precedent = l.numero;
            lignes.push_back(l.ligne);
        }
        // Folding copies can only remove lines, so an act never has more lines than the stored
        // ones.
        Fuzz::verifie(acte.size() <= stockees.size(), "the copies of a line fold into one");
        // Whatever the lines hold, the summary stays within the records a file can take.
        const auto resume = EnregistrementSanitaire::resume(QStringLiteral("14/03/2026"), lignes);
        // The treatment and withholding lists may reach MaxEnregistrements + 1 entries; there are
        // never more reminders than lines.
        Fuzz::verifie(resume.traitements.size() <= size_t(MaxEnregistrements) + 1 &&
                          resume.remanences.size() <= size_t(MaxEnregistrements) + 1 &&
                          resume.rappels.size() <= lignes.size(),
                      "a bounded summary");
        (void)EnregistrementSanitaire::exigeDate(lignes);
        for (const FicheOrdonnance& l : lignes) (void)Ordonnances::TextePosologie(l);
    }
}

// The pending lines of the intervention being entered, by number.
void lignesProvisoires(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Ordonnances::Provisoires, entree);
    // This count comes from the file's size alone, without a counter, so every whole record is a
    // pending line.
    const int n = Enregistrements::nombre<FicheOrdonnance>(entree.fichier.size());
    // The list mixes numbers outside 1..n with numbers inside it, and for a small file the inside
    // ones repeat. For n = 2, the numbers 1, 2 and 2 are inside, so three lines are expected in
    // that order and i follows them.
    const std::vector<int> numeros{-1, 0, 1, 2, n, n + 1, 32767};
    const auto lignes = EnregistrementSanitaire::lignesProvisoires(numeros);
    size_t i = 0;
    for (int k : numeros) {
        if (k < 1 || k > n) continue;
        const FicheOrdonnance f = Enregistrements::depuis<FicheOrdonnance>(entree.fichier, k);
        Fuzz::verifie(i < lignes.size() && std::memcmp(&lignes[i], &f, sizeof f) == 0, "a pending line as stored");
        ++i;
    }
    // Nothing may come back for the numbers outside 1..n.
    Fuzz::verifie(i == lignes.size(), "only the pending lines the file holds");
}

// The building interventions: for each record within the counter, deleted or its trimmed members.
void batiments(const Fuzz::Entree& entree) {
    Fuzz::ecrit(BatimentsSanitaires::Interventions, entree);
    const BatimentsSanitaires::Lus lus;
    // Here the count comes from the reader itself, so it is bounded against MaxEnregistrements and
    // the whole records the file's size holds.
    const int n = lus.nombre();
    Fuzz::verifie(n >= 0 && n <= MaxEnregistrements && n <= Enregistrements::nombre<FicheBatimentSanitaire>(entree.fichier.size()),
                  "no more interventions than the file holds");
    for (int k = 1; k <= n; ++k) {
        const FicheBatimentSanitaire f = Enregistrements::depuis<FicheBatimentSanitaire>(entree.fichier, k);
        // An intervention is live when its building field is not marked deleted.
        const bool vivant = !f.Batiment.supprime();
        Fuzz::verifie(lus.supprime(k) == !vivant, "an intervention is live when its building is not marked");
        if (!vivant) continue;
        Fuzz::verifie(lus.octets(k, BatimentsSanitaires::Lus::Date) == rogne(f.DateIntervention) &&
                          lus.octets(k, BatimentsSanitaires::Lus::Batiment) == rogne(f.Batiment) &&
                          lus.octets(k, BatimentsSanitaires::Lus::Intervention) == rogne(f.InterventionBatiment) &&
                          lus.octets(k, BatimentsSanitaires::Lus::Cout) == rogne(f.Cout) &&
                          lus.octets(k, BatimentsSanitaires::Lus::Observation) == rogne(f.Observation),
                      "an intervention's members trimmed");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Sets up the working folder once, before any input is run.
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    return Fuzz::lance(d, n, {actes, lignesStockees, lignesProvisoires, batiments});
}
