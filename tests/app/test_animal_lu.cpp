// A window that saves for an animal, left open while another window corrects, changes or deletes
// her or completes a save that waited when it read, or opened from a register row read while such a
// correction waited: its save reads her identity record itself and compares it with what the window
// showed. Nothing is written (not under a replaced identification, not for another or a deleted
// animal), and the farmer is told the sheet was changed, the window then on screen again as the
// files now hold it, or the animal deleted. Every click is a real mouse click.
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "Fermes.h"
#include "agenda/SaisieRappel.h"
#include "growth/Viande_Pesee.h"
#include "identification/Genealogie.h"
#include "reproduction/Repro.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Saisie.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"
#include "store/Journal.h"
#include "support/AnimalSupprime.h"
#include "ui/Navigation.h"

namespace {
using F = FenetresOuvertes;

const QString Identites = QStringLiteral("\\Identite\\Identites.fic");
const QString Attente = QStringLiteral("\\Identite\\Attente.fic");

// Another window's save of animal n's identity record.
std::function<void(F&)> change(int n, std::function<void(FicheIdentite&)> modifie) {
    return [n, modifie](F&) {
        FicheIdentite id{};
        ASSERT_TRUE(Enregistrements::lit(Identites, n, id));
        modifie(id);
        ASSERT_TRUE(Enregistrements::ecrit(Identites, n, id));
    };
}
std::function<void(F&)> corrige(int n, const QString& identification) {
    return change(n, [identification](FicheIdentite& id) { id.NumIdentification = identification; });
}
std::function<void(F&)> supprime(int n) {
    return [n](F&) { ASSERT_TRUE(Animaux::ecritSupprime(n)); };
}

// A save left waiting that cannot be completed (the file it ends with is a folder): it rewrites
// animal n's identity record as `modifie` makes it, and the extra `autres` writes.
void enAttente(F& t, int n, const std::function<void(FicheIdentite&)>& modifie, std::vector<Journal::Ecriture> autres = {}) {
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Identites, n, id));
    modifie(id);
    std::vector<Journal::Ecriture> ecritures{
        {Identites, qint64(n - 1) * FicheIdentite::Longueur, QByteArray(reinterpret_cast<const char*>(&id), sizeof id)}};
    ecritures.insert(ecritures.end(), autres.begin(), autres.end());
    ecritures.push_back({Attente, -1, "x"});
    ASSERT_TRUE(Fichiers::creeDossier(Attente));
    t.ecrit(Journal::Fichier, Journal::encode(ecritures));
    Journal::revoit();
}

// The program idle a moment, the disk freed: the waiting save can be completed by the next read.
void libereDisque(F& t) {
    QEventLoop boucle;
    QTimer::singleShot(30, &boucle, &QEventLoop::quit);
    boucle.exec();
    ASSERT_TRUE(QDir(t.dossier() + QStringLiteral("/Identite/Attente.fic")).removeRecursively());
}

// A real click, after the double-click interval of the previous one.
void clic(QWidget* w) {
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Bella's event entry from the reproduction register, "Chaleurs" clicked.
QWidget* chaleurs(F& t) {
    Repro_Saisie& s = Fermes::saisieEvenement(t);
    clic(s.Option1(Repros::Chaleurs));
    EXPECT_TRUE(s.Option1(Repros::Chaleurs)->isChecked());
    return s.Command1(0);
}

// A reminder entry window, Bella picked in its animal box and a note typed.
std::function<QWidget*(F&)> rappelDe(const QString& fenetre) {
    return [fenetre](F& t) -> QWidget* {
        auto* r = qobject_cast<SaisieRappel*>(OuvreFenetre(fenetre));
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        EXPECT_TRUE(t.choisit(r->Combo1(1), QStringLiteral("FR12345_2009_00012")));
        t.tape(r->RichTextBox1(), QStringLiteral("Vaccin"));
        return r->controle<QPushButton>(QStringLiteral("Command1"));
    };
}
const auto rappel = rappelDe(QStringLiteral("Ident_Agenda"));

// Bella corrected on her edit card, or deleted from the identification register: the windows of
// another module, so that the reminder window reads its lists again when the farmer comes back.
void corrigeeSurSaCarte(F& t) { Fermes::corrigeSurLaCarte(t, 1, QStringLiteral("FR12345_2009_00098")); }
void supprimeeDuRegistre(F& t) { Fermes::supprimeDuRegistre(t, 1); }

// A save of Bella's lot left waiting that cannot be completed (the file it ends with is a folder).
void lotEnAttente(F& t) {
    FicheLot lot{};
    ASSERT_TRUE(Enregistrements::lit(Lots::Fichier.fichier, 1, lot));
    lot.Observation = QStringLiteral("Lavée");
    enAttente(t, 1, [](FicheIdentite&) {},
              {{Lots::Fichier.fichier, 0, QByteArray(reinterpret_cast<const char*>(&lot), sizeof lot)}});
}

// The growth register's sheet on the litter's latest weighing, 95 kg typed.
QWidget* pesee(F& t) {
    Viande_Pesee& p = Fermes::feuilleDuRegistre(t);
    t.tape(p.TextNb(0), QStringLiteral("95"));
    t.quitteChamp(p.TextNb(0));
    return p.Command1(0);
}

struct CasAnimalLu {
    const char* nom;
    std::function<void(F&)> prepare;
    // The window opened for the animal and filled, not saved: its save button.
    std::function<QWidget*(F&)> ouvre;
    // What another window does meanwhile.
    std::function<void(F&)> autre;
    QString message;
};

const std::vector<CasAnimalLu> Cas = {
    {"Saisie_IdentificationCorrigee", Fermes::truie, chaleurs, corrige(1, QStringLiteral("FR12345_2009_00099")), MessageModifie},
    {"Saisie_LotChange", Fermes::truie, chaleurs,
     change(1, [](FicheIdentite& id) { id.Lot = QStringLiteral("0002 Gestantes"); }), MessageModifie},
    {"Saisie_NomChange", Fermes::truie, chaleurs, change(1, [](FicheIdentite& id) { id.Nom = QStringLiteral("Bello"); }),
     MessageModifie},
    {"Saisie_Supprimee", Fermes::truie, chaleurs, supprime(1), MessageSupprime},
    // The register read while her correction waited shows her former identification; the entry
    // opened from its row once the disk works again.
    {"Saisie_RegistreLuPendantUneCorrection",
     [](F& t) {
         Fermes::truie(t);
         enAttente(t, 1, [](FicheIdentite& id) { id.NumIdentification = QStringLiteral("FR12345_2009_00099"); });
         Fenetres::get<Repro>().afficher();
         libereDisque(t);
     },
     chaleurs, [](F&) {}, MessageModifie},
    {"FeuilleNaissance_IdentificationCorrigee", Fermes::truie,
     [](F& t) -> QWidget* { return Fermes::feuilleNaissance(t).Command1(); }, corrige(1, QStringLiteral("FR12345_2009_00099")),
     MessageModifie},
    // The sheet read while a save of her lot waited; that save completed by another window's read
    // once the disk works again.
    {"FeuilleNaissance_ApresLEnregistrementDeSonLot",
     [](F& t) {
         Fermes::truie(t);
         lotEnAttente(t);
     },
     [](F& t) -> QWidget* { return Fermes::feuilleNaissance(t).Command1(); },
     [](F& t) {
         libereDisque(t);
         t.ouvre(QStringLiteral("Mouvements"));
         ASSERT_FALSE(t.existe(Journal::Fichier));
         ASSERT_EQ(t.fiche(Lots::Fichier.fichier, 1, FicheLot::Longueur).mid(146, 5), QByteArray("Lav\xE9" "e"));
     },
     MessageModifie},
    {"FeuilleNaissance_LotChange", Fermes::truie, [](F& t) -> QWidget* { return Fermes::feuilleNaissance(t).Command1(); },
     change(1, [](FicheIdentite& id) { id.Lot = QStringLiteral("0002 Gestantes"); }), MessageModifie},
    {"Genealogie_IdentificationCorrigee", [](F&) { Fermes::animal(false); },
     [](F& t) -> QWidget* {
         Module1.NumFicheAnimal = 1;
         auto& g = F::ouvreFenetre<IdentGenealogieCons>();
         t.tape(g.RichTextBox(), QStringLiteral("Achetee"));
         return g.Command1();
     },
     corrige(1, QStringLiteral("FR12ABC_1234_12399")), MessageModifie},
    {"Genealogie_NomChange", [](F&) { Fermes::animal(false); },
     [](F& t) -> QWidget* {
         Module1.NumFicheAnimal = 1;
         auto& g = F::ouvreFenetre<IdentGenealogieCons>();
         t.tape(g.RichTextBox(), QStringLiteral("Achetee"));
         return g.Command1();
     },
     change(1, [](FicheIdentite& id) { id.Nom = QStringLiteral("Rosa"); }), MessageModifie},
    {"Rappel_AnimalSupprime", Fermes::truie, rappel, supprime(1), MessageSupprime},
    {"Rappel_IdentificationCorrigee", Fermes::truie, rappel, corrige(1, QStringLiteral("FR12345_2009_00099")), MessageModifie},
    // Each of the five reminder windows, Bella corrected or deleted in another window meanwhile.
    {"RappelIdentification_CorrigeeSurSaCarte", Fermes::truie, rappel, corrigeeSurSaCarte, MessageModifie},
    {"RappelIdentification_SupprimeeDuRegistre", Fermes::truie, rappel, supprimeeDuRegistre, MessageSupprime},
    {"RappelMouvements_CorrigeeSurSaCarte", Fermes::truie, rappelDe(QStringLiteral("Mvts_Agenda")), corrigeeSurSaCarte, MessageModifie},
    {"RappelMouvements_SupprimeeDuRegistre", Fermes::truie, rappelDe(QStringLiteral("Mvts_Agenda")), supprimeeDuRegistre, MessageSupprime},
    {"RappelSanitaire_CorrigeeSurSaCarte", Fermes::truie, rappelDe(QStringLiteral("Sanitaire_Agenda")), corrigeeSurSaCarte, MessageModifie},
    {"RappelSanitaire_SupprimeeDuRegistre", Fermes::truie, rappelDe(QStringLiteral("Sanitaire_Agenda")), supprimeeDuRegistre,
     MessageSupprime},
    {"RappelViande_CorrigeeSurSaCarte", Fermes::truie, rappelDe(QStringLiteral("Viande_Agenda")), corrigeeSurSaCarte, MessageModifie},
    {"RappelViande_SupprimeeDuRegistre", Fermes::truie, rappelDe(QStringLiteral("Viande_Agenda")), supprimeeDuRegistre, MessageSupprime},
    {"RappelDivers_CorrigeeSurSaCarte", Fermes::truie, rappelDe(QStringLiteral("Divers_Agenda")), corrigeeSurSaCarte, MessageModifie},
    {"RappelDivers_SupprimeeDuRegistre", Fermes::truie, rappelDe(QStringLiteral("Divers_Agenda")), supprimeeDuRegistre, MessageSupprime},
    // The sheet knows the litter by its number: corrected since, its save is refused as changed.
    {"Pesee_IdentificationCorrigee", Fermes::porteePesee, pesee, corrige(1, QStringLiteral("FR12345_0043")), MessageModifie},
    // The register read while the litter's correction waited (it rewrites the weighing the row
    // shows); the sheet opened from that row once the disk works again names no animal of the farm.
    {"Pesee_RegistreLuPendantUneCorrection",
     [](F& t) {
         Fermes::porteePesee(t);
         FicheViande v{};
         ASSERT_TRUE(Enregistrements::lit(Viandes::Pesees.fichier, 2, v));
         v.NumIdentification = QStringLiteral("FR12345_0043");
         enAttente(t, 1, [](FicheIdentite& id) { id.NumIdentification = QStringLiteral("FR12345_0043"); },
                   {{Viandes::Pesees.fichier, FicheViande::Longueur, QByteArray(reinterpret_cast<const char*>(&v), sizeof v)}});
         t.ouvre(QStringLiteral("Viande"));
         libereDisque(t);
     },
     pesee, [](F&) {}, MessageModifie},
};

class AnimalLu : public FenetresOuvertes, public ::testing::WithParamInterface<CasAnimalLu> {};
std::string nomDuCasLu(const ::testing::TestParamInfo<CasAnimalLu>& info) { return info.param.nom; }
void PrintTo(const CasAnimalLu& cas, std::ostream* os) { *os << cas.nom; }
}  // namespace

TEST_P(AnimalLu, RienNEstEnregistre) {
    const CasAnimalLu& cas = GetParam();
    premierDemarrage();
    cas.prepare(*this);
    if (HasFatalFailure()) return;
    QWidget* bouton = cas.ouvre(*this);
    ASSERT_NE(bouton, nullptr);
    cas.autre(*this);
    if (HasFatalFailure()) return;
    auto* fenetre = qobject_cast<Fenetre*>(bouton->window());
    ASSERT_NE(fenetre, nullptr);
    // The farmer comes back to the window, then saves.
    fenetre->activer();
    laisseFiler();
    const auto avant = fichiers();
    const qsizetype boites = repondeur.boites.size();
    repondOK();
    clic(bouton);
    laisseFiler();
    verifieRefus(avant, boites, cas.message);
    // Refused for what it showed, it stays on screen, loaded again from the files.
    if (cas.message == MessageModifie) {
        EXPECT_TRUE(attends([fenetre] { return fenetre->estChargee() && fenetre->isVisible() && Fenetres::active() == fenetre; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, AnimalLu, ::testing::ValuesIn(Cas), nomDuCasLu);
