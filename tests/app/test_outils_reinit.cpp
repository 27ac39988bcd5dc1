// The two resets of the tools menu: their confirmation boxes, the files after each answer, the
// windows closed first, the working state and the planner after them.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <array>

#include "app/Agenda.h"
#include "app/Initialisation.h"
#include "store/FicheAgenda.h"
#include "store/FichierCompte.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "support/Coupures.h"
#include "ui/Grille.h"

namespace {
const QString Confirmation = QStringLiteral("CONFIRMATION DE LA REINITIALISATION ?");
// Lines are separated by \r, and an empty line is written as \r \r. Boite1 and Boite2 are the two
// records confirmations asked in turn; Boite3 is the single one for the propositions.
const QString Boite1 = QStringLiteral(
    "ATTENTION !!! Tous les Fichiers d'Enregistrements\rvont être supprimés\r \rTous les enregistrements seront "
    "effacés\r \rCONFIRMATION DE LA REINITIALISATION ?");
const QString Boite2 = QStringLiteral(
    "Cette procédure est irréversible\rTous les Enregistrements vont être définitivement supprimés du logiciel\r "
    "\rCONFIRMATION DE LA REINITIALISATION ?");
const QString Boite3 = QStringLiteral(
    "ATTENTION !!! Tous les fichiers de Propositions \rvont être remis à l'état d'installation du logiciel\r "
    "\rToutes les modifications seront effacées\r \rCONFIRMATION DE LA REINITIALISATION ?");
// The three confirmations share this style: Oui/Non, the critical icon, and the second button as
// default.
constexpr int StyleConfirmation = Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme;

// A window of a module, loaded over the main window; it counts its closings and may refuse them.
class Temoin : public Fenetre {
public:
    static QString nom() { return QStringLiteral("Temoin"); }
    Temoin() : Fenetre(nom()) {}
    int fermetures = 0;
    bool refuse = false;

protected:
    void construire() override {}
    // Counts every close attempt, accepted or not, and cancels it when refuse is set; a reset must
    // stop as soon as a window cancels.
    void Form_Unload(bool& annule) override {
        ++fermetures;
        annule = refuse;
    }
};

class Reinitialisation : public Banc {
protected:
    // The working folder of a farm that has been in use: records, a day note, a changed list.
    void exploitation() {
        // First-run files first, then the use that changes them, so a reset can be checked against
        // both.
        premierDemarrage();
        utilisation();
    }
    void utilisation() {
        ecrit("\\ExplAdmin.fic", "\"GAEC du Moulin\",,,,\"29000\",\"Quimper\",,,,,,\"29123456\",,,,,,,\r\n");
        ecrit("\\Agendas\\20260320.rtf", "{\\rtf1 Vaccins}");
        ecrit("\\Identite\\CourIdentites.fic", "12\r\n");
        ecrit("\\Identite\\CourAnimal.fic", "\"FR123\",\"0\",\"Rosette\",\"\",\"\"\r\n");
        FicheAgenda f{};
        f.DateAgenda = QStringLiteral("20/03/2026");
        f.Domaine = QStringLiteral("Divers");
        f.Objet = QStringLiteral("Livraison");
        // Adding the reminder through the records layer makes the agenda counter read 1 and gives
        // the planner its green Divers cell on 20/03/2026.
        ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, f).ok());
        // A changed list and an extra list file: the records reset must leave both as they are,
        // while the propositions reset puts the first back and removes the second.
        ecrit("\\Propos\\Agendas\\Viande.fic", fiche("Pesée des truies", 3));
        ecrit("\\Propos\\Admin\\Vieux.fic", "x");
    }
    void menu(Agenda& a, const char* nom) {
        declenche(&a, QString::fromUtf8(nom));
    }
    void verifieBoite(int i, const QString& texte, int style, const QString& titre) {
        ASSERT_GT(repondeur.boites.size(), i);
        EXPECT_EQ(repondeur.boites[i].texte, texte);
        EXPECT_EQ(repondeur.boites[i].style, style);
        EXPECT_EQ(repondeur.boites[i].titre, titre);
    }
    // A list record of the reference lists: label (40), code (4), NumAnimal, 40 blanks, IntegerAnimal.
    static QByteArray fiche(const QByteArray& libelleCp1252, int numero) {
        // The record is 88 bytes: 40 for the label, 4 blanks, the number as its low byte then a
        // zero byte, 40 blanks and 2 zero bytes. leftJustified pads without cutting, so a label
        // over 40 bytes lengthens the record.
        return libelleCp1252.leftJustified(40, ' ') + QByteArray(4, ' ') + QByteArray(1, char(numero)) +
               QByteArray(1, '\0') + QByteArray(40, ' ') + QByteArray(2, '\0');
    }
    static QByteArray fiche(const char* libelle, int numero) {
        // The UTF-8 literal is turned to Latin-1 so that é takes one byte, as in the files.
        return fiche(QString::fromUtf8(libelle).toLatin1(), numero);
    }
    // Every file and folder of the working folder by relative path; folders map to a null array.
    QMap<QString, QByteArray> arbre() const {
        QMap<QString, QByteArray> r;
        // Hidden entries are included so that names starting with a dot are compared as well.
        QDirIterator it(dossier(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            QFile f(chemin);
            // Keys relative to the working folder make two snapshots comparable. The open is not
            // tried on folders, and a file that cannot be opened also maps to a null array.
            r.insert(QDir(dossier()).relativeFilePath(chemin),
                     it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly) ? QByteArray() : f.readAll());
        }
        return r;
    }
    // "20/03/2026" in the March grid: row 19, the "Divers" column 13.
    static QColor caseDivers(Agenda& a) { return a.Grid1(2)->CellBackColor(19, 13); }
};
}  // namespace

TEST_F(Reinitialisation, EnregistrementsRefusesALaPremiereOuALaSecondeBoite) {
    exploitation();
    Agenda& a = demarre();
    const QByteArray fiche = lit("\\ExplAdmin.fic");

    // Non answers the first box, so only Boite1 appears.
    repondNon();
    menu(a, "MenuInitFic");
    ASSERT_EQ(repondeur.boites.size(), 1);
    verifieBoite(0, Boite1, StyleConfirmation, QStringLiteral("Réinitialisation des Enregistrements"));

    // Oui then Non lets the second attempt reach Boite2 and stop there, so the box list grows from
    // 1 to 3.
    repondOui();
    repondNon();
    menu(a, "MenuInitFic");
    ASSERT_EQ(repondeur.boites.size(), 3);
    verifieBoite(2, Boite2, StyleConfirmation, QStringLiteral("Confirmation de la Réinitialisation des Enregistrements"));

    // After both refusals nothing was written: the farm sheet, the counters and the day note are
    // as before.
    EXPECT_EQ(lit("\\ExplAdmin.fic"), fiche);
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("12\r\n"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("1\r\n"));
    EXPECT_TRUE(existe("\\Agendas\\20260320.rtf"));
}

TEST_F(Reinitialisation, EnregistrementsEffacesListesGardees) {
    exploitation();
    Agenda& a = demarre();
    // The reminder's green cell is checked before the reset, so the white cell at the end proves
    // the planner was refreshed.
    ASSERT_EQ(caseDivers(a), QColor(0, 180, 0));
    Temoin& temoin = Fenetres::get<Temoin>();
    temoin.afficher();
    // Record numbers and the animal key get values the records reset must clear; the herd option
    // gets one it must keep.
    Module1.NumFicheAnimal = 12;
    Module1.NumFicheLot = 3;
    Module1.NumFicheMedic = 4;
    Module1.NumFicheRepro = 5;
    Module1.NumFichePortee = 6;
    Module1.CleAnimal = QStringLiteral("FR123 0");
    Module1.OptionTroupeau = 2;
    const QString suffixe = Module1.SuffixeTitre;
    const QByteArray typesAvant = lit("\\Propos\\Animaux\\Types.fic");

    // Answers are queued in the order the boxes come: Oui to Boite1, Oui to Boite2, OK to the
    // completion message.
    repondOui();
    repondOui();
    repondOK();
    menu(a, "MenuInitFic");

    ASSERT_EQ(repondeur.boites.size(), 3);
    verifieBoite(2, QStringLiteral("Réinitialisation des Fichiers d'Enregistrements effectuée"), Messages::BoutonOK, QString());
    // The module window is closed exactly once, while the planner that ran the command stays
    // loaded.
    EXPECT_EQ(temoin.fermetures, 1);
    EXPECT_FALSE(temoin.estChargee());
    EXPECT_TRUE(a.estChargee());

    // Each record file comes back to its empty form: the farm sheet to empty fields, the counters
    // to 0, the current animal to five empty strings. The agenda file and the day note are
    // deleted.
    EXPECT_EQ(lit("\\ExplAdmin.fic"), QByteArray(",,,,,,,,,,,,,,,,,,\r\n"));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Identite\\CourAnimal.fic"), QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("0\r\n"));
    EXPECT_FALSE(existe("\\Agendas\\Agenda.fic"));
    EXPECT_FALSE(existe("\\Agendas\\20260320.rtf"));
    // The lists stay as they were.
    EXPECT_EQ(lit("\\Propos\\Agendas\\Viande.fic"), fiche("Pesée des truies", 3));
    EXPECT_EQ(lit("\\Propos\\Animaux\\Types.fic"), typesAvant);
    EXPECT_TRUE(existe("\\Propos\\Admin\\Vieux.fic"));
    EXPECT_EQ(lit("\\Init.fic"), QByteArray("1\r\n"));

    // The record numbers point nowhere any more; the herd filter and the caption identity stay.
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
    EXPECT_EQ(Module1.NumFicheLot, 0);
    EXPECT_EQ(Module1.NumFicheMedic, 0);
    EXPECT_EQ(Module1.NumFicheRepro, 0);
    EXPECT_EQ(Module1.NumFichePortee, 0);
    EXPECT_EQ(Module1.CleAnimal, QString());
    EXPECT_EQ(Module1.OptionTroupeau, 2);
    EXPECT_EQ(Module1.SuffixeTitre, suffixe);
    // The planner no longer shows the reminder.
    EXPECT_EQ(caseDivers(a), QColor(255, 255, 255));
}

// A save committed but still waiting when the records are reset is completed before the files are
// emptied: the next start has nothing left to write over them.
TEST_F(Reinitialisation, EnregistrementEnAttenteTermineAvant) {
    exploitation();
    Agenda& a = demarre();
    // A pending write of "7" to the agenda counter, laid in the journal file.
    ecrit("\\Tramivo.journal", Journal::encode({{QStringLiteral("\\Agendas\\CourAgenda.fic"), -1, "7\r\n"}}));
    Journal::revoit();
    repondOui();
    repondOui();
    repondOK();
    menu(a, "MenuInitFic");
    ASSERT_EQ(repondeur.boites.size(), 3);
    verifieBoite(2, QStringLiteral("Réinitialisation des Fichiers d'Enregistrements effectuée"), Messages::BoutonOK, QString());
    EXPECT_FALSE(existe("\\Tramivo.journal"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("0\r\n"));
    // Replaying the journal after the reset finds nothing, and the counter still reads 0, not 7.
    // The pending write was completed before the emptying, not after it.
    EXPECT_TRUE(Journal::reprend().isEmpty());
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("0\r\n"));
}

// A save left waiting that cannot be completed (a folder stands where its file goes): either reset
// is refused, says which file blocks and that nothing was written, and leaves the files and the
// working state as they were.
TEST_F(Reinitialisation, EnregistrementEnAttenteImpossibleRienNEstReinitialise) {
    exploitation();
    Agenda& a = demarre();
    // A folder at the file's path makes the journaled write fail, so the pending save cannot be
    // completed.
    ASSERT_TRUE(QDir().mkpath(dossier() + "/Identite/Attente.fic"));
    ecrit("\\Tramivo.journal", Journal::encode({{QStringLiteral("\\Identite\\Attente.fic"), -1, "x"}}));
    Journal::revoit();
    const auto avant = arbre();
    Module1.NumFicheAnimal = 12;
    Module1.NumFicheLot = 3;
    Module1.CleAnimal = QStringLiteral("FR123 0");
    Module1.OptionTroupeau = 2;
    // Both commands run on the same unchanged tree. The records reset asks twice, the propositions
    // reset once, and each ends on one OK box.
    for (const char* commande : {"MenuInitFic", "MenuInitProp"}) {
        SCOPED_TRACE(commande);
        // Cleared each time so that last() and the checks belong to this command alone.
        repondeur.boites.clear();
        repondOui();
        if (QByteArray(commande) == "MenuInitFic") repondOui();
        repondOK();
        menu(a, commande);
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.last().texte,
                  QStringLiteral("Un enregistrement précédent n'a pas pu être terminé : \\Identite\\Attente.fic ; rien n'a été "
                                 "enregistré."));
        EXPECT_EQ(repondeur.boites.last().style, Messages::BoutonOK | Messages::IconeCritique);
        // The whole tree, journal included, is compared byte for byte with the snapshot taken
        // before either command.
        EXPECT_TRUE(arbre() == avant) << "files written";
        EXPECT_EQ(Module1.NumFicheAnimal, 12);
        EXPECT_EQ(Module1.NumFicheLot, 3);
        EXPECT_EQ(Module1.CleAnimal, QStringLiteral("FR123 0"));
        EXPECT_EQ(Module1.OptionTroupeau, 2);
        EXPECT_EQ(caseDivers(a), QColor(0, 180, 0));
    }
}

TEST_F(Reinitialisation, FenetreQuiRefuseDeFermerArreteLaReinitialisation) {
    exploitation();
    Agenda& a = demarre();
    Temoin& temoin = Fenetres::get<Temoin>();
    temoin.refuse = true;
    temoin.afficher();
    // Two Oui and no OK: the reset stops when the window refuses to close, so no third box comes
    // and the counter keeps 12.
    repondOui();
    repondOui();
    menu(a, "MenuInitFic");
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_TRUE(temoin.estChargee());
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("12\r\n"));
}

TEST_F(Reinitialisation, EnregistrementsIncompletsNommeLePremierEchec) {
    exploitation();
    Agenda& a = demarre();
    // The farm sheet cannot be replaced when a folder stands in its place.
    ASSERT_TRUE(QFile::remove(dossier() + "/ExplAdmin.fic"));
    ASSERT_TRUE(QDir(dossier()).mkdir("ExplAdmin.fic"));
    repondOui();
    repondOui();
    repondOK();
    menu(a, "MenuInitFic");
    ASSERT_EQ(repondeur.boites.size(), 3);
    verifieBoite(2, QStringLiteral("Réinitialisation incomplète : \\ExplAdmin.fic"),
                 Messages::BoutonOK | Messages::IconeCritique, QString());
    // The steps after the failure ran.
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    EXPECT_FALSE(existe("\\Agendas\\20260320.rtf"));
}

TEST_F(Reinitialisation, PropositionsRefuseesPuisAcceptees) {
    exploitation();
    Agenda& a = demarre();
    // Herd and exit options are set so the accepted reset can be seen to clear them, alongside a
    // record number it must keep.
    Module1.OptionTroupeau = 2;
    Module1.OptionSortis = 1;
    Module1.NumFicheAnimal = 12;

    repondNon();
    menu(a, "MenuInitProp");
    ASSERT_EQ(repondeur.boites.size(), 1);
    verifieBoite(0, Boite3, StyleConfirmation, QStringLiteral("Réinitialisation des Propositions"));
    EXPECT_EQ(lit("\\Propos\\Agendas\\Viande.fic"), fiche("Pesée des truies", 3));
    EXPECT_EQ(Module1.OptionTroupeau, 2);

    repondOui();
    repondOK();
    menu(a, "MenuInitProp");
    ASSERT_EQ(repondeur.boites.size(), 3);
    verifieBoite(2, QStringLiteral("Réinitialisation des Propositions effectuée"), Messages::BoutonOK, QString());
    // The two first-run records, Pesée and Divers, each numbered 1, replace the changed single
    // record.
    EXPECT_EQ(lit("\\Propos\\Agendas\\Viande.fic"), fiche("Pesée", 1) + fiche("Divers", 1));
    EXPECT_FALSE(existe("\\Propos\\Admin\\Vieux.fic"));
    EXPECT_EQ(lit("\\Propos\\Admin\\PropTiersSanit.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(Module1.OptionTroupeau, 0);
    EXPECT_EQ(Module1.OptionSortis, 0);
    // The records stay, and so do the record numbers.
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("12\r\n"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("1\r\n"));
    EXPECT_TRUE(existe("\\Agendas\\20260320.rtf"));
    EXPECT_NE(lit("\\ExplAdmin.fic"), QByteArray(",,,,,,,,,,,,,,,,,,\r\n"));
    EXPECT_EQ(Module1.NumFicheAnimal, 12);
    EXPECT_EQ(caseDivers(a), QColor(0, 180, 0));
}

TEST_F(Reinitialisation, PropositionsIncompletes) {
    exploitation();
    Agenda& a = demarre();
    // The folder is replaced by a file of the same name, so the lists cannot be written in it. One
    // Oui and one OK make two boxes.
    ASSERT_TRUE(QDir(dossier() + "/Propos/Agendas").removeRecursively());
    ecrit("\\Propos\\Agendas", "pas un dossier");
    repondOui();
    repondOK();
    menu(a, "MenuInitProp");
    ASSERT_EQ(repondeur.boites.size(), 2);
    verifieBoite(1, QStringLiteral("Réinitialisation incomplète : \\Propos\\Agendas"),
                 Messages::BoutonOK | Messages::IconeCritique, QString());
}

// A records reset killed once its first folder is done leaves its marker: the next start says the
// reset is incomplete and what to do; run again to its end, it leaves no marker.
TEST_F(Reinitialisation, InterrompueApresLePremierDossier) {
    exploitation();
    // This state is restored after the complete run, and the counters then read as after
    // exploitation again, which is why Identite can be expected at 12.
    const Coupures::Etat avant = Coupures::etat();
    // Where the first folder ends: the first operation on the second one.
    std::vector<Fichiers::Trace> trace;
    // A first complete run records every file operation in trace, to find where the Identite
    // folder starts.
    Fichiers::essai.trace = &trace;
    ASSERT_TRUE(Initialisation::InitialiseEnregistrements().isEmpty());
    // essai is reset right after each run so that no later operation is traced into the local
    // vector or cut.
    Fichiers::essai = {};
    EXPECT_FALSE(existe(Initialisation::Marque));
    size_t fin = 0;
    while (fin < trace.size() && !trace[fin].fichier.startsWith(u"\\Identite"_qs)) ++fin;
    ASSERT_LT(fin, trace.size());
    ASSERT_TRUE(std::any_of(trace.begin(), trace.begin() + qsizetype(fin),
                            [](const Fichiers::Trace& t) { return t.fichier.startsWith(u"\\Sanitaire"_qs); }));

    Coupures::remet(avant);
    // The second run is set to stop at operation fin. It leaves the marker, a reset Sanitaire
    // counter, and the Identite and Agendas counters as they were.
    Fichiers::essai = {int(fin), -1, 0};
    Initialisation::InitialiseEnregistrements();
    Fichiers::essai = {};
    EXPECT_TRUE(existe(Initialisation::Marque));
    EXPECT_EQ(lit("\\Sanitaire\\CourMedic.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("12\r\n"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("1\r\n"));

    repondOK();
    // The start reports the interrupted reset in one OK box.
    Agenda& a = demarre();
    ASSERT_EQ(repondeur.boites.size(), 1);
    verifieBoite(0,
                 QStringLiteral("Réinitialisation incomplète : Initialisation des Fichiers d'enregistrements interrompue\r"
                                "Relancez-la : menu Outils, Initialisation."),
                 Messages::BoutonOK | Messages::IconeCritique, QString());

    repondOui();
    repondOui();
    repondOK();
    menu(a, "MenuInitFic");
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Réinitialisation des Fichiers d'Enregistrements effectuée"));
    EXPECT_FALSE(existe(Initialisation::Marque));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    // The full reset deletes the marker, and the start-up check then finds no interrupted reset.
    EXPECT_TRUE(Initialisation::reinitialisationInterrompue().isEmpty());
}

TEST_F(Reinitialisation, LesDeuxReinitialisationsRendentLArbreDuPremierDemarrage) {
    for (const bool fichiersDAbord : {true, false}) {
        // Each round starts from nothing: windows destroyed, folder wiped and remade, first run
        // written and its tree taken before any use.
        Fenetres::detruireTout();
        ASSERT_TRUE(QDir(dossier()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dossier()));
        premierDemarrage();
        const auto premier = arbre();
        utilisation();
        Agenda& a = demarre();
        repondeur.boites.clear();
        for (const char* commande : fichiersDAbord ? std::array{"MenuInitFic", "MenuInitProp"}
                                                    : std::array{"MenuInitProp", "MenuInitFic"}) {
            // Answers are queued per command, and the records reset needs a second Oui. Both end
            // on OK, so each round shows 3 + 2 = 5 boxes.
            if (QByteArray(commande) == "MenuInitFic") repondOui();
            repondOui();
            repondOK();
            menu(a, commande);
        }
        EXPECT_EQ(repondeur.boites.size(), 5);
        // In either order, the two resets together give back the first-run tree byte for byte.
        EXPECT_EQ(arbre(), premier) << (fichiersDAbord ? "MenuInitFic first" : "MenuInitProp first");
    }
}
