#include "app/Initialisation.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "store/Chemins.h"
#include "store/FicheProposition.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Journal.h"
#include "store/Module1.h"

namespace {
using FichierLigne::Valeur;

// A settings line as written, "1,10,1,1,14,,0,0,8": whole numbers, an empty item between two
// commas written as an empty value.
std::vector<Valeur> reglage(const QString& ligne) {
    std::vector<Valeur> r;
    for (const QString& item : ligne.split(u','))
        r.push_back(item.isEmpty() ? Valeur::V() : Valeur::N(item.toInt()));
    return r;
}

// "1,1,...,1" with n items.
QString uns(int n) {
    return QStringLiteral(",1").repeated(n).mid(1);
}

// One row of a default list.
struct Ligne {
    QString libelle;
    QString code;
    int numero;
    int entier = 0;
};

QList<FicheProposition> fiches(const QList<Ligne>& lignes) {
    QList<FicheProposition> r;
    for (const Ligne& l : lignes) r << Listes::fiche(l.libelle, l.code, l.numero, l.entier);
    return r;
}

// A label-only list: code blank, the same number in every row.
QList<FicheProposition> libelles(const QStringList& l, int numero) {
    QList<Ligne> lignes;
    for (const QString& libelle : l) lignes << Ligne{libelle, QString(), numero};
    return fiches(lignes);
}

// Breeds and crosses by their two-digit code: "99 Inconnu", the pure breeds but Hampshire, then
// every cross d1d2 (d1 1 to 8, d2 1 to 9, d2 ≠ d1). The pure row 55 keeps its installed spelling.
QList<FicheProposition> races() {
    const QStringList noms = {
        QString(),
        QStringLiteral("Large White"),
        QStringLiteral("Acadie"),
        QStringLiteral("Landrace Français"),
        QStringLiteral("Piétrain"),
        QStringLiteral("Landrace Belge"),
        QStringLiteral("Landrace Allemand"),
        QStringLiteral("Hampshire"),
        QStringLiteral("Duroc"),
        QStringLiteral("Inconnu"),
    };
    QList<Ligne> lignes;
    auto ajoute = [&](int d1, int d2) {
        const QString code = QString::number(d1 * 10 + d2);
        QString libelle;
        if (d1 == 5 && d2 == 5) libelle = QStringLiteral("Lanrace Belge");
        else if (d1 == d2) libelle = noms[d1];
        else libelle = noms[d1] + u'/' + noms[d2];
        lignes << Ligne{code + u' ' + libelle, code, d1 * 10 + d2};
    };
    ajoute(9, 9);
    for (int d : {1, 2, 3, 4, 5, 6, 8}) ajoute(d, d);
    for (int d1 = 1; d1 <= 8; ++d1)
        for (int d2 = 1; d2 <= 9; ++d2)
            if (d2 != d1) ajoute(d1, d2);
    return fiches(lignes);
}

// Species: the code is the capital letter that begins the label, the number the row's place.
QList<FicheProposition> especes() {
    const QStringList l = {
        QStringLiteral("B  Bovin"),          QStringLiteral("C  Caprin"),
        QStringLiteral("D  Dinde"),          QStringLiteral("E  Caille"),
        QStringLiteral("F  Faisan"),         QStringLiteral("G  Perdrix"),
        QStringLiteral("H  Pigeon"),         QStringLiteral("J  Pintade"),
        QStringLiteral("K  Canard"),         QStringLiteral("L  Oie"),
        QStringLiteral("M  Poule - Poulet"), QStringLiteral("O  Ovin"),
        QStringLiteral("P  Porcin"),         QStringLiteral("V  Volailles (regroupement)"),
        QStringLiteral("Z  Petits ruminants"),
    };
    QList<Ligne> lignes;
    for (int i = 0; i < l.size(); ++i) lignes << Ligne{l[i], l[i].left(1), i + 1};
    return fiches(lignes);
}

// One file of the installation content: a counter holding 0, a one-line value file, or a list.
struct Contenu {
    enum Genre { UnCompteur, UneLigne, UneListe };
    Genre genre;
    QString chemin;
    std::vector<Valeur> ligne;        // UneLigne
    QList<FicheProposition> liste;    // UneListe

    static Contenu compteur(const QString& c) { return {UnCompteur, c, {}, {}}; }
    static Contenu valeurs(const QString& c, const std::vector<Valeur>& v) { return {UneLigne, c, v, {}}; }
    static Contenu reglages(const QString& c, const QString& l) { return valeurs(c, reglage(l)); }
    static Contenu listeDe(const QString& c, const QList<FicheProposition>& f) { return {UneListe, c, {}, f}; }

    // The file's bytes as the installation writes them.
    QByteArray octets() const {
        switch (genre) {
            case UnCompteur: return FichierLigne::ligne({Valeur::N(0)});
            case UneLigne: return FichierLigne::ligne(ligne);
            case UneListe: return Listes::octets(liste);
        }
        return {};
    }
    // False when the file could not be written.
    bool ecrit() const { return Fichiers::remplace(chemin, octets()); }
};

// Keeps the first failure of a run of steps, with its folder and the system's reason; every step
// runs whatever the earlier ones gave. Each step is noted as soon as it ends, so the reason left in
// errno is its own; it is cleared for the next step.
struct PremierEchec {
    QString chemin;
    QString dossier;
    int erreur = 0;

    PremierEchec() { errno = 0; }
    // A step on a file, in its folder.
    void note(bool reussi, const QString& relatif) { note(reussi, relatif, Fichiers::dossierDe(relatif)); }
    // A step on a file or folder of `dans`.
    void note(bool reussi, const QString& relatif, const QString& dans) {
        if (!reussi && chemin.isEmpty()) {
            chemin = relatif;
            dossier = dans;
            erreur = errno;
        }
        errno = 0;
    }
    // The first failure of another run of steps, when this one has none yet.
    void reprend(const PremierEchec& autre) {
        if (!chemin.isEmpty() || autre.chemin.isEmpty()) return;
        chemin = autre.chemin;
        dossier = autre.dossier;
        erreur = autre.erreur;
    }
    Initialisation::Echec resultat() const {
        return {chemin, dossier, erreur != 0 ? QString::fromLocal8Bit(std::strerror(erreur)) : QString()};
    }
};

// The first file of a folder that emptying it left behind; the folder itself when none is found.
QString fichierRestant(const QString& dossier) {
    const QStringList restants = QDir(Chemins::chemin(dossier)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return restants.isEmpty() ? dossier : dossier + u'\\' + restants.first();
}

// The six display and column settings of "\Propos\Paramètres", in the order written.
std::vector<Contenu> parametres() {
    return {
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\Affichages.fic"), QStringLiteral("1,10,1,1,14,,0,0,8")),
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\IdentParamètres.fic"), uns(34) + QStringLiteral(",0")),
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\MvtsParamètres.fic"),
                          QStringLiteral("1,1,1,1,1,1,0,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1")),
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\SanitaireParamètres.fic"), uns(16)),
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\ReproParamètres.fic"), uns(18)),
        Contenu::reglages(QStringLiteral("\\Propos\\Paramètres\\ViandeParamètres.fic"), uns(18)),
    };
}

// A folder that is emptied of its files, then given its own.
struct Dossier {
    QString dossier;
    std::vector<Contenu> fichiers;

    void ecrit(PremierEchec& echec) const {
        echec.note(Fichiers::creeDossier(dossier), dossier, dossier);
        if (!Fichiers::videDossier(dossier)) echec.note(false, fichierRestant(dossier), dossier);
        for (const Contenu& c : fichiers) echec.note(c.ecrit(), c.chemin);
    }
};

// The four list folders, each emptied then given its files, in the order written.
std::vector<Dossier> dossiersListes() {
    using C = Contenu;
    std::vector<Dossier> r;
    r.push_back({QStringLiteral("\\Propos\\Admin"), {
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersCliAnim.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersSanit.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersFournAlim.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersFournDiv.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersAdmin.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropTiersDiv.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropExplParcelles.fic")),
        C::compteur(QStringLiteral("\\Propos\\Admin\\PropExplBat.fic")),
        C::listeDe(QStringLiteral("\\Propos\\Admin\\ExplInter.fic"), libelles({QStringLiteral("Exploitant")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Admin\\Cultures.fic"),
                  libelles({QStringLiteral("Prairies naturelles (pâture)"), QStringLiteral("Prairies naturelles (foin)"),
                            QStringLiteral("Prairies artificielles (pâture)"),
                            QStringLiteral("Prairies artificielles (foin)"), QStringLiteral("Maïs ensilage")},
                           1)),
    }});
    r.push_back({QStringLiteral("\\Propos\\Animaux"), {
        C::compteur(QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic")),
        C::compteur(QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic")),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Races.fic"), races()),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Types.fic"), fiches({
            {QStringLiteral("1 Porcelets 8 kg"), QStringLiteral("1"), 1},
            {QStringLiteral("2 Porcelets 25 kg"), QStringLiteral("2"), 2},
            {QStringLiteral("3 Porcs charcutiers"), QStringLiteral("3"), 3},
            {QStringLiteral("4 Reproducteurs"), QStringLiteral("4"), 4},
            {QStringLiteral("5 Réformes"), QStringLiteral("5"), 5},
            {QStringLiteral("6 Morts transport"), QStringLiteral("6"), 6},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), fiches({
            {QStringLiteral("Porcs à l'engrais"), QStringLiteral("1"), 1},
            {QStringLiteral("Porcelets <8 kg"), QStringLiteral("0.15"), 1},
            {QStringLiteral("Porcelets >8 <25 kg"), QStringLiteral("0.3"), 1},
            {QStringLiteral("Truies"), QStringLiteral("1.5"), 1},
            {QStringLiteral("Truies + Portée"), QStringLiteral("3.3"), 1},
            {QStringLiteral("Verrats"), QStringLiteral("1.5"), 1},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Entrées.fic"), fiches({
            {QStringLiteral("A  Entrée Achat"), QStringLiteral("A"), 1},
            {QStringLiteral("F  Entrée Centre rassemblement"), QStringLiteral("F"), 6},
            {QStringLiteral("G  Entrée Négoce"), QStringLiteral("G"), 7},
            {QStringLiteral("L  Entrée Location"), QStringLiteral("L"), 9},
            {QStringLiteral("N  Entrée Naissance"), QStringLiteral("N"), 12},
            {QStringLiteral("P  Entrée Prêt ou Pension"), QStringLiteral("P"), 13},
            {QStringLiteral("X  Autre Entrée"), QStringLiteral("X"), 18},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Sorties.fic"), fiches({
            {QStringLiteral("B  Sortie Boucherie"), QStringLiteral("B"), 2},
            {QStringLiteral("C  Sortie Auto-consommation"), QStringLiteral("C"), 3},
            {QStringLiteral("D  Sortie Don"), QStringLiteral("D"), 4},
            {QStringLiteral("E  Sortie Elevage ou Vente"), QStringLiteral("E"), 5},
            {QStringLiteral("H  Sortie Prêt ou Pension"), QStringLiteral("H"), 8},
            {QStringLiteral("L  Sortie Location"), QStringLiteral("L"), 10},
            {QStringLiteral("M  Sortie Mort"), QStringLiteral("M"), 11},
            {QStringLiteral("S  Sortie Centre rassemblement"), QStringLiteral("S"), 15},
            {QStringLiteral("T  Sortie Négoce"), QStringLiteral("T"), 16},
            {QStringLiteral("U  Sortie Multipropriété"), QStringLiteral("U"), 17},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Espèces.fic"), especes()),
        // One blank row: the ear-tag stock reads as an empty list.
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Boucles.fic"), fiches({{QString(), QString(), 1}})),
        C::reglages(QStringLiteral("\\Propos\\Animaux\\PropViande.fic"), QStringLiteral("114,150,12,30")),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\PerfViande.fic"),
                  libelles({QStringLiteral("Naissance"), QStringLiteral("Allaitement"),
                            QStringLiteral("Qualités maternelles"), QStringLiteral("Muscle"),
                            QStringLiteral("Squelette"), QStringLiteral("Type race")},
                           0)),
        // Age in days, typical weight in kg, typical daily gain in grams.
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\CroissViande.fic"), fiches({
            {QStringLiteral("001"), QStringLiteral("1.5"), 1, 400},
            {QStringLiteral("005"), QStringLiteral("3.5"), 1, 400},
            {QStringLiteral("020"), QStringLiteral("5.2"), 1, 330},
            {QStringLiteral("035"), QStringLiteral("10.3"), 1, 340},
            {QStringLiteral("050"), QStringLiteral("15.8"), 1, 360},
            {QStringLiteral("065"), QStringLiteral("22.8"), 1, 340},
            {QStringLiteral("080"), QStringLiteral("31.3"), 1, 460},
            {QStringLiteral("095"), QStringLiteral("41.2"), 1, 340},
            {QStringLiteral("110"), QStringLiteral("52.2"), 1, 660},
            {QStringLiteral("125"), QStringLiteral("63.9"), 1, 780},
            {QStringLiteral("140"), QStringLiteral("76.2"), 1, 840},
            {QStringLiteral("155"), QStringLiteral("88.5"), 1, 820},
            {QStringLiteral("170"), QStringLiteral("100"), 1, 760},
            {QStringLiteral("185"), QStringLiteral("112"), 1, 800},
            {QStringLiteral("200"), QStringLiteral("124"), 1, 800},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\Plan.fic"), fiches({
            {QStringLiteral("60 Engraissement"), QStringLiteral("60"), 1},
            {QStringLiteral("120 Finition"), QStringLiteral("120"), 1},
            {QStringLiteral("180 Sortie"), QStringLiteral("180"), 1},
        })),
        C::reglages(QStringLiteral("\\Propos\\Animaux\\PropLait.fic"), QStringLiteral("280,330,15,200,400,800,305,20")),
        C::listeDe(QStringLiteral("\\Propos\\Animaux\\PerfLait.fic"),
                  libelles({QStringLiteral("Mamelle"), QStringLiteral("Traite"), QStringLiteral("Vélage")}, 0)),
    }});
    r.push_back({QStringLiteral("\\Propos\\Sanitaire"), {
        C::compteur(QStringLiteral("\\Propos\\Sanitaire\\PropSanitMedic.fic")),
        C::reglages(QStringLiteral("\\Propos\\Sanitaire\\Plans.fic"), QStringLiteral("1,1,1")),
        // Three labels are longer than the 40-character member and are stored cut.
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\Affections.fic"), libelles({
            QStringLiteral("Actinobacillose"), QStringLiteral("Anémie"), QStringLiteral("Ascaridiose-Strongylose"),
            QStringLiteral("Alcalose"), QStringLiteral("Arthrite"), QStringLiteral("Avortement"),
            QStringLiteral("Blessure"), QStringLiteral("Boîterie"), QStringLiteral("Brucellose"),
            QStringLiteral("Coccidiose"), QStringLiteral("Colibacillose"), QStringLiteral("Diarrhée"),
            QStringLiteral("Fièvre aphteuse"), QStringLiteral("Fièvre charbonneuse"),
            QStringLiteral("Gale-Poux-Tiques"), QStringLiteral("Gastro-entérite"), QStringLiteral("Grippe"),
            QStringLiteral("Indigestion"), QStringLiteral("Maladie d'Aujeszky"),
            QStringLiteral("M.A.P. (Maladie d'Amaigrissement du Porcelet)"), QStringLiteral("Maladie de Glässer"),
            QStringLiteral("Mise bas avec intervention"), QStringLiteral("Occlusion intestinale"),
            QStringLiteral("Pasteurellose"), QStringLiteral("Peste porcine"), QStringLiteral("Plaie"),
            QStringLiteral("Pneumonie"), QStringLiteral("Rachitisme"), QStringLiteral("Rhinite atrophique"),
            QStringLiteral("Rouget"), QStringLiteral("Salmonellose"),
            QStringLiteral("Syndrome M.M.A. (Mammite, Métrite, Agalaxie)"),
            QStringLiteral("SDRP (Syndrome Dysgénésique et Respiratoire Porcin)"), QStringLiteral("Tuberculose"),
        }, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\Prophylaxie.fic"),
                  libelles({QStringLiteral("Prise de sang"), QStringLiteral("Vaccination")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\ModeAdministration.fic"),
                  libelles({QStringLiteral("IMU  Intra-musculaire"), QStringLiteral("IPE  Intra-péritonéale"),
                            QStringLiteral("IVE  Intra-veineuse"), QStringLiteral("SSC  Sous-cutanée"),
                            QStringLiteral("VOR  Voie orale")},
                           1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\Unités.fic"),
                  libelles({QStringLiteral("cc"), QStringLiteral("ml"), QStringLiteral("sachet"),
                            QStringLiteral("ampoule"), QStringLiteral("comprimé"), QStringLiteral("flacon"),
                            QStringLiteral("goutte")},
                           1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\UnitésPar.fic"),
                  libelles({QStringLiteral("kg"), QStringLiteral("100 kg"), QStringLiteral("Bovin adulte"),
                            QStringLiteral("Veau")},
                           1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\Conditionnement.fic"),
                  libelles({QStringLiteral("Sachets"), QStringLiteral("Ampoules"), QStringLiteral("Comprimés"),
                            QStringLiteral("Flacon"), QStringLiteral("Tube")},
                           1)),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\PlanGestation.fic"), fiches({
            {QStringLiteral("12 Vermifuge - Vitamines A, D et E"), QStringLiteral("12"), 12},
        })),
        C::listeDe(QStringLiteral("\\Propos\\Sanitaire\\PlanSanitaire.fic"), fiches({
            {QStringLiteral("01 Cordon ombilical"), QStringLiteral("01"), 1},
            {QStringLiteral("03 Fer Dextran"), QStringLiteral("03"), 3},
            {QStringLiteral("15 Castration"), QStringLiteral("15"), 15},
            {QStringLiteral("17 Vaccin"), QStringLiteral("17"), 17},
            {QStringLiteral("30 Rappel"), QStringLiteral("30"), 30},
        })),
    }});
    r.push_back({QStringLiteral("\\Propos\\Agendas"), {
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Ident.fic"),
                  libelles({QStringLiteral("Entrée"), QStringLiteral("Sortie"), QStringLiteral("Divers")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Mvts.fic"),
                  libelles({QStringLiteral("Bâtiment"), QStringLiteral("Divers")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Sanitaire.fic"),
                  libelles({QStringLiteral("Prophylaxie"), QStringLiteral("Intervention"), QStringLiteral("Divers"),
                            QStringLiteral("Désinfection bâtiment")},
                           1)),
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Divers.fic"),
                  libelles({QStringLiteral("Rendez-vous"), QStringLiteral("Livraison"), QStringLiteral("Divers")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Viande.fic"),
                  libelles({QStringLiteral("Pesée"), QStringLiteral("Divers")}, 1)),
        C::listeDe(QStringLiteral("\\Propos\\Agendas\\Lait.fic"),
                  libelles({QStringLiteral("Contrôle"), QStringLiteral("Divers")}, 1)),
    }});
    return r;
}

// The record folders, in the order written: counters holding 0, and in "\Identite" the hand-over
// file of the last animal saved (five empty texts) and a settings file that nothing reads.
std::vector<Dossier> dossiersEnregistrements() {
    using C = Contenu;
    return {
        {QStringLiteral("\\Sanitaire"), {
            C::compteur(QStringLiteral("\\Sanitaire\\CourMedic.fic")),
            C::compteur(QStringLiteral("\\Sanitaire\\CourProvOrdo.fic")),
            C::compteur(QStringLiteral("\\Sanitaire\\CourOrdo.fic")),
            C::compteur(QStringLiteral("\\Sanitaire\\CourRepro.fic")),
        }},
        {QStringLiteral("\\Identite"), {
            C::compteur(QStringLiteral("\\Identite\\CourIdentites.fic")),
            C::valeurs(QStringLiteral("\\Identite\\CourAnimal.fic"), std::vector<Valeur>(5, Valeur::T(QString()))),
            C::compteur(QStringLiteral("\\Identite\\IdentParamètres.fic")),
            C::compteur(QStringLiteral("\\Identite\\CourPortees.fic")),
            C::compteur(QStringLiteral("\\Identite\\CourLots.fic")),
            C::compteur(QStringLiteral("\\Identite\\CourMvtLots.fic")),
            C::compteur(QStringLiteral("\\Identite\\CourAnimLots.fic")),
            C::compteur(QStringLiteral("\\Identite\\CourRotCultures.fic")),
        }},
        {QStringLiteral("\\Production"), {
            C::compteur(QStringLiteral("\\Production\\CourViande.fic")),
            C::compteur(QStringLiteral("\\Production\\CourLait.fic")),
            C::compteur(QStringLiteral("\\Production\\CourLacta.fic")),
            C::compteur(QStringLiteral("\\Production\\CourPerf.fic")),
        }},
        {QStringLiteral("\\Agendas"), {
            C::compteur(QStringLiteral("\\Agendas\\CourAgenda.fic")),
        }},
    };
}

// The farm sheet: 19 empty values.
Contenu ficheExploitation() {
    return Contenu::valeurs(QStringLiteral("\\ExplAdmin.fic"), std::vector<Valeur>(19, Valeur::V()));
}

// The two halves, without their marker.
void ecritEnregistrements(PremierEchec& echec) {
    const Contenu fiche = ficheExploitation();
    echec.note(fiche.ecrit(), fiche.chemin);
    for (const Dossier& d : dossiersEnregistrements()) d.ecrit(echec);
}

void ecritPropositions(PremierEchec& echec) {
    // The herd filter: the whole herd, the animals that have left hidden.
    Module1.OptionTroupeau = 0;
    Module1.OptionSortis = 0;
    // "\Propos\Paramètres" is not emptied: only its six files are replaced.
    const QString propos = QStringLiteral("\\Propos");
    const QString dossierParametres = QStringLiteral("\\Propos\\Paramètres");
    echec.note(Fichiers::creeDossier(propos), propos, propos);
    echec.note(Fichiers::creeDossier(dossierParametres), dossierParametres, dossierParametres);
    for (const Contenu& c : parametres()) echec.note(c.ecrit(), c.chemin);
    for (const Dossier& d : dossiersListes()) d.ecrit(echec);
}

// The halves by the caption of their menu item, in the order they run.
const QString MoitieEnregistrements = QStringLiteral("Initialisation des Fichiers d'enregistrements");
const QString MoitiePropositions = QStringLiteral("Initialisation des Propositions");

// The halves the marker names, in their order; those it does not know are left out.
QStringList moitiesMarquees() {
    const QStringList valeurs = FichierLigne::litCeQuiExiste(Initialisation::Marque, 2);
    QStringList r;
    for (const QString& m : {MoitieEnregistrements, MoitiePropositions})
        if (valeurs.contains(m)) r << m;
    return r;
}

// Rewrites the marker with these halves (removing it when none is left); false when it failed.
bool ecritMarque(const QStringList& moities) {
    if (moities.isEmpty()) {
        if (!Fichiers::existe(Initialisation::Marque)) return true;
        if (!Fichiers::supprime(Initialisation::Marque)) return false;
        Fichiers::confirmeDossier(Initialisation::Marque);
        return true;
    }
    std::vector<Valeur> valeurs;
    for (const QString& m : moities) valeurs.push_back(Valeur::T(m));
    return FichierLigne::ecrit(Initialisation::Marque, valeurs);
}

// Rewrites the marker: the halves it names now or `posees`, less `faites`, in the order they run.
// Posed before a half writes anything, a half is taken off only once it went well.
void marque(PremierEchec& echec, const QStringList& posees, const QStringList& faites = {}) {
    const QStringList marquees = moitiesMarquees();
    QStringList moities;
    for (const QString& m : {MoitieEnregistrements, MoitiePropositions})
        if ((marquees.contains(m) || posees.contains(m)) && !faites.contains(m)) moities << m;
    echec.note(ecritMarque(moities), Initialisation::Marque);
}

// Runs one half under its marker.
QString moitie(const QString& libelle, void (*ecrit)(PremierEchec&)) {
    // A save committed but still waiting is completed first: made after the reset, at the next
    // start, it would write old records and counters over the emptied files.
    if (const QString attente = Journal::termine(); !attente.isEmpty()) return attente;
    PremierEchec echec;
    marque(echec, {libelle});
    ecrit(echec);
    if (echec.chemin.isEmpty()) marque(echec, {}, {libelle});
    return echec.chemin;
}
}  // namespace

Initialisation::Echec Initialisation::PremierDemarrage() {
    if (const QString attente = Journal::termine(); !attente.isEmpty()) return {attente, Fichiers::dossierDe(attente), QString()};
    PremierEchec echec;
    // The marker before the flag: from the flag on, a first run stopped part way is known as such.
    marque(echec, {MoitieEnregistrements, MoitiePropositions});
    // Not even the marker could be written: the folder takes nothing (read-only, full), and is left
    // as it was, the flag included, for the next start to try again.
    if (!echec.chemin.isEmpty()) return echec.resultat();
    echec.note(FichierLigne::ecrit(Drapeau, {Valeur::N(1)}), Drapeau);
    PremierEchec enregistrements, propositions;
    ecritEnregistrements(enregistrements);
    ecritPropositions(propositions);
    // Each half that went well leaves the marker; one that failed stays named for the next start.
    QStringList faites;
    if (enregistrements.chemin.isEmpty()) faites << MoitieEnregistrements;
    if (propositions.chemin.isEmpty()) faites << MoitiePropositions;
    echec.reprend(enregistrements);
    echec.reprend(propositions);
    marque(echec, {}, faites);
    return echec.resultat();
}

// Every step runs whatever the earlier ones gave: a step that fails is skipped and the next one
// runs; the first failure is returned.
QString Initialisation::InitialiseEnregistrements() {
    return moitie(MoitieEnregistrements, ecritEnregistrements);
}

QString Initialisation::InitialisePropositions() {
    return moitie(MoitiePropositions, ecritPropositions);
}

bool Initialisation::dossiersContiennentDonnees() {
    static const char16_t* const dossiers[] = {
        u"\\Sanitaire",     u"\\Identite",        u"\\Production",        u"\\Agendas",
        u"\\Propos\\Admin", u"\\Propos\\Animaux", u"\\Propos\\Sanitaire", u"\\Propos\\Agendas",
    };
    for (const char16_t* d : dossiers) {
        const QDir dir(Chemins::chemin(QString::fromUtf16(d)));
        if (dir.exists() && !dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty()) return true;
    }
    return false;
}

bool Initialisation::premierDemarrageARefaire() {
    if (moitiesMarquees() != QStringList{MoitieEnregistrements, MoitiePropositions}) return false;
    // Every file the installation writes, with its bytes.
    std::map<QString, QByteArray> installation;
    const Contenu fiche = ficheExploitation();
    installation[fiche.chemin] = fiche.octets();
    for (const Contenu& c : parametres()) installation[c.chemin] = c.octets();
    std::vector<Dossier> dossiers = dossiersEnregistrements();
    for (Dossier& d : dossiersListes()) dossiers.push_back(std::move(d));
    for (const Dossier& d : dossiers) {
        for (const Contenu& c : d.fichiers) installation[c.chemin] = c.octets();
        // The folders the halves empty hold nothing else.
        for (const QString& nom : QDir(Chemins::chemin(d.dossier)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!installation.count(d.dossier + u'\\' + nom)) return false;
    }
    for (const auto& [chemin, octets] : installation)
        if (Fichiers::existe(chemin) && Fichiers::litTout(chemin) != octets) return false;
    return true;
}

QStringList Initialisation::reinitialisationInterrompue() {
    if (!Fichiers::existe(Marque)) return {};
    const QStringList moities = moitiesMarquees();
    // A marker cut short or unknown still tells that a reset was stopped.
    return moities.isEmpty() ? QStringList{QStringLiteral("Initialisation")} : moities;
}

QString Initialisation::avisInterruption() {
    const QStringList moities = reinitialisationInterrompue();
    if (moities.isEmpty()) return {};
    const bool une = moities.size() == 1;
    return QStringLiteral("Réinitialisation incomplète : ") + moities.join(QStringLiteral(" et ")) +
           (une ? QStringLiteral(" interrompue") : QStringLiteral(" interrompues")) + u'\r' +
           (une ? QStringLiteral("Relancez-la") : QStringLiteral("Relancez-les")) + QStringLiteral(" : menu Outils, Initialisation.");
}
