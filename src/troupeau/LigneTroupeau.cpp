#include "troupeau/LigneTroupeau.h"

#include <QByteArrayView>
#include <cstdio>

#include "store/Conversions.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ModeleGrille.h"

namespace {
bool vide(char c) { return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The member's bytes without the blanks and zero bytes at either end, as the grid stores them.
template <int N>
QByteArrayView net(const Texte<N>& t) {
    int debut = 0, fin = N;
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
    return QByteArrayView(t.octets + debut, fin - debut);
}

// Whether a text begins with a number above 0 (blanks skipped): a date that is there.
bool nombreEnTete(QByteArrayView t) {
    qsizetype i = 0;
    while (i < t.size() && vide(t[i])) ++i;
    // Only a plain digit run can start a stored date; anything else goes through the full rule.
    if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        for (qsizetype j = i; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j)
            if (t[j] != '0') return true;
    }
    return Conversions::Val(QString::fromLatin1(t.data(), t.size())) > 0;
}

// A cell whose rule gives nothing is left empty (a row written again loses its old text).
void ecrit(ModeleGrille& m, int ligne, int colonne, QByteArrayView octets) {
    if (octets.isEmpty() && m.vue(ligne, colonne).isEmpty()) return;
    m.setOctets(ligne, colonne, octets);
}

QByteArrayView rang(int16_t bande, char (&tampon)[16]) {
    const int n = std::snprintf(tampon, sizeof tampon, "%03d", int(bande));
    return QByteArrayView(tampon, n);
}
}  // namespace

void LigneTroupeau(Grille* grille, int ligne, const FicheIdentite& i, const FicheGenea& g, const FicheSortie& s,
                   const OptionsLigneTroupeau& options) {
    ModeleGrille& m = *grille->modele();
    char tampon[16];
    const int n = std::snprintf(tampon, sizeof tampon, "%d", int(i.NumFiche));
    ecrit(m, ligne, 0, QByteArrayView(tampon, n));
    ecrit(m, ligne, 1, net(i.NumIdentification));
    ecrit(m, ligne, 2, options.ensemble || i.Bande > 0 ? rang(i.Bande, tampon) : QByteArrayView());
    ecrit(m, ligne, 3, options.ensemble ? net(i.Nom) : QByteArrayView());
    ecrit(m, ligne, 4, net(i.Sexe));
    ecrit(m, ligne, 5, net(i.Race));
    ecrit(m, ligne, 6, net(i.Categorie));
    ecrit(m, ligne, 7, net(g.Mere.NumIdentification));
    ecrit(m, ligne, 8, net(g.Mere.Nom));
    ecrit(m, ligne, 9, net(g.Mere.Race));
    ecrit(m, ligne, 10, net(g.Pere.NumIdentification));
    ecrit(m, ligne, 11, net(g.Pere.Nom));
    ecrit(m, ligne, 12, net(g.Pere.Race));
    ecrit(m, ligne, 13, i.Destination == 0 ? QByteArrayView("Repro") : QByteArrayView("Engraissement"));
    ecrit(m, ligne, 14,
          !options.destinationBis ? QByteArrayView() : i.DestinationBis == 0 ? QByteArrayView("Repro") : QByteArrayView("Engraissement"));
    // The number of animals as stored, all ten characters (a member never written shows nothing).
    {
        int fin = int(sizeof i.NbAnimaux.octets);
        while (fin > 0 && i.NbAnimaux.octets[fin - 1] == 0) --fin;
        ecrit(m, ligne, 15, QByteArrayView(i.NbAnimaux.octets, fin));
    }
    ecrit(m, ligne, 16, net(i.Lot));
    ecrit(m, ligne, 17, net(i.Localisation));
    ecrit(m, ligne, 18, net(i.SiteBatiment));
    ecrit(m, ligne, 19, net(i.TypeEntree));
    ecrit(m, ligne, 20, net(i.DateEntree));
    ecrit(m, ligne, 21, net(i.Origine));
    ecrit(m, ligne, 22, net(i.ObservationEntree));
    const QByteArrayView naissance = net(i.DateNaissance);
    ecrit(m, ligne, 23, naissance);
    ecrit(m, ligne, 24, i.Notification >= 1 ? net(i.DateNotification) : QByteArrayView());
    ecrit(m, ligne, 25, net(i.InterventionNaissance));
    ecrit(m, ligne, 26, net(i.ObservationNaissance));
    const QString age = naissance.isEmpty() ? QString()
                                            : RegleAge(QString::fromLatin1(naissance.data(), naissance.size()), Module1.DateJour.texte());
    if (!age.isEmpty()) m.setTexte(ligne, 27, age);
    else ecrit(m, ligne, 27, {});
    ecrit(m, ligne, 28, net(s.TypeSortie));
    for (const auto& [colonne, date] : {std::pair{29, net(s.DateSortie)}, std::pair{31, net(s.DateNotification)}, std::pair{32, net(s.DatePasseport)}})
        ecrit(m, ligne, colonne, nombreEnTete(date) ? date : QByteArrayView());
    ecrit(m, ligne, 30, net(s.DestinationSortie));
    ecrit(m, ligne, 33, net(s.Observation));
    ecrit(m, ligne, 34, net(i.Photo).isEmpty() ? QByteArrayView() : QByteArrayView("*"));

    if (options.zebre && ligne % 2 == 0)
        for (int c = 0; c < grille->Cols(); ++c) grille->setCellBackColor(ligne, c, GrilleTroupeau::Teinte());
}
