// The one-line value files and the counter reader: any bytes, read as a settings line, a counter and
// the numbers and dates in it.
#include "Commun.h"
#include "store/Conversions.h"
#include "store/FichierLigne.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    const QByteArray contenu = Fuzz::octets(d, n);
    for (int nombre : {1, 5, 9, 19}) {
        const auto valeurs = FichierLigne::litContenu(contenu, nombre);
        if (!valeurs) continue;
        Fuzz::verifie(valeurs->size() == nombre, "litContenu gives the values asked for");
        for (const QString& v : *valeurs) {
            const double x = Conversions::Val(v);
            (void)Conversions::Sature<int>(x);
            (void)Conversions::Sature<int16_t>(Conversions::Arrondi(x));
            (void)Conversions::Format(x, QStringLiteral("0.00"));
            (void)Conversions::Nombre(x);
            (void)Conversions::LitDate(v);
        }
    }
    // A text read, written back as a quoted value, reads back whole (a value read holds no double
    // quote but one written in the middle of an unquoted value, which the writer would change).
    if (const auto lus = FichierLigne::litContenu(contenu, 1); lus && !lus->at(0).contains(u'"')) {
        const QString t = lus->at(0);
        const auto relus = FichierLigne::litContenu(FichierLigne::ligne({FichierLigne::Valeur::T(t)}), 1);
        Fuzz::verifie(relus && relus->at(0) == t, "a text value reads back whole");
    }
    Fuzz::ecrit(QStringLiteral("\\Essai\\Cour.fic"), contenu);
    const auto compteur = Compteur::lit(QStringLiteral("\\Essai\\Cour.fic"));
    if (compteur) Fuzz::verifie(Compteur::litOuZero(QStringLiteral("\\Essai\\Cour.fic")) == *compteur, "one counter value");
    return 0;
}
