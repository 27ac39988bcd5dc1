/*
 * Works out how many animals an identity record stands for and whether it is listed, and reads the
 * stored "dd/mm/yyyy" dates that ages and comparison keys are built from. EffectifRestant is the
 * base count: EffectifAuJour starts from it and takes back later litter events, and TestPresence
 * and PresenceAnimal::lit rest on it. LitDateStockee is the one date reader that JoursDAge,
 * RegleAge and CleDate all go through, so a partly typed date yields no age and no key.
 */
#include "store/ReglesAnimaux.h"

#include <algorithm>

#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/EnregistrementPortee.h"
#include "store/FicheIdentite.h"
#include "store/FichePortee.h"

bool PresenceAnimal::lit(const FicheIdentite& identite) {
    supprime = identite.NumIdentification.supprime();
    if (supprime) return false;
    present = TestPresence(identite, 0);
    bande = identite.Bande;
    destination = identite.Destination;
    return true;
}

int EffectifRestant(const FicheIdentite& identite) {
    if (identite.NumIdentification.supprime()) return 0;
    // Any first byte other than a blank counts as an exit code, the zero byte of a member never
    // written included.
    const bool sansSortie = identite.CodeSortie.octets[0] == ' ';
    if (identite.Bande <= 0) return sansSortie ? 1 : 0;
    if (const auto restants = Effectifs::restants(identite.Effectifs)) return *restants;
    // The stored number is rounded and saturated, so 2.6 gives 3, and with no exit code a zero
    // still gives 1.
    const double nombre = Conversions::ValOctets(identite.NbAnimaux.octets, int(sizeof identite.NbAnimaux.octets));
    if (!sansSortie && !(nombre > 0)) return 0;
    return std::max(1, Conversions::Sature<int>(Conversions::Arrondi(nombre)));
}

int EffectifAuJour(const FicheIdentite& identite, const QDate& jour) {
    int n = EffectifRestant(identite);
    // Only a group or litter with head counts is rewound; every other record returns the present
    // count.
    if (identite.NumIdentification.supprime() || identite.Bande <= 0 || !Effectifs::restants(identite.Effectifs))
        return n;
    for (const auto& [numero, e] : DossierAnimal::portees(identite.NumFiche, identite)) {
        const auto date = LitDateStockee(e.DateEvenement.texte());
        const auto ev = EnregistrementPortee::evenementDe(e);
        // Undated events and those on or before `jour` stay counted as made.
        if (!date || *date <= jour || !ev) continue;
        // What the event changed in the remaining males and females, taken back.
        Effectifs avant;
        EnregistrementPortee::appliqueRegles(avant, ev->genre, ev->males, ev->femelles, false, -1);
        // Saturating keeps the running sum within int; the max below stops a negative result.
        n = Conversions::Sature<int>(qint64(n) + avant[Effectifs::ResteMales] + avant[Effectifs::ResteFemelles]);
    }
    return std::max(0, n);
}

bool TestPresence(const FicheIdentite& identite, int optionSortis) {
    if (identite.NumIdentification.supprime()) return false;
    return optionSortis != 0 || EffectifRestant(identite) > 0;
}

namespace {
// "dd/mm/yyyy" with every digit present.
bool formeComplete(const QString& t) {
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

QString dateNette(const QString& texte) {
    // A member never written holds zero bytes, which are no date either.
    QString t = texte;
    t.replace(QChar(u'\0'), QChar(u' '));
    return t.trimmed();
}
}  // namespace

std::optional<QDate> LitDateStockee(const QString& texte) {
    const QString t = dateNette(texte);
    if (Conversions::Val(t) <= 0 || !formeComplete(t)) return std::nullopt;
    const QDate d = Conversions::DateSerial(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<int> JoursDAge(const QString& dateNaissance, const QString& dateJour) {
    const auto naissance = LitDateStockee(dateNaissance);
    const auto jour = LitDateStockee(dateJour);
    if (!naissance || !jour) return std::nullopt;
    const qint64 jours = naissance->daysTo(*jour);
    if (jours < 0) return std::nullopt;
    return static_cast<int>(jours);
}

QString RegleAge(const QString& dateNaissance, const QString& dateJour) {
    const auto jours = JoursDAge(dateNaissance, dateJour);
    if (!jours) return {};
    if (*jours < 180) return QString::number(*jours) + QStringLiteral(" jours");
    // Integer truncation: 180 days gives 180 / 30.5 = 5.9, shown as "5 mois", and 400 days gives
    // "13 mois".
    return QString::number(static_cast<int>(*jours / 30.5)) + QStringLiteral(" mois");
}

QString CleDate(const QString& texte) {
    if (!LitDateStockee(texte)) return {};
    const QString t = dateNette(texte);
    // The digits are reordered as written, not taken from the rolled-over date, so "31/04/2024"
    // keys as "20240431".
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}
