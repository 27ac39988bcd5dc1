// The health act and its prescription lines, each consulted from the health register and from the
// reproduction side at once: the twin's save comes first, then the window's own.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>
#include <vector>

#include "Fermes.h"
#include "health/Repro_Interventions_Cons.h"
#include "health/Repro_Prescriptions_Cons.h"
#include "health/Sanitaire_Interventions_Cons.h"
#include "health/Sanitaire_Prescriptions_Cons.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/Module1.h"

namespace {
// A stored line of a product, its other members blank.
FicheOrdonnance ligne(const QString& produit, const QString& viande) {
    // Value-initialised, so every member not set below stays zero or blank; the active ingredient
    // is built from the product's name, "Amoxival" giving "Amoxival base".
    FicheOrdonnance l{};
    l.NomProduit = produit;
    l.MatiereActive = produit + QStringLiteral(" base");
    l.Quantite = QStringLiteral("2");
    l.NbJours = QStringLiteral("5");
    // The meat withdrawal is the only member that differs between the act's two lines: "28" for
    // Amoxival, empty for Ocytocine.
    l.RemanenceViande = viande;
    l.PreventifCuratif = 1;
    l.DebutTraitement = QStringLiteral("05/03/2026");
    l.FinTraitement = QStringLiteral("10/03/2026");
    l.DateRappel = QStringLiteral("__/__/____");
    return l;
}
}  // namespace

namespace Fermes {
// Creates the animals the act needs, then records the act with both lines for both animals, care
// reminders turned off.
void acteDeDeuxAnimaux(F&) {
    // The act's animals: the sow (animal 1) when the farm has none yet, and Rosa (animal 2).
    auto cree = [](const QString& identification, const QString& nom, const QString& lot, int numero) {
        FicheIdentite i{};
        FicheGenea g{};
        FicheSortie s{};
        FicheEtat e{};
        // The four records of one animal share its identification.
        i.NumIdentification = g.NumIdentification = s.NumIdentification = e.NumIdentification = identification;
        i.Nom = nom;
        i.Sexe = QStringLiteral("F");
        i.CodeSortie = QStringLiteral(" ");
        i.Lot = lot;
        // An ASSERT in the lambda returns only from the lambda; the check makes sure the creation
        // gave the expected animal number.
        ASSERT_EQ(Animaux::cree(i, e, g, s).premier, numero);
    };
    // When animal 1 can already be read, only Rosa is created, and she must still come out as
    // number 2.
    if (FicheIdentite bella{}; !Enregistrements::lit(Animaux::Identites.fichier, 1, bella))
        cree(QStringLiteral("FR12345_2009_00012"), QStringLiteral("Bella"), QStringLiteral("0001 Maternité"), 1);
    cree(QStringLiteral("FR12345_2011_00007"), QStringLiteral("Rosa"), QStringLiteral("0002 Gestantes"), 2);
    EnregistrementSanitaire::Acte a;
    a.date = QStringLiteral("05/03/2026");
    a.type = 2;
    a.intervenant = QStringLiteral("Dr Martin");
    a.objet = QStringLiteral("Métrite");
    a.numOrdonnance = QStringLiteral("ORD-5");
    // Each animal is given as its number, identification, 0, name and lot, matching what was
    // created above.
    const EnregistrementSanitaire::Resultat r = EnregistrementSanitaire::enregistre(
        a,
        {{1, QStringLiteral("FR12345_2009_00012"), 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité")},
         {2, QStringLiteral("FR12345_2011_00007"), 0, QStringLiteral("Rosa"), QStringLiteral("0002 Gestantes")}},
        {ligne(QStringLiteral("Amoxival"), QStringLiteral("28")), ligne(QStringLiteral("Ocytocine"), QString())},
        {.rappelsSoins = false});
    // Only the result of the act's addition is checked.
    ASSERT_TRUE(r.ajout.ok());
}
}  // namespace Fermes

namespace {
using Fermes::acte;
using Fermes::acteDeDeuxAnimaux;
using Fermes::ligneConsultee;

// "Enregistrer", then the window closed by its save.
template <class T>
void sauveEtAttend(T& w) {
    // clique, not appuie: the window must close through its own save before the helper returns.
    FenetresConcurrentes::clique(w.Command1());
    // The EXPECT fails if attends reports that the window is still loaded.
    EXPECT_TRUE(FenetresConcurrentes::attends([&] { return !w.estChargee(); }));
}

// The act's object changed and saved in the consultation of that kind.
template <class T>
void objetChangeDans(FenetresConcurrentes& f) {
    // acte<T> sets the act number to 1 and opens a T, so the cast back to T holds.
    T& w = *static_cast<T*>(acte<T>(f));
    // "Mammite" is the object that montreActuel later expects the open window to show.
    w.Combo1(1)->setEditText(QStringLiteral("Mammite"));
    sauveEtAttend(w);
}

// Line 1's meat withdrawal changed and saved in the line consultation of that kind.
template <class T>
void remanenceChangeeDans(FenetresConcurrentes& f) {
    T& w = *static_cast<T*>(ligneConsultee<T>(f));
    // TextNb(4) is the line's meat withdrawal; it becomes "10", the value montreActuel expects,
    // where Amoxival's stored line has "28".
    w.TextNb(4)->setText(QStringLiteral("10"));
    sauveEtAttend(w);
}

// The window T is opened on act 1 with unsaved edits, the twin window saves a new object first,
// then T's own save is pressed; T must stay loaded and show the twin's values, its own edits gone.
template <class T>
CasConcurrent casActe(const std::string& nom, void (*autre)(FenetresConcurrentes&)) {
    return {
        .nom = nom,
        .prepare = acteDeDeuxAnimaux,
        .ouvre =
            [](FenetresConcurrentes& f) {
                auto* w = static_cast<T*>(acte<T>(f));
                // An unsaved edit that montreActuel expects to find empty after the twin's save.
                w->TextNb(1)->setText(QStringLiteral("35"));
                // The register's consultation also turned to a prophylaxis.
                if constexpr (std::is_same_v<T, Sanitaire_Interventions_Cons>) {
                    // The other option and object are left unsaved; afterwards montreActuel
                    // expects Option(3) checked and the affection label, as the stored act has
                    // them.
                    FenetresConcurrentes::clique(w->Option(1));
                    w->Combo1(1)->setEditText(QStringLiteral("Rouget"));
                }
                return static_cast<Fenetre*>(w);
            },
        .autreSauve = autre,
        .sauve = [](FenetresConcurrentes&, Fenetre* w) { FenetresConcurrentes::appuie(static_cast<T*>(w)->Command1()); },
        .montreActuel =
            [](FenetresConcurrentes&, Fenetre* w) {
                auto* c = static_cast<T*>(w);
                EXPECT_TRUE(c->estChargee());
                EXPECT_EQ(c->Combo1(1)->currentText(), QStringLiteral("Mammite"));
                // The "35" typed in ouvre is dropped, and the stored act has nothing there.
                EXPECT_EQ(c->TextNb(1)->text(), QString());
                // The prescription number stored with the act, untouched by either save.
                EXPECT_EQ(c->Text(0)->text(), QStringLiteral("ORD-5"));
                if constexpr (std::is_same_v<T, Sanitaire_Interventions_Cons>) {
                    EXPECT_TRUE(c->Option(3)->isChecked());
                    EXPECT_EQ(c->Label1()->text(), QStringLiteral(" Affection - Intervention"));
                }
            },
    };
}

template <class T>
CasConcurrent casLigne(const std::string& nom, void (*autre)(FenetresConcurrentes&)) {
    return {
        .nom = nom,
        .prepare = acteDeDeuxAnimaux,
        .ouvre =
            [](FenetresConcurrentes& f) {
                auto* w = static_cast<T*>(ligneConsultee<T>(f));
                // The quantity goes from the stored "2" to "3" without being saved; montreActuel
                // expects "2" again.
                w->TextNb(0)->setText(QStringLiteral("3"));
                return static_cast<Fenetre*>(w);
            },
        .autreSauve = autre,
        .sauve = [](FenetresConcurrentes&, Fenetre* w) { FenetresConcurrentes::appuie(static_cast<T*>(w)->Command1()); },
        .montreActuel =
            [](FenetresConcurrentes&, Fenetre* w) {
                auto* p = static_cast<T*>(w);
                EXPECT_TRUE(p->estChargee());
                EXPECT_EQ(p->Text(0)->text(), QStringLiteral("Amoxival"));
                EXPECT_EQ(p->TextNb(0)->text(), QStringLiteral("2"));
                EXPECT_EQ(p->TextNb(4)->text(), QStringLiteral("10"));
            },
    };
}

// Each consultation is paired as a twin with the matching window from the other side, in both
// directions.
const std::vector<CasConcurrent> Cas = {
    casActe<Sanitaire_Interventions_Cons>("ConsultationActeRegistreSanitaire", objetChangeDans<Repro_Interventions_Cons>),
    casActe<Repro_Interventions_Cons>("ConsultationActeReproduction", objetChangeDans<Sanitaire_Interventions_Cons>),
    casLigne<Sanitaire_Prescriptions_Cons>("ConsultationLigneRegistreSanitaire", remanenceChangeeDans<Repro_Prescriptions_Cons>),
    casLigne<Repro_Prescriptions_Cons>("ConsultationLigneReproduction", remanenceChangeeDans<Sanitaire_Prescriptions_Cons>),
};
}  // namespace

// Each case takes its test name from nomDuCas, under the Divers prefix.
INSTANTIATE_TEST_SUITE_P(Divers, FenetresConcurrentes, ::testing::ValuesIn(Cas), nomDuCas);
