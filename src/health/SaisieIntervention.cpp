/*
 * Provides the shared entry window for a health act; ConfigSaisieIntervention sets which controls,
 * columns and behaviours each variant gets. construire lays the window out, Form_Load resets it,
 * and a consultation then loads one stored act into acte_, animal_ and charges_ for
 * enregistreConsultation to correct. Grid1 lists prescription lines, each identified by the line
 * number in column 0 that every grid method reads. Command1_Click validates, then either records a
 * new act with its pending lines or corrects the loaded act. Form_Unload clears the pending lines
 * and resets their counter only when no other entry window is still open.
 */
#include "health/SaisieIntervention.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "health/SaisiePrescription.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FicheOrdonnance.h"
#include "store/FicheTiers.h"
#include "store/FichierLigne.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/AjoutRapide.h"
#include "ui/BoutonGraphique.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/FenetreRegistre.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"
#include "ui/ModeleGrille.h"
#include "ui/Navigation.h"

namespace {
using Controles::indexe;
using Controles::police;

// One column of the prescription grid: its header and its width.
struct ColonneLigne {
    const char16_t* titre;
    int largeur;
};
// The order here must match the cells in ecritLigne and the indices 7 to 9 used in videGrille.
// Width 0 applies to the line number column, and to the milk columns unless colonnesLait gives
// them 600.
const ColonneLigne Colonnes[SaisieIntervention::ColonnesLignes] = {
    {u"", 0},           {u"Nom du produit", 2000}, {u"Matière active", 2000}, {u"Début", 1000},
    {u"Fin", 1000},     {u"Rappel", 1000},         {u"Posologie", 4000},      {u"Lait", 0},
    {u"Traites", 0},    {u"Viande", 600},          {u"Observation", 2000}};

// The kinds of act: the caption of the object's label and the list of objects.
const QString Prophylaxie = QStringLiteral(" Prophylaxies, Vaccinations");
// Both captions start with a blank, which ChoisitType drops with mid(1) when legendesSansBlanc is
// set.
const QString Affection = QStringLiteral(" Affection -Intervention");

// Names the missing field in a critical message; callers return false right after it.
void refuse(const QString& champ) {
    Messages::boite(QStringLiteral("Veuillez compléter la fiche (%1)").arg(champ), Messages::BoutonOK | Messages::IconeCritique);
}
}  // namespace

// Options stay hidden, so typeIntervention always returns the fixed type 2. Fields not named here
// keep their default member values.
ConfigSaisieIntervention ConfigSaisieIntervention::pourReproduction(const QString& legende, const QString& prescription) {
    return {
        .legende = legende,
        .prescription = prescription,
        .options = false,
        .type = 2,
        .colonnesLait = true,
        .ajoutsRapides = false,
        .ligneParDoubleClic = true,
        .rappelsSoins = false,
    };
}

SaisieIntervention::SaisieIntervention(const QString& nom, const ConfigSaisieIntervention& config) : Fenetre(nom), config_(config) {}

// Each accessor looks its control up again by the object name that construire gave it; indexe
// builds the names of indexed controls such as Combo1 0 and 1.
ChampDateMasque* SaisieIntervention::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QRadioButton* SaisieIntervention::Option(int i) { return controle<QRadioButton>(QStringLiteral("Option%1").arg(i)); }
QLabel* SaisieIntervention::Label1() { return controle<QLabel>(QStringLiteral("Label1")); }
QComboBox* SaisieIntervention::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* SaisieIntervention::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
QTextEdit* SaisieIntervention::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QLineEdit* SaisieIntervention::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QLineEdit* SaisieIntervention::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QPushButton* SaisieIntervention::Command0() { return controle<QPushButton>(QStringLiteral("Command0")); }
QPushButton* SaisieIntervention::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
Grille* SaisieIntervention::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
CadreCalendrier* SaisieIntervention::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void SaisieIntervention::construire() {
    setCaption(config_.legende);
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, QColor(179, 200, 227));
    const Controles::Apparence legende{police(8.25, true), QColor(0, 0, 128), Qt::white};
    auto etiquette = [&](const QString& nom, const QString& texte, const Controles::Rect& r) {
        QLabel* l = Controles::etiquette(s, nom, texte, r, legende);
        l->setAutoFillBackground(true);
        return l;
    };

    // The calendar is created first so that champDate can tie its button to it; it is raised at
    // the end so that controls added later do not cover it.
    auto* calendrier = new CadreCalendrier(s);
    calendrier->place(2880, 120);
    etiquette(QStringLiteral("Label0"), QStringLiteral(" Date "), {120, 120, 975, 255});
    const Controles::ChampDate date = Controles::champDate(s, 0, {1080, 120, 1095, 285}, {2160, 120, 495, 375}, calendrier);
    QRadioButton* options[3] = {
        Controles::option<QRadioButton>(s, QStringLiteral("Option1"), QStringLiteral("Prophylaxies, Vaccinations"), {2880, 120, 2655, 375}, legende),
        Controles::option<QRadioButton>(s, QStringLiteral("Option2"), QStringLiteral("Affection - Intervention"), {5760, 120, 2415, 375}, legende),
        Controles::option<QRadioButton>(s, QStringLiteral("Option3"), QStringLiteral("Reproduction"), {8400, 120, 1695, 375}, legende)};
    // The three options are shown only with config_.options. Option3 gets no click handler, so
    // choosing it keeps whatever object list is shown.
    for (QRadioButton* o : options) {
        o->setAutoFillBackground(true);
        o->setVisible(config_.options);
    }
    connect(options[0], &QRadioButton::clicked, this, [this] { ChoisitType(0); });
    connect(options[1], &QRadioButton::clicked, this, [this] { ChoisitType(1); });
    etiquette(QStringLiteral("Label2"), QStringLiteral(" Intervenant"), {10440, 120, 1095, 255});
    QComboBox* intervenant =
        Controles::liste(s, indexe(QStringLiteral("Combo1"), 0), {11520, 120, 3015, 315}, true, Controles::largeur(&FicheMedic::Intervenant));
    QPushButton* plus0 = Controles::plus(s, indexe(QStringLiteral("CommandPlus"), 0), {14760, 120, 255, 285});
    connect(plus0, &QPushButton::clicked, this, [this] { CommandPlus_Click(0); });
    etiquette(QStringLiteral("Label1"), QStringLiteral(" Affection - Intervention"), {120, 600, 2535, 255});
    QComboBox* objet =
        Controles::liste(s, indexe(QStringLiteral("Combo1"), 1), {2640, 600, 3015, 315}, true, Controles::largeur(&FicheMedic::Objet));
    QPushButton* plus1 = Controles::plus(s, indexe(QStringLiteral("CommandPlus"), 1), {5760, 600, 255, 285});
    connect(plus1, &QPushButton::clicked, this, [this] { CommandPlus_Click(1); });
    etiquette(QStringLiteral("Label7"), QStringLiteral("Analyses"), {7680, 600, 855, 255});
    QTextEdit* analyses =
        Controles::boiteTexte(s, indexe(QStringLiteral("RichTextBox"), 0), {8520, 600, 6495, 495}, Controles::largeur(&FicheMedic::Analyses));

    auto* prescriptions = Controles::place(
        new BoutonGraphique(QString(14, u' ') + QStringLiteral("Prescriptions") + QString(16, u' ') + QStringLiteral("Médicaments"), s),
        QStringLiteral("Command0"), {120, 1080, 2535, 735});
    // A consultation opens the selected stored line instead of starting a new prescription.
    if (config_.consultation) connect(prescriptions, &QPushButton::clicked, this, &SaisieIntervention::OuvreLigneCourante);
    else connect(prescriptions, &QPushButton::clicked, this, &SaisieIntervention::OuvrePrescription);
    etiquette(QStringLiteral("Label6"), QStringLiteral(" Ordonnance n°"), {3120, 1080, 1455, 255});
    QLineEdit* ordonnance =
        Controles::nombre(s, indexe(QStringLiteral("Text"), 0), {4560, 1080, 1935, 285}, Controles::largeur(&FicheMedic::NumOrdonnance));
    etiquette(QStringLiteral("Label3"), QStringLiteral(" Coût"), {3120, 1560, 1455, 255});
    QLineEdit* cout = Controles::nombre(s, indexe(QStringLiteral("TextNb"), 1), {4560, 1560, 855, 285}, Controles::largeur(&FicheMedic::Cout));
    etiquette(QStringLiteral("Label4"), QStringLiteral(" Observation"), {6120, 1560, 1335, 255});
    QTextEdit* observation = Controles::boiteTexte(s, indexe(QStringLiteral("RichTextBox"), 1), {7440, 1320, 6495, 495},
                                                   Controles::largeur(&FicheMedic::Observation));
    QPushButton* enregistrer = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {14040, 1200, 1095, 615});
    connect(enregistrer, &QPushButton::clicked, this, &SaisieIntervention::Command1_Click);

    // The grid's top comes from config_.hautGrille, so variants can place it at different heights.
    auto* grille = Controles::place(new Grille(s), QStringLiteral("Grid1"), {0, config_.hautGrille, 15255, 1935});
    grille->setCols(ColonnesLignes);
    grille->setFixedRows(1);
    grille->setFixedCols(0);
    connect(grille, &Grille::KeyDown, this, &SaisieIntervention::SupprimeLignePrescription);
    if (config_.ligneParDoubleClic) connect(grille, &Grille::DblClick, this, &SaisieIntervention::ConsulteLignePrescription);
    if (config_.ligneParClic) connect(grille, &Grille::Click, this, &SaisieIntervention::ConsulteLignePrescription);
    prescriptions->setVisible(config_.boutonLignes);
    // Once a second, the title clock of the "Sanitaire" register is refreshed, but only while that
    // window is loaded; the timer belongs to the surface and goes with it.
    if (config_.horloge) {
        auto* timer = new QTimer(s);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [] {
            Fenetre* f = Fenetres::trouve(QStringLiteral("Sanitaire"));
            if (auto* r = dynamic_cast<FenetreRegistre*>(f); r && r->estChargee()) r->HorlogeTitre();
        });
        timer->start();
    }
    calendrier->raise();

    using namespace ConventionsSaisie;
    // Pressing Enter in the cost field moves to the next field, and only decimal input is allowed
    // there.
    installe(ordonnance, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EffacementVideChamp});
    installe(cout, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});
    // The fields first, in the order Enter follows (the date, the prescription number and the cost
    // pass on), then the buttons and the grid.
    Controles::ordreTab({date.champ, intervenant, objet, ordonnance, cout, analyses, observation, date.bouton, options[0], options[1],
                         options[2], grille, plus0, plus1, enregistrer, prescriptions});
    tailleClient(15240, config_.hauteurClient);
    setFixedSize(size());
    // Without a configured left position, the window stays where it was placed.
    if (config_.gauche >= 0) move(Twips::px(config_.gauche), Twips::px(config_.haut));
}

void SaisieIntervention::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    MaskEdBoxDate(0)->setText(Module1.DateJour.texte());
    FrameCalendrier()->afficheDateDuJour();
    remplitIntervenants();
    // Option2 is checked even when the options are hidden; typeIntervention then ignores it and
    // returns config_.type, so remplitObjets fills the list of the right kind.
    Option(2)->setChecked(true);
    remplitObjets();
    videGrille();
    // On a reload, rows 1 to derniere of the animal band grid are refreshed from each animal's
    // current record. Rows whose animal is not alive are left as they are.
    if (int derniere = 0; rechargement())
        if (Grille* g = bandeAnimaux(derniere))
            for (int l = 1; l <= derniere && l < g->Rows(); ++l)
                if (const auto id = Animaux::vivant(Conversions::Sature<int>(Conversions::Val(g->TextMatrix(l, 0))))) {
                    g->setTextMatrix(l, 2, id->NumIdentification.trimmed());
                    // The band is rewritten only when its value differs. For example, "007" stays
                    // as typed for band 7, since Val gives 7.
                    if (Conversions::Val(g->TextMatrix(l, 3)) != id->Bande) g->setTextMatrix(l, 3, QString::number(id->Bande));
                    g->setTextMatrix(l, 4, id->Nom.trimmed());
                    g->setTextMatrix(l, 5, id->Lot.trimmed());
                }
    // A consultation shows the act its opener chose; loaded again after a refused save, its own.
    if (config_.consultation && !chargeActe(rechargement() ? acte_ : int(Module1.NumFicheMedic))) {
        Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        fermeAuRetour();
    }
}

// Sets acte_ even on failure, which Form_Load relies on for the next reload. It returns false when
// n is outside 1 to the readable count, when the read fails, or when the identification is marked
// deleted.
bool SaisieIntervention::chargeActe(int n) {
    acte_ = n;
    charges_.oublie();
    FicheMedic m{};
    if (acte_ < 1 || acte_ > FichierCompteOps::lisibles<FicheMedic>(Medic::Actes) || !charges_.lit(Medic::Actes.fichier, acte_, m) ||
        m.NumIdentification.supprime())
        return false;
    animal_ = {m.NumFicheAnimal, m.NumIdentification.texte(), m.Bande, m.Nom.texte(), m.Lot.texte()};
    retientAnimaux(charges_);
    // The act's animal after the designed caption, with or without the farm identity.
    const QString legende = config_.identiteAvantActe ? config_.legende + Module1.SuffixeTitre : config_.legende;
    setCaption(legende + QStringLiteral("  Animal : ") + m.NumIdentification.trimmed() + QStringLiteral("  ") + QString::number(m.Bande) +
               QStringLiteral("  ") + m.Nom.trimmed() + QStringLiteral("  Lot : ") + m.Lot.trimmed());
    MaskEdBoxDate(0)->setText(m.DateIntervention.texte());
    // prophylaxieMontree must be read before the new option is checked, since typeIntervention
    // follows the checked option. For example, with prophylaxis on screen and a stored type 2,
    // Option3 is checked and ChoisitType(1) brings back the affections.
    if (config_.options) {
        const int type = m.TypeIntervention;
        const bool prophylaxieMontree = typeIntervention() == 0;
        Option(type <= 0 ? 1 : type == 1 ? 2 : 3)->setChecked(true);
        if (type == 0) ChoisitType(0);
        // Shown again after a prophylaxis was on screen: the affections come back.
        else if (prophylaxieMontree) ChoisitType(1);
    }
    ListesChoix::fixeTexte(Combo1(0), m.Intervenant.trimmed());
    ListesChoix::fixeTexte(Combo1(1), m.Objet.trimmed());
    Text(0)->setText(m.NumOrdonnance.trimmed());
    TextNb(1)->setText(m.Cout.trimmed());
    Controles::fixeTexteEnregistre(RichTextBox(0), m.Analyses.texte());
    Controles::fixeTexteEnregistre(RichTextBox(1), m.Observation.texte());
    // Lines are listed by the prescription number written just above, so this call has to come
    // after it.
    ListeLignesActe();
    return true;
}

// Lists the stored lines of the prescription number now in Text(0), filling the blank row first
// through ligneNouvelle, then selects row 1.
void SaisieIntervention::ListeLignesActe() {
    videGrille();
    for (const EnregistrementSanitaire::LigneStockee& l : EnregistrementSanitaire::lignesActe(Text(0)->text()))
        ecritLigne(ligneNouvelle(), l.numero, l.ligne, Ordonnances::TextePosologie(l.ligne));
    Grid1()->setRow(1);
}

void SaisieIntervention::OuvreLigneCourante() {
    Grille* g = Grid1();
    // Does nothing when no row is selected, or on the blank row whose number is empty.
    if (g->Row() < 1 || Conversions::Val(g->TextMatrix(g->Row(), 0)) <= 0) return;
    ConsulteLignePrescription();
}

void SaisieIntervention::Form_Activate() {
    if (!config_.ajoutsRapides) return;
    // After a quick add, reloads the list that matches it. Affections and prophylaxes both go
    // through remplitObjets, which reads the kind currently chosen.
    AjoutRapide::rechargeApresAjout({
        {QStringLiteral("PropTiersSanit"), [this] { return Combo1(0); }, [this] { remplitIntervenants(); }},
        {QStringLiteral("PropSanitAffections"), [this] { return Combo1(1); }, [this] { remplitObjets(); }},
        {QStringLiteral("PropSanitProphylaxie"), [this] { return Combo1(1); }, [this] { remplitObjets(); }},
    });
}

void SaisieIntervention::Form_Unload(bool&) {
    // Whatever was saved is saved by now: a failure here only leaves the pending lines of this entry
    // in their files, and is said as such.
    const QString nonVidees = QStringLiteral("Lignes en attente non effacées : ");
    if (const QString echec = Medic::videProvisoire(); !echec.isEmpty()) SignaleEchec(echec, nonVidees);
    // Its prescription window goes with it; the pending lines of no other open entry are lost.
    FermetureFenetresLiees(QStringList{config_.prescription} + config_.fermeesAvec);
    // A consultation never resets the pending counter, since it owns no pending lines.
    if (config_.consultation) return;
    // Any other loaded entry window that is not a consultation may still hold pending lines, so
    // the counter stays as it is.
    for (Fenetre* f : Fenetres::toutes()) {
        auto* s = dynamic_cast<SaisieIntervention*>(f);
        if (s && s != this && s->estChargee() && !s->config_.consultation) return;
    }
    // With no entry left open, the pending counter goes back to 0.
    if (!Compteur::ecrit(Ordonnances::Provisoires.compteur, 0)) SignaleEchec(Ordonnances::Provisoires.compteur, nonVidees);
}

void SaisieIntervention::remplitIntervenants() {
    ListesChoix::remplitTiers(Combo1(0), Tiers::Sanitaires);
}

void SaisieIntervention::remplitObjets() {
    const bool prophylaxie = typeIntervention() == 0;
    ListesChoix::remplitElements(Combo1(1), Listes::lit(prophylaxie ? FichiersListes::Prophylaxie : FichiersListes::Affections), true);
}

// Falls back to 1 (affection) when neither Option1 nor Option3 is checked, including when no
// option is checked at all.
int SaisieIntervention::typeIntervention() {
    if (!config_.options) return config_.type;
    if (Option(1)->isChecked()) return 0;
    if (Option(3)->isChecked()) return 2;
    return 1;
}

// The edit text is emptied on both sides of the refill, so no object of the other kind stays
// typed.
void SaisieIntervention::ChoisitType(int type) {
    const QString legende = type == 0 ? Prophylaxie : Affection;
    Label1()->setText(config_.legendesSansBlanc ? legende.mid(1) : legende);
    Combo1(1)->clearEditText();
    remplitObjets();
    Combo1(1)->setEditText(QString());
}

// Index 0 is the intervenants. Otherwise the quick add follows the kind: type 2 opens nothing.
void SaisieIntervention::CommandPlus_Click(int i) {
    if (!config_.ajoutsRapides) return;
    if (i == 0) {
        AjoutRapide::ouvre(QStringLiteral("PropTiersSanit"));
        return;
    }
    const int type = typeIntervention();
    if (type == 1) AjoutRapide::ouvre(QStringLiteral("PropSanitAffections"));
    else if (type == 0) AjoutRapide::ouvre(QStringLiteral("PropSanitProphylaxie"));
}

void SaisieIntervention::OuvrePrescription() {
    if (Fenetre* f = OuvreFenetre(config_.prescription)) f->move(Twips::px(2000), Twips::px(500));
}

// Leaves the header and one blank row (Rows 2), which ligneNouvelle treats as free. The milk
// columns 7 and 8 get a width, and 7 to 9 are centred, only with colonnesLait.
void SaisieIntervention::videGrille() {
    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    g->setRows(2);
    for (int c = 0; c < ColonnesLignes; ++c) {
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setColAlignment(c, Grille::GaucheCentre);
        const bool lait = c == 7 || c == 8;
        g->setColWidth(c, lait && config_.colonnesLait ? 600 : Colonnes[c].largeur);
        if (config_.colonnesLait && c >= 7 && c <= 9) g->setColAlignment(c, Grille::CentreCentre);
        g->setTextMatrix(0, c, QString::fromUtf16(Colonnes[c].titre));
    }
    g->termineRemplissage();
}

// After videGrille the first line goes to row 1; the next one raises Rows from 2 to 3 and goes to
// row 2.
int SaisieIntervention::ligneNouvelle() {
    Grille* g = Grid1();
    if (g->Rows() == 2 && Conversions::Val(g->TextMatrix(1, 0)) == 0) return 1;
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

void SaisieIntervention::ecritLigne(int ligne, int numero, const FicheOrdonnance& f, const QString& posologie) {
    Grille* g = Grid1();
    const QString cellules[ColonnesLignes] = {QString::number(numero),     f.NomProduit.trimmed(),     f.MatiereActive.trimmed(),
                                              f.DebutTraitement.trimmed(), f.FinTraitement.trimmed(),  f.DateRappel.trimmed(),
                                              posologie,                   f.RemanenceLait.trimmed(),  f.TraitesEliminees.trimmed(),
                                              f.RemanenceViande.trimmed(), f.ObservationProduit.trimmed()};
    for (int c = 0; c < ColonnesLignes; ++c) g->setTextMatrix(ligne, c, cellules[c]);
    g->setRow(ligne);
}

// Positive line numbers in grid order; the blank row, whose number is empty, is skipped.
std::vector<int> SaisieIntervention::numerosLignes() {
    std::vector<int> r;
    Grille* g = Grid1();
    for (int l = 1; l < g->Rows(); ++l) {
        const int n = Conversions::Sature<int>(Conversions::Val(g->TextMatrix(l, 0)));
        if (n > 0) r.push_back(n);
    }
    return r;
}

// Acts only on the erase key, and only after a confirmation whose default button is the second
// one.
void SaisieIntervention::SupprimeLignePrescription(int codeTouche) {
    if (!ConventionsSaisie::toucheEffacement(codeTouche)) return;
    Messages::bip();
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un élément de la liste")) != Messages::Oui)
        return;
    Grille* g = Grid1();
    const int ligne = g->Row();
    // Checked after the confirmation: the header row and the blank row have nothing to delete.
    if (ligne < 1 || Conversions::Val(g->TextMatrix(ligne, 0)) == 0) return;
    if (config_.consultation) {
        // The stored line goes, with every copy of it; the act's lines are listed again.
        const int n = Conversions::Sature<int>(Conversions::Val(g->TextMatrix(ligne, 0)));
        // The list is shown again only when SignaleErreurAjout returns true.
        if (!SignaleErreurAjout(EnregistrementSanitaire::supprimeLigne(n))) return;
        ListeLignesActe();
        return;
    }
    // The row leaves the grid, and with it the save; the pending file is not touched.
    if (g->Rows() > 2) {
        g->RemoveItem(ligne);
    } else {
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(ligne, c, QString());
    }
}

void SaisieIntervention::ConsulteLignePrescription() {
    Grille* g = Grid1();
    const int ligne = g->Row();
    if (ligne < 1 || ligne >= g->Rows()) return;
    g->setCol(0);
    // The number is kept in Module1.NumFicheOrdonnance, saturated to 16 bits, for the prescription
    // window; 0 means a blank row.
    Module1.NumFicheOrdonnance = Conversions::Sature<int16_t>(Conversions::Val(g->TextMatrix(ligne, 0)));
    if (Module1.NumFicheOrdonnance == 0) return;
    // A consultation's line window shows the line clicked, even when it was loaded for another one.
    auto* p = config_.consultation ? dynamic_cast<SaisiePrescription*>(Fenetres::parNom(config_.prescription)) : nullptr;
    if (p) p->ouvreLigne(Module1.NumFicheOrdonnance);
    else OuvreFenetre(config_.prescription);
}

// Gathers the act's fields as typed; the type comes from typeIntervention.
EnregistrementSanitaire::Acte SaisieIntervention::acte() {
    EnregistrementSanitaire::Acte a;
    a.date = MaskEdBoxDate(0)->text();
    a.type = typeIntervention();
    a.intervenant = Combo1(0)->currentText();
    a.objet = Combo1(1)->currentText();
    a.numOrdonnance = Text(0)->text();
    a.cout = TextNb(1)->text();
    a.analyses = Controles::texteEnregistre(RichTextBox(0));
    a.observation = Controles::texteEnregistre(RichTextBox(1));
    return a;
}

// Checks in order: object, then the prescription number (only when there are lines), then a date
// (only when it is invalid and the lines require one), then the animals. The first failure names
// its field and stops the save.
bool SaisieIntervention::controleSaisie(const std::vector<FicheOrdonnance>& lignes, bool animauxPresents) {
    if (Combo1(1)->currentText().trimmed().isEmpty()) {
        refuse(QStringLiteral("Affection - Intervention"));
        return false;
    }
    if (!lignes.empty() && Text(0)->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("N° Ordonnance"));
        return false;
    }
    if (!EnregistrementSanitaire::date(MaskEdBoxDate(0)->text()).isValid() && EnregistrementSanitaire::exigeDate(lignes)) {
        refuse(QStringLiteral("Date"));
        return false;
    }
    if (!animauxPresents) {
        refuse(QStringLiteral("Animaux"));
        return false;
    }
    return true;
}

// A consultation retains only animal_, with the third argument false; a new entry retains every
// listed animal.
void SaisieIntervention::retientAnimaux(Charges& charges) {
    // The act keeps the identification of its day: its animal counts as long as it is not deleted.
    if (config_.consultation) EnregistrementSanitaire::retientAnimal(charges, animal_, false);
    else
        for (const EnregistrementSanitaire::Animal& a : animaux()) EnregistrementSanitaire::retientAnimal(charges, a);
}

// Names the deleted animal only when more than one is listed. The match is on resultat.premier,
// and the band is padded to three digits, so band 7 shows as "007". With one animal the name stays
// empty.
void SaisieIntervention::SignaleAnimalParti(const ResultatAjout& resultat) {
    using EnregistrementSanitaire::Animal;
    // A consultation's act is for one animal.
    const std::vector<Animal> liste = config_.consultation ? std::vector<Animal>() : animaux();
    QString nomme;
    if (liste.size() > 1)
        for (const Animal& a : liste)
            if (a.numero == resultat.premier)
                nomme = a.identification.trimmed() + (a.bande > 0 ? u' ' + Conversions::Format(a.bande, QStringLiteral("000")) : QString());
    SignaleAnimalSupprime(nomme);
}

void SaisieIntervention::enregistreConsultation() {
    // The lines the grid lists, as stored now (a line corrected meanwhile counts as corrected).
    std::vector<FicheOrdonnance> lignes;
    // Lines deleted from the stored file since they were listed are left out.
    for (const int n : numerosLignes()) {
        FicheOrdonnance l{};
        if (Enregistrements::lit(Ordonnances::Stockees.fichier, n, l) && !l.NumOrdonnance.supprime()) lignes.push_back(l);
    }
    // The act's own animal always counts as present.
    if (!controleSaisie(lignes, true)) return;
    const ResultatAjout r =
        EnregistrementSanitaire::corrige(acte_, acte(), animal_, lignes, {.rappelsSoins = config_.rappelsSoins}, charges_);
    // An act deleted since it was shown has nothing left to correct: the window says so and closes.
    if (r.ok() && r.premier == 0) Messages::boite(ActeSupprime, Messages::BoutonOK | Messages::IconeExclamation, Echecs::Titre);
    else if (!SignaleErreurAjout(r)) {
        // Its animal deleted: nothing is left to correct.
        if (r.etat != ResultatAjout::Supprime) return;
    }
    fermeApresEnregistrement();
}

void SaisieIntervention::Command1_Click() {
    // Text that is too long stops the save before anything is read.
    if (Controles::refuseTropLong(this)) return;
    if (config_.consultation) {
        enregistreConsultation();
        return;
    }
    // New lines come from the pending file, by the numbers the grid lists.
    const std::vector<FicheOrdonnance> lignes = EnregistrementSanitaire::lignesProvisoires(numerosLignes());
    const std::vector<EnregistrementSanitaire::Animal> liste = animaux();
    if (!controleSaisie(lignes, !liste.empty())) return;
    // A separate, fresh Charges holds the animals retained for this save. evenementLie links the
    // act to a reproduction event when a variant gives one.
    Charges nommes;
    retientAnimaux(nommes);
    const EnregistrementSanitaire::Resultat r = EnregistrementSanitaire::enregistre(
        acte(), liste, lignes, {.rappelsSoins = config_.rappelsSoins, .evenement = evenementLie()}, nommes);
    // An animal deleted since it was listed: nothing of the act is written, and the entry is over.
    if (r.ajout.etat == ResultatAjout::Supprime) SignaleAnimalParti(r.ajout);
    else if (!SignaleErreurAjout(r.ajout)) return;
    fermeApresEnregistrement();
}
