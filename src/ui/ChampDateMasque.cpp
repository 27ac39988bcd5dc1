/*
 * Checks a masked date box when it is left. ControleDate first runs range checks on the day, month
 * and year, and each failing check beeps and empties the box. It then requires a full calendar
 * date through dateComplete.
 */
#include "ui/ChampDateMasque.h"

#include <QDate>

ChampDateMasque::ChampDateMasque(QWidget* parent) : ChampMasque(Masque, parent) {
    setEntreePasseChamp(true);
    setCouleursFocus(true);
    setRetourArriereVide(true);
}

bool ChampDateMasque::dateComplete(const QString& t) {
    // Every position other than the two slashes must hold a digit, so a partly typed date such as
    // "1_/06/2024" fails here.
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < u'0' || t[i] > u'9') return false;
    const int annee = t.mid(6, 4).toInt();
    // The year is tested first, then QDate judges the day and month. For example 29/02/2024
    // passes, while 29/02/2023 fails because 2023 is not a leap year.
    return annee >= 1900 && QDate(annee, t.mid(3, 2).toInt(), t.left(2).toInt()).isValid();
}

bool ChampDateMasque::ControleDate() {
    if (text() == Vide || !saisi()) return true;
    // Each check reads the box afresh: after a refusal the next ones see the empty box.
    auto jour = [this] { return chiffresEnTete(text(), 0, 2); };
    auto mois = [this] { return chiffresEnTete(text(), 3, 2); };
    auto annee = [this] { return chiffresEnTete(text(), 6, 4); };
    bool accepte = true;
    auto refus = [&] {
        refuse();
        accepte = false;
    };
    if (jour() < 1 || jour() > 31) refus();
    if (mois() < 1 || mois() > 12) refus();
    if (mois() == 2 && jour() > 29) refus();
    const int m = mois();
    if ((m == 4 || m == 6 || m == 9 || m == 11) && jour() > 30) refus();
    if (annee() < 1900) refus();
    // A box already emptied by an earlier refusal is skipped, so it is not refused a second time.
    if (text() != Vide && !dateComplete(text())) refus();
    return accepte;
}
