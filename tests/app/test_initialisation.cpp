// First start of a working folder: the farm sheet, the record folders and their counters, and the
// whole "\Propos" tree with its settings, counters and default lists, byte for byte.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "app/Agenda.h"
#include "app/Initialisation.h"
#include "store/FicheProposition.h"
#include "store/Module1.h"
#include "store/Verrou.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

// Windows-1252 by hand: the labels of these lists only use ASCII and the accented letters of
// Latin-1, whose bytes are their code points (é = 0xE9, â = 0xE2, ï = 0xEF ...).
QByteArray cp1252(const QString& s) {
    QByteArray r;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        EXPECT_TRUE(u < 0x80 || (u >= 0xA0 && u <= 0xFF)) << "unexpected character in a test label";
        r += char(u);
    }
    return r;
}

// A text member: blanks up to its width, a longer value cut to it.
QByteArray texte(const QString& s, int largeur) {
    return cp1252(s).leftJustified(largeur, ' ', true);
}

QByteArray entier16(int v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

// One 88-byte list record: label (40), code (4), NumAnimal, StringAnimal blank (40), IntegerAnimal.
QByteArray ficheListe(const QString& libelle, const QString& code, int numero, int entier = 0) {
    return texte(libelle, 40) + texte(code, 4) + entier16(numero) + QByteArray(40, ' ') + entier16(entier);
}

struct Rang {
    QString libelle;
    QString code;
    int numero;
    int entier = 0;
};

QByteArray fiches(const QList<Rang>& rangs) {
    QByteArray r;
    for (const Rang& g : rangs) r += ficheListe(g.libelle, g.code, g.numero, g.entier);
    return r;
}

QByteArray fichesLibelles(const QStringList& l, int numero) {
    QByteArray r;
    for (const QString& s : l) r += ficheListe(s, QString(), numero);
    return r;
}

const QStringList racesAttendues = {
    "99 Inconnu", "11 Large White", "22 Acadie", "33 Landrace Français", "44 Piétrain", "55 Lanrace Belge",
    "66 Landrace Allemand", "88 Duroc", "12 Large White/Acadie", "13 Large White/Landrace Français",
    "14 Large White/Piétrain", "15 Large White/Landrace Belge", "16 Large White/Landrace Allemand",
    "17 Large White/Hampshire", "18 Large White/Duroc", "19 Large White/Inconnu", "21 Acadie/Large White",
    "23 Acadie/Landrace Français", "24 Acadie/Piétrain", "25 Acadie/Landrace Belge",
    "26 Acadie/Landrace Allemand", "27 Acadie/Hampshire", "28 Acadie/Duroc", "29 Acadie/Inconnu",
    "31 Landrace Français/Large White", "32 Landrace Français/Acadie", "34 Landrace Français/Piétrain",
    "35 Landrace Français/Landrace Belge", "36 Landrace Français/Landrace Allemand",
    "37 Landrace Français/Hampshire", "38 Landrace Français/Duroc", "39 Landrace Français/Inconnu",
    "41 Piétrain/Large White", "42 Piétrain/Acadie", "43 Piétrain/Landrace Français",
    "45 Piétrain/Landrace Belge", "46 Piétrain/Landrace Allemand", "47 Piétrain/Hampshire",
    "48 Piétrain/Duroc", "49 Piétrain/Inconnu", "51 Landrace Belge/Large White", "52 Landrace Belge/Acadie",
    "53 Landrace Belge/Landrace Français", "54 Landrace Belge/Piétrain", "56 Landrace Belge/Landrace Allemand",
    "57 Landrace Belge/Hampshire", "58 Landrace Belge/Duroc", "59 Landrace Belge/Inconnu",
    "61 Landrace Allemand/Large White", "62 Landrace Allemand/Acadie", "63 Landrace Allemand/Landrace Français",
    "64 Landrace Allemand/Piétrain", "65 Landrace Allemand/Landrace Belge", "67 Landrace Allemand/Hampshire",
    "68 Landrace Allemand/Duroc", "69 Landrace Allemand/Inconnu", "71 Hampshire/Large White",
    "72 Hampshire/Acadie", "73 Hampshire/Landrace Français", "74 Hampshire/Piétrain",
    "75 Hampshire/Landrace Belge", "76 Hampshire/Landrace Allemand", "78 Hampshire/Duroc",
    "79 Hampshire/Inconnu", "81 Duroc/Large White", "82 Duroc/Acadie", "83 Duroc/Landrace Français",
    "84 Duroc/Piétrain", "85 Duroc/Landrace Belge", "86 Duroc/Landrace Allemand", "87 Duroc/Hampshire",
    "89 Duroc/Inconnu",
};

class Initialisation_ : public Banc {
protected:
    // Every file below the working folder, by its path relative to it, with its bytes.
    QMap<QString, QByteArray> instantane() const {
        QMap<QString, QByteArray> r;
        QDirIterator it(dossier(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
            r.insert(QDir(dossier()).relativeFilePath(chemin), f.readAll());
        }
        return r;
    }
};

TEST_F(Initialisation_, FicheExploitationCompteursEtFichierDeTransmission) {
    Initialisation::PremierDemarrage();
    EXPECT_EQ(lit("\\ExplAdmin.fic"), QByteArray(",,,,,,,,,,,,,,,,,,\r\n"));
    EXPECT_EQ(lit("\\Identite\\CourAnimal.fic"), QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n"));
    const QStringList compteurs = {
        "\\Sanitaire\\CourMedic.fic",      "\\Sanitaire\\CourProvOrdo.fic",  "\\Sanitaire\\CourOrdo.fic",
        "\\Sanitaire\\CourRepro.fic",      "\\Identite\\CourIdentites.fic",  "\\Identite\\IdentParamètres.fic",
        "\\Identite\\CourPortees.fic",     "\\Identite\\CourLots.fic",       "\\Identite\\CourMvtLots.fic",
        "\\Identite\\CourAnimLots.fic",    "\\Identite\\CourRotCultures.fic", "\\Production\\CourViande.fic",
        "\\Production\\CourLait.fic",      "\\Production\\CourLacta.fic",    "\\Production\\CourPerf.fic",
        "\\Agendas\\CourAgenda.fic",
        "\\Propos\\Admin\\PropTiersFournAnim.fic", "\\Propos\\Admin\\PropTiersCliAnim.fic",
        "\\Propos\\Admin\\PropTiersSanit.fic",     "\\Propos\\Admin\\PropTiersFournAlim.fic",
        "\\Propos\\Admin\\PropTiersFournDiv.fic",  "\\Propos\\Admin\\PropTiersAdmin.fic",
        "\\Propos\\Admin\\PropTiersDiv.fic",       "\\Propos\\Admin\\PropExplParcelles.fic",
        "\\Propos\\Admin\\PropExplBat.fic",        "\\Propos\\Animaux\\PropAnimReproMâles.fic",
        "\\Propos\\Animaux\\PropAnimReproFem.fic", "\\Propos\\Sanitaire\\PropSanitMedic.fic",
    };
    for (const QString& c : compteurs) EXPECT_EQ(lit(c), QByteArray("0\r\n")) << c.toStdString();

    // No record file is written, nor the files that come with the first building intervention.
    for (const char* absent : {"\\Identite\\Identites.fic", "\\Agendas\\Agenda.fic", "\\Sanitaire\\TotBat.fic",
                               "\\Sanitaire\\CourProvMedic.fic", "\\Propos\\Sanitaire\\Batiments.fic"})
        EXPECT_FALSE(existe(absent)) << absent;
    // Every folder of the tree is there, with exactly the designed files in the record folders.
    EXPECT_EQ(QDir(dossier() + "/Agendas").entryList(QDir::Files), QStringList{"CourAgenda.fic"});
    EXPECT_EQ(QDir(dossier() + "/Sanitaire").entryList(QDir::Files).size(), 4);
    EXPECT_EQ(QDir(dossier() + "/Identite").entryList(QDir::Files).size(), 8);
    EXPECT_EQ(QDir(dossier() + "/Production").entryList(QDir::Files).size(), 4);
}

TEST_F(Initialisation_, LignesDeReglages) {
    Initialisation::PremierDemarrage();
    const struct {
        const char* fichier;
        const char* ligne;
    } cas[] = {
        {"\\Propos\\Paramètres\\Affichages.fic", "1,10,1,1,14,,0,0,8\r\n"},
        {"\\Propos\\Paramètres\\IdentParamètres.fic",
         "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0\r\n"},
        {"\\Propos\\Paramètres\\MvtsParamètres.fic",
         "1,1,1,1,1,1,0,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n"},
        {"\\Propos\\Paramètres\\SanitaireParamètres.fic", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"},
        {"\\Propos\\Paramètres\\ReproParamètres.fic", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"},
        {"\\Propos\\Paramètres\\ViandeParamètres.fic", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"},
        {"\\Propos\\Animaux\\PropViande.fic", "114,150,12,30\r\n"},
        {"\\Propos\\Animaux\\PropLait.fic", "280,330,15,200,400,800,305,20\r\n"},
        {"\\Propos\\Sanitaire\\Plans.fic", "1,1,1\r\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(lit(QString::fromUtf8(c.fichier)), QByteArray(c.ligne)) << c.fichier;
}

TEST_F(Initialisation_, ListesNumeroteesEtCodees) {
    Initialisation::PremierDemarrage();
    const struct {
        const char* fichier;
        QList<Rang> rangs;
    } cas[] = {
        {"\\Propos\\Animaux\\Types.fic",
         {{"1 Porcelets 8 kg", "1", 1}, {"2 Porcelets 25 kg", "2", 2}, {"3 Porcs charcutiers", "3", 3},
          {"4 Reproducteurs", "4", 4}, {"5 Réformes", "5", 5}, {"6 Morts transport", "6", 6}}},
        {"\\Propos\\Animaux\\Catégories.fic",
         {{"Porcs à l'engrais", "1", 1}, {"Porcelets <8 kg", "0.15", 1}, {"Porcelets >8 <25 kg", "0.3", 1},
          {"Truies", "1.5", 1}, {"Truies + Portée", "3.3", 1}, {"Verrats", "1.5", 1}}},
        {"\\Propos\\Animaux\\Entrées.fic",
         {{"A  Entrée Achat", "A", 1}, {"F  Entrée Centre rassemblement", "F", 6}, {"G  Entrée Négoce", "G", 7},
          {"L  Entrée Location", "L", 9}, {"N  Entrée Naissance", "N", 12},
          {"P  Entrée Prêt ou Pension", "P", 13}, {"X  Autre Entrée", "X", 18}}},
        {"\\Propos\\Animaux\\Sorties.fic",
         {{"B  Sortie Boucherie", "B", 2}, {"C  Sortie Auto-consommation", "C", 3}, {"D  Sortie Don", "D", 4},
          {"E  Sortie Elevage ou Vente", "E", 5}, {"H  Sortie Prêt ou Pension", "H", 8},
          {"L  Sortie Location", "L", 10}, {"M  Sortie Mort", "M", 11},
          {"S  Sortie Centre rassemblement", "S", 15}, {"T  Sortie Négoce", "T", 16},
          {"U  Sortie Multipropriété", "U", 17}}},
        {"\\Propos\\Animaux\\Espèces.fic",
         {{"B  Bovin", "B", 1}, {"C  Caprin", "C", 2}, {"D  Dinde", "D", 3}, {"E  Caille", "E", 4},
          {"F  Faisan", "F", 5}, {"G  Perdrix", "G", 6}, {"H  Pigeon", "H", 7}, {"J  Pintade", "J", 8},
          {"K  Canard", "K", 9}, {"L  Oie", "L", 10}, {"M  Poule - Poulet", "M", 11}, {"O  Ovin", "O", 12},
          {"P  Porcin", "P", 13}, {"V  Volailles (regroupement)", "V", 14}, {"Z  Petits ruminants", "Z", 15}}},
        {"\\Propos\\Animaux\\CroissViande.fic",
         {{"001", "1.5", 1, 400}, {"005", "3.5", 1, 400}, {"020", "5.2", 1, 330}, {"035", "10.3", 1, 340},
          {"050", "15.8", 1, 360}, {"065", "22.8", 1, 340}, {"080", "31.3", 1, 460}, {"095", "41.2", 1, 340},
          {"110", "52.2", 1, 660}, {"125", "63.9", 1, 780}, {"140", "76.2", 1, 840}, {"155", "88.5", 1, 820},
          {"170", "100", 1, 760}, {"185", "112", 1, 800}, {"200", "124", 1, 800}}},
        {"\\Propos\\Animaux\\Plan.fic",
         {{"60 Engraissement", "60", 1}, {"120 Finition", "120", 1}, {"180 Sortie", "180", 1}}},
        {"\\Propos\\Sanitaire\\PlanGestation.fic", {{"12 Vermifuge - Vitamines A, D et E", "12", 12}}},
        {"\\Propos\\Sanitaire\\PlanSanitaire.fic",
         {{"01 Cordon ombilical", "01", 1}, {"03 Fer Dextran", "03", 3}, {"15 Castration", "15", 15},
          {"17 Vaccin", "17", 17}, {"30 Rappel", "30", 30}}},
    };
    for (const auto& c : cas) EXPECT_EQ(lit(QString::fromUtf8(c.fichier)), fiches(c.rangs)) << c.fichier;

    // One record spelt out byte by byte: "5 Réformes" in Windows-1252, NumAnimal little-endian.
    QByteArray reformes = QByteArray("5 R\xE9""formes").leftJustified(40, ' ') + "5   " + QByteArray("\x05\x00", 2) +
                          QByteArray(40, ' ') + QByteArray(2, '\0');
    ASSERT_EQ(reformes.size(), 88);
    EXPECT_EQ(lit("\\Propos\\Animaux\\Types.fic").mid(4 * 88, 88), reformes);
    // The growth curve carries the daily gain: 400 = 0x0190 at offset 86 of record 1.
    EXPECT_EQ(lit("\\Propos\\Animaux\\CroissViande.fic").mid(86, 2), QByteArray("\x90\x01", 2));

    const QList<ElementListe> courbe = Listes::lit("\\Propos\\Animaux\\CroissViande.fic");
    ASSERT_EQ(courbe.size(), 15);
    EXPECT_EQ(courbe[14].libelle.trimmed(), "200");
    EXPECT_EQ(courbe[14].code, "124 ");
    EXPECT_EQ(courbe[14].entier, 800);
}

TEST_F(Initialisation_, ListesDeLibelles) {
    Initialisation::PremierDemarrage();
    const struct {
        const char* fichier;
        QStringList libelles;
        int numero;
    } cas[] = {
        {"\\Propos\\Admin\\ExplInter.fic", {"Exploitant"}, 1},
        {"\\Propos\\Admin\\Cultures.fic",
         {"Prairies naturelles (pâture)", "Prairies naturelles (foin)", "Prairies artificielles (pâture)",
          "Prairies artificielles (foin)", "Maïs ensilage"},
         1},
        {"\\Propos\\Animaux\\PerfViande.fic",
         {"Naissance", "Allaitement", "Qualités maternelles", "Muscle", "Squelette", "Type race"}, 0},
        {"\\Propos\\Animaux\\PerfLait.fic", {"Mamelle", "Traite", "Vélage"}, 0},
        {"\\Propos\\Sanitaire\\Affections.fic",
         {"Actinobacillose", "Anémie", "Ascaridiose-Strongylose", "Alcalose", "Arthrite", "Avortement", "Blessure",
          "Boîterie", "Brucellose", "Coccidiose", "Colibacillose", "Diarrhée", "Fièvre aphteuse",
          "Fièvre charbonneuse", "Gale-Poux-Tiques", "Gastro-entérite", "Grippe", "Indigestion",
          "Maladie d'Aujeszky", "M.A.P. (Maladie d'Amaigrissement du Porcelet)", "Maladie de Glässer",
          "Mise bas avec intervention", "Occlusion intestinale", "Pasteurellose", "Peste porcine", "Plaie",
          "Pneumonie", "Rachitisme", "Rhinite atrophique", "Rouget", "Salmonellose",
          "Syndrome M.M.A. (Mammite, Métrite, Agalaxie)", "SDRP (Syndrome Dysgénésique et Respiratoire Porcin)",
          "Tuberculose"},
         1},
        {"\\Propos\\Sanitaire\\Prophylaxie.fic", {"Prise de sang", "Vaccination"}, 1},
        {"\\Propos\\Sanitaire\\ModeAdministration.fic",
         {"IMU  Intra-musculaire", "IPE  Intra-péritonéale", "IVE  Intra-veineuse", "SSC  Sous-cutanée",
          "VOR  Voie orale"},
         1},
        {"\\Propos\\Sanitaire\\Unités.fic", {"cc", "ml", "sachet", "ampoule", "comprimé", "flacon", "goutte"}, 1},
        {"\\Propos\\Sanitaire\\UnitésPar.fic", {"kg", "100 kg", "Bovin adulte", "Veau"}, 1},
        {"\\Propos\\Sanitaire\\Conditionnement.fic", {"Sachets", "Ampoules", "Comprimés", "Flacon", "Tube"}, 1},
        {"\\Propos\\Agendas\\Ident.fic", {"Entrée", "Sortie", "Divers"}, 1},
        {"\\Propos\\Agendas\\Mvts.fic", {"Bâtiment", "Divers"}, 1},
        {"\\Propos\\Agendas\\Sanitaire.fic", {"Prophylaxie", "Intervention", "Divers", "Désinfection bâtiment"}, 1},
        {"\\Propos\\Agendas\\Divers.fic", {"Rendez-vous", "Livraison", "Divers"}, 1},
        {"\\Propos\\Agendas\\Viande.fic", {"Pesée", "Divers"}, 1},
        {"\\Propos\\Agendas\\Lait.fic", {"Contrôle", "Divers"}, 1},
    };
    for (const auto& c : cas) EXPECT_EQ(lit(QString::fromUtf8(c.fichier)), fichesLibelles(c.libelles, c.numero)) << c.fichier;
    EXPECT_EQ(lit("\\Propos\\Sanitaire\\Affections.fic").size(), 34 * 88);
    const QList<ElementListe> affections = Listes::lit("\\Propos\\Sanitaire\\Affections.fic");
    ASSERT_EQ(affections.size(), 34);
    // The labels longer than the member keep their first 40 characters.
    EXPECT_EQ(affections[19].libelle, "M.A.P. (Maladie d'Amaigrissement du Porc");
    EXPECT_EQ(affections[31].libelle, "Syndrome M.M.A. (Mammite, Métrite, Agala");
    EXPECT_EQ(affections[32].libelle, "SDRP (Syndrome Dysgénésique et Respirato");
}

TEST_F(Initialisation_, RacesDansLOrdreAvecLeurCode) {
    Initialisation::PremierDemarrage();
    ASSERT_EQ(racesAttendues.size(), 72);
    QByteArray attendu;
    for (const QString& l : racesAttendues) attendu += ficheListe(l, l.left(2), l.left(2).toInt());
    const QByteArray contenu = lit("\\Propos\\Animaux\\Races.fic");
    EXPECT_EQ(contenu.size(), 72 * 88);
    EXPECT_EQ(contenu, attendu);

    const QList<ElementListe> races = Listes::lit("\\Propos\\Animaux\\Races.fic");
    ASSERT_EQ(races.size(), 72);
    for (int i = 0; i < 72; ++i) EXPECT_EQ(races[i].libelle.trimmed(), racesAttendues[i]) << i;
    EXPECT_EQ(races[5].libelle.trimmed(), "55 Lanrace Belge");
    EXPECT_EQ(races[5].numero, 55);
    EXPECT_EQ(races[0].code, "99  ");
}

TEST_F(Initialisation_, StockDeBouclesUnRangVide) {
    Initialisation::PremierDemarrage();
    EXPECT_EQ(lit("\\Propos\\Animaux\\Boucles.fic"),
              QByteArray(44, ' ') + QByteArray("\x01\x00", 2) + QByteArray(40, ' ') + QByteArray(2, '\0'));
    EXPECT_TRUE(Listes::lit("\\Propos\\Animaux\\Boucles.fic").isEmpty());
}

TEST_F(Initialisation_, DeuxPassagesDonnentLesMemesFichiers) {
    Initialisation::PremierDemarrage();
    const auto premier = instantane();
    // The first-run flag, 18 files on the record side, 6 settings and 42 files in the four list folders.
    EXPECT_EQ(premier.size(), 67);
    EXPECT_EQ(premier.value("Init.fic"), QByteArray("1\r\n"));
    Initialisation::PremierDemarrage();
    EXPECT_EQ(instantane(), premier);
    // The list reset alone rebuilds the same "\Propos" tree.
    Initialisation::InitialisePropositions();
    EXPECT_EQ(instantane(), premier);
}

TEST_F(Initialisation_, DonneesAnterieuresEffaceesSousDossiersGardes) {
    ecrit("\\Identite\\Identites.fic", QByteArray(1288, 'x'));
    ecrit("\\Identite\\CourIdentites.fic", "12\r\n");
    ecrit("\\Identite\\sans extension", "x");
    ecrit("\\Identite\\Archives\\vieux.fic", "garde");
    ecrit("\\Agendas\\20260314.rtf", "{\\rtf1 note}");
    ecrit("\\Agendas\\Agenda.fic", QByteArray(274, 'a'));
    ecrit("\\Propos\\Animaux\\PropAnimReproFem.fic", "3\r\n");
    ecrit("\\Propos\\Animaux\\a moi.txt", "x");
    ecrit("\\Propos\\Animaux\\Anciens\\Races.fic", "garde");
    ecrit("\\Propos\\Animaux\\Races.fic", QByteArray(100 * 88, 'R'));  // longer than the default list
    ecrit("\\Propos\\Sanitaire\\Batiments.fic", QByteArray(88, 'B'));
    ecrit("\\Propos\\Admin\\PropTiers.fic", QByteArray(568, 'T'));
    ecrit("\\Propos\\Agendas\\Perso.fic", QByteArray(88, 'P'));
    ecrit("\\Propos\\Paramètres\\Autre.fic", "garde");
    ecrit("\\Propos\\Paramètres\\Affichages.fic", "0,0,0\r\n");
    ecrit("\\Autre.txt", "garde");
    Module1.OptionTroupeau = 2;
    Module1.OptionSortis = 1;

    Initialisation::PremierDemarrage();

    for (const char* parti : {"\\Identite\\Identites.fic", "\\Identite\\sans extension", "\\Agendas\\20260314.rtf",
                              "\\Agendas\\Agenda.fic", "\\Propos\\Animaux\\a moi.txt",
                              "\\Propos\\Sanitaire\\Batiments.fic", "\\Propos\\Admin\\PropTiers.fic",
                              "\\Propos\\Agendas\\Perso.fic"})
        EXPECT_FALSE(existe(QString::fromUtf8(parti))) << parti;
    EXPECT_EQ(lit("\\Identite\\Archives\\vieux.fic"), QByteArray("garde"));
    EXPECT_EQ(lit("\\Propos\\Animaux\\Anciens\\Races.fic"), QByteArray("garde"));
    EXPECT_EQ(lit("\\Propos\\Paramètres\\Autre.fic"), QByteArray("garde"));
    EXPECT_EQ(lit("\\Autre.txt"), QByteArray("garde"));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Propos\\Animaux\\PropAnimReproFem.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Propos\\Paramètres\\Affichages.fic"), QByteArray("1,10,1,1,14,,0,0,8\r\n"));
    // The list is written whole: nothing of the older, longer file stays behind its 72 rows.
    EXPECT_EQ(lit("\\Propos\\Animaux\\Races.fic").size(), 72 * 88);
    EXPECT_EQ(Module1.OptionTroupeau, 0);
    EXPECT_EQ(Module1.OptionSortis, 0);
}

TEST_F(Initialisation_, ChaqueMoitieNeToucheQueSaPart) {
    Initialisation::PremierDemarrage();
    ecrit("\\Identite\\CourIdentites.fic", "7\r\n");
    ecrit("\\Propos\\Animaux\\Types.fic", ficheListe("1 Porcelets", "1", 1));
    Initialisation::InitialisePropositions();
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("7\r\n"));
    EXPECT_EQ(lit("\\Propos\\Animaux\\Types.fic").size(), 6 * 88);

    ecrit("\\Propos\\Animaux\\Types.fic", ficheListe("1 Porcelets", "1", 1));
    Initialisation::InitialiseEnregistrements();
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Propos\\Animaux\\Types.fic").size(), 88);
}

TEST_F(Initialisation_, UneEtapeQuiEchoueNArretePasLesSuivantes) {
    // "\Sanitaire" is a file, so that folder cannot be made: its counters fail, the rest is written.
    ecrit("\\Sanitaire", "pas un dossier");
    Initialisation::PremierDemarrage();
    EXPECT_FALSE(existe("\\Sanitaire\\CourMedic.fic"));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("0\r\n"));
    EXPECT_EQ(lit("\\Propos\\Agendas\\Lait.fic").size(), 2 * 88);
    // The half that failed stays named for the start to tell; the one that went well does not.
    EXPECT_EQ(Initialisation::reinitialisationInterrompue(), QStringList{"Initialisation des Fichiers d'enregistrements"});
}

TEST_F(Initialisation_, DossiersContiennentDonnees) {
    EXPECT_FALSE(Initialisation::dossiersContiennentDonnees());
    // Settings, the farm sheet and files inside subfolders are not data that a first start wipes.
    ecrit("\\Propos\\Paramètres\\Affichages.fic", "1\r\n");
    ecrit("\\ExplAdmin.fic", ",,\r\n");
    ecrit("\\Identite\\Archives\\vieux.fic", "x");
    EXPECT_FALSE(Initialisation::dossiersContiennentDonnees());

    for (const char* d : {"\\Sanitaire", "\\Identite", "\\Production", "\\Agendas", "\\Propos\\Admin",
                          "\\Propos\\Animaux", "\\Propos\\Sanitaire", "\\Propos\\Agendas"}) {
        const QString fichier = QString::fromUtf8(d) + "\\x.fic";
        ecrit(fichier, "x");
        EXPECT_TRUE(Initialisation::dossiersContiennentDonnees()) << d;
        ASSERT_TRUE(QFile::remove(dossier() + QString(fichier).replace('\\', '/')));
    }
    EXPECT_FALSE(Initialisation::dossiersContiennentDonnees());
}

// A first run killed in turn before each of its file operations that changes what the next start
// finds (each file renamed into place or removed: a kill anywhere else leaves the same files once
// the start has removed the temporary ones), through its marker, the flag, either half and between
// them; then the program started again: nothing of a farm can be there yet, so the start runs it
// again to its end, says nothing, and leaves the tree of a whole first run.
TEST_F(Initialisation_, PremierDemarrageInterrompuTermineAuDemarrageSuivant) {
    installation();
    demarre();
    const auto entier = instantane();
    ASSERT_FALSE(entier.contains("Tramivo.reinitialisation"));
    std::vector<Fichiers::Trace> trace;
    Fichiers::essai = {.trace = &trace};
    Initialisation::PremierDemarrage();
    Fichiers::essai = {};
    std::vector<int> arrets;
    for (size_t k = 0; k < trace.size(); ++k)
        if (trace[k].operation == Fichiers::Operation::Renommage || trace[k].operation == Fichiers::Operation::Suppression)
            arrets.push_back(int(k));
    ASSERT_GT(arrets.size(), size_t(67));
    for (const int k : arrets) {
        SCOPED_TRACE(k);
        Fenetres::detruireTout();
        Verrou::rend();
        ASSERT_TRUE(QDir(dossier()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dossier()));
        installation();
        Fichiers::essai = {k, -1, 0};
        Initialisation::PremierDemarrage();
        Fichiers::essai = {};
        EXPECT_FALSE(demarre().demarrageEchoue());
        for (const auto& b : repondeur.boites) ADD_FAILURE() << b.texte.toStdString();
        repondeur.boites.clear();
        EXPECT_EQ(instantane(), entier);
    }
}

// A first run killed over an older farm's tree (its wipe confirmed) leaves farm data that a new run
// would wipe: the next start does not run it again by itself. Killed before the flag, it asks as
// any first run over data; after the flag, it tells that both halves are to be run again.
TEST_F(Initialisation_, PremierDemarrageInterrompuSurDesDonneesDemandeOuSignale) {
    std::vector<Fichiers::Trace> trace;
    Fichiers::essai.trace = &trace;
    Initialisation::PremierDemarrage();
    Fichiers::essai = {};
    const int drapeau = int(Coupures::position(trace, Fichiers::Operation::Renommage, "\\Init.fic"));
    ASSERT_LT(drapeau, int(trace.size()));
    for (const bool avantLeDrapeau : {true, false}) {
        SCOPED_TRACE(avantLeDrapeau ? "before the flag" : "after the flag");
        Fenetres::detruireTout();
        Verrou::rend();
        ecrit("\\Agendas\\Agenda.fic", QByteArray(274, 'a'));
        ecrit("\\Agendas\\CourAgenda.fic", "1\r\n");
        installation();
        // Killed at the flag's rename, or at the first operation of the record half.
        Fichiers::essai = {avantLeDrapeau ? drapeau : drapeau + 2, -1, 0};
        Initialisation::PremierDemarrage();
        Fichiers::essai = {};
        EXPECT_EQ(lit("\\Init.fic"), avantLeDrapeau ? QByteArray("0\r\n") : QByteArray("1\r\n"));
        if (avantLeDrapeau) {
            repondNon();
            EXPECT_TRUE(demarre().demarrageEchoue());
            ASSERT_EQ(repondeur.boites.size(), 1);
            EXPECT_EQ(repondeur.boites[0].texte,
                      QStringLiteral("Les fichiers de l'exploitation vont être réinitialisés.\rCONFIRMATION DE LA REINITIALISATION ?"));
        } else {
            repondOK();
            EXPECT_FALSE(demarre().demarrageEchoue());
            ASSERT_EQ(repondeur.boites.size(), 1);
            EXPECT_EQ(repondeur.boites.last().texte,
                      QStringLiteral("Réinitialisation incomplète : Initialisation des Fichiers d'enregistrements et "
                                     "Initialisation des Propositions interrompues\rRelancez-les : menu Outils, Initialisation."));
            EXPECT_EQ(repondeur.boites.last().style, Messages::BoutonOK | Messages::IconeCritique);
        }
        EXPECT_EQ(lit("\\Agendas\\Agenda.fic"), QByteArray(274, 'a'));
        EXPECT_EQ(lit("\\Agendas\\CourAgenda.fic"), QByteArray("1\r\n"));
        repondeur.boites.clear();
    }
}

// A first start on a working folder that takes no file (read-only) says so, with the folder and the
// system's reason, and ends there: nothing is made, "\Init.fic" still holds 0, and no other box
// follows. Once the folder can be written, the next start makes the first run.
TEST_F(Initialisation_, PremierDemarrageSurUnDossierEnLectureSeule) {
    installation();
    const auto avant = instantane();
    const QStringList entrees = QDir(dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QFileDevice::Permissions droits = QFile::permissions(dossier());
    {
        // Read-only for the system; as root, which writes there all the same, every file operation
        // is refused as the system refuses it.
        ASSERT_TRUE(QFile::setPermissions(dossier(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto remet = qScopeGuard([&] {
            Fichiers::essai = {};
            QFile::setPermissions(dossier(), droits);
        });
        if (::geteuid() == 0) Fichiers::essai = {.arret = 0, .erreur = EACCES};
        repondOK();
        EXPECT_TRUE(demarre().demarrageEchoue());
    }
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Initialisation impossible : ") + QDir::toNativeSeparators(dossier()) + u'\r' +
                                             QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(instantane(), avant);
    EXPECT_EQ(QDir(dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entrees);
    EXPECT_EQ(lit("\\Init.fic"), QByteArray("0\r\n"));

    repondeur.boites.clear();
    Fenetres::detruireTout();
    Verrou::rend();
    EXPECT_FALSE(demarre().demarrageEchoue());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit("\\Init.fic"), QByteArray("1\r\n"));
    EXPECT_EQ(lit("\\Identite\\CourIdentites.fic"), QByteArray("0\r\n"));
}

// A journal that cannot be removed (here a folder of that name) would refuse every save: the start
// says so at once, with the working folder's path.
TEST_F(Initialisation_, JournalQuiNePeutPartirSignaleAuDemarrage) {
    premierDemarrage();
    ASSERT_TRUE(QDir().mkpath(dossier() + "/Tramivo.journal/x"));
    repondOK();
    demarre();
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Journal des enregistrements impossible à retirer : ") + QDir::toNativeSeparators(dossier()) +
                  QStringLiteral("/Tramivo.journal\rLe dossier de travail doit être accessible en écriture et Tramivo.journal "
                                 "doit y être un fichier : aucun enregistrement n'est possible d'ici là."));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
}

}  // namespace
