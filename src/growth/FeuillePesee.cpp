#include "growth/FeuillePesee.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "growth/BandePesee.h"
#include "growth/LigneCroissance.h"
#include "growth/Viande.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheViande.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Couleurs.h"
#include "ui/Echecs.h"
#include "ui/GraphiqueCourbes.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"

namespace {
using Controles::indexe;
using Controles::police;
using Conversions::Val;
using Rect = Controles::Rect;

const QString Portee = QStringLiteral("Repro_Entrées_Cons");
const QColor Fond(128, 0, 0);
// The reference series and the animal's, colours 10 and 12 of the 16-colour palette.
const QColor Vert(0, 255, 0);
const QColor Rouge(255, 0, 0);
constexpr int MaxTypes = 51;

// The history grid: heading and width of columns 0 to 14.
const struct {
    const char16_t* titre;
    int largeur;
} ColonnesHistorique[] = {
    {u"", 0},        {u"Date", 1000},        {u"Nb", 500},         {u"Lot", 1800},       {u"Pds Naiss", 700},
    {u"Age", 700},   {u"Poids", 700},        {u"Ecart", 700},      {u"GMQ", 700},        {u"Ecart", 700},
    {u"Aptitude", 1800}, {u"Niv.", 500},     {u"Observation", 2000}, {u"Date Prév", 1000}, {u"Pds Prév", 700},
};

// A number as a box shows it: plain decimal, "." whatever the locale.
QString nombre(double v) { return Conversions::Nombre(v); }
// A single-precision number in its shortest plain form (83.55, 1.5).
QString nombreSimple(float v) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(b, int(r.ptr - b)) : QString();
}
// A deviation: "+" in front when above 0.
QString ecart(double v) { return v > 0 ? QStringLiteral("+") + nombre(v) : nombre(v); }

// A whole number read from a text, halves to even; false when it does not fit 16 bits.
bool entier16(const QString& texte, int16_t& r) {
    const long long v = Conversions::Arrondi(Val(texte));
    if (v < -32768 || v > 32767) return false;
    r = int16_t(v);
    return true;
}
int16_t sature16(double v) { return Conversions::Sature<int16_t>(Conversions::Arrondi(v)); }

// The date of a complete "dd/mm/yyyy" text; invalid otherwise.
QDate dateDe(const QString& texte) {
    return ChampDateMasque::dateComplete(texte.trimmed()) ? Conversions::LitDate(texte.trimmed()) : QDate();
}

// The text a control of another window shows: a list's text, a box's text.
QString texteControle(const QWidget* fenetre, const QString& nom) {
    const QWidget* w = fenetre->findChild<QWidget*>(nom);
    if (!w) return {};
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return w->property("text").toString();
}

QLabel* etiquette(QWidget* parent, const QString& texte, const Rect& r) {
    QLabel* l = Controles::etiquette(parent, QString(), texte, r, {police(8.25, true)});
    Colore(l, parent->palette().color(QPalette::Window), Qt::white);
    return l;
}
QLineEdit* gris(QWidget* parent, const QString& nom, int i, const Rect& r) {
    QLineEdit* t = Controles::grise(Controles::nombre(parent, indexe(nom, i), r));
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}
QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r, const QColor& fond) {
    QGroupBox* g = Controles::cadre(parent, nom, titre, r, {police(9.75, true, true)});
    Colore(g, fond, Qt::white);
    return g;
}
}  // namespace

FeuillePesee::FeuillePesee(const QString& nom, Source source) : Fenetre(nom), source_(source) {}

QLabel* FeuillePesee::LabelTitre(int i) { return controle<QLabel>(indexe(QStringLiteral("LabelTitre"), i)); }
ChampDateMasque* FeuillePesee::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QLineEdit* FeuillePesee::TextGris0(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextGris0"), i)); }
QLineEdit* FeuillePesee::TextGris1(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextGris1"), i)); }
QLineEdit* FeuillePesee::TextGris2(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextGris2"), i)); }
QLineEdit* FeuillePesee::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QComboBox* FeuillePesee::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QTextEdit* FeuillePesee::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QPushButton* FeuillePesee::Command1(int i) { return controle<QPushButton>(indexe(QStringLiteral("Command1"), i)); }
QPushButton* FeuillePesee::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
CadreCalendrier* FeuillePesee::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }
Grille* FeuillePesee::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
GraphiqueCourbes* FeuillePesee::Graph1() { return controle<GraphiqueCourbes>(QStringLiteral("Graph1")); }

// --- Design ------------------------------------------------------------------------------------------

void FeuillePesee::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE- Croissance - Pesées - Aptitudes"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);

    const int gaucheTitres[] = {120, 3360, source_ == Source::Portee ? 6960 : 7200, 8880};
    const int largeurTitres[] = {3120, 3600, 1560, 1800};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Controles::etiquette(s, indexe(QStringLiteral("LabelTitre"), i), QString(),
                                         {gaucheTitres[i], 120, largeurTitres[i], 375}, {police(12, true, true)});
        l->setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        if (i == 3) l->hide();
    }

    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(1920, 960);

    // "Enregistrement Pesée".
    QGroupBox* pesee = cadre(s, QStringLiteral("Frame1"), QStringLiteral("Enregistrement Pesée"), {120, 600, 5175, 4935}, QColor(192, 0, 0));
    etiquette(pesee, QStringLiteral(" Date"), {120, 360, 1800, 255});
    const Controles::ChampDate date0 = Controles::champDate(pesee, 0, {1920, 360, 1095, 285}, {3060, 330, 375, 345}, calendrier);
    etiquette(pesee, QStringLiteral(" Age"), {3540, 360, 555, 255});
    gris(pesee, QStringLiteral("TextGris0"), 0, {4200, 360, 855, 285});
    etiquette(pesee, QStringLiteral(" Pds Naiss"), {120, 780, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 7, {1920, 780, 855, 285});
    etiquette(pesee, QStringLiteral(" Poids total (kg)"), {120, 1200, 1800, 255});
    QLineEdit* total = Controles::nombre(pesee, indexe(QStringLiteral("TextNb"), 0), {1920, 1200, 855, 285});
    etiquette(pesee, QStringLiteral(" Nombre d'animaux"), {120, 1620, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 1, {1920, 1620, 855, 285});
    etiquette(pesee, QStringLiteral(" Poids individuel (kg)"), {120, 2040, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 2, {1920, 2040, 855, 285});
    etiquette(pesee, QStringLiteral(" GMQ"), {120, 2460, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 3, {1920, 2460, 855, 285});
    etiquette(pesee, QStringLiteral(" Ecart"), {3000, 2460, 1095, 255});
    gris(pesee, QStringLiteral("TextGris0"), 4, {4200, 2460, 855, 285});
    etiquette(pesee, QStringLiteral(" Gain"), {120, 2880, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 5, {1920, 2880, 855, 285});
    etiquette(pesee, QStringLiteral(" Ecart"), {3000, 2880, 1095, 255});
    gris(pesee, QStringLiteral("TextGris0"), 6, {4200, 2880, 855, 285});
    etiquette(pesee, QStringLiteral(" Aptitude"), {120, 3300, 1800, 255});
    QComboBox* aptitude = Controles::liste(pesee, indexe(QStringLiteral("Combo1"), 1), {1920, 3300, 3135, 315}, false);
    etiquette(pesee, QStringLiteral(" Niveau"), {120, 3720, 1800, 255});
    QLineEdit* niveau = Controles::nombre(pesee, indexe(QStringLiteral("TextNb"), 3), {1920, 3720, 855, 285});
    QPushButton* plus0 = Controles::plus(pesee, indexe(QStringLiteral("CommandPlus"), 0), {2880, 3720, 255, 285});
    etiquette(pesee, QStringLiteral(" Observation"), {120, 4140, 1800, 255});
    QTextEdit* observation = Controles::boiteTexte(pesee, indexe(QStringLiteral("RichTextBox"), 0), {1920, 4080, 3135, 735});

    // "Croissance Type".
    QGroupBox* type = cadre(s, QStringLiteral("Frame2"), QStringLiteral("Croissance Type"), {5400, 600, 3495, 1935}, QColor(64, 0, 0));
    etiquette(type, QStringLiteral(" Ages pesées (jours)"), {120, 300, 2295, 255});
    QComboBox* ages = Controles::liste(type, indexe(QStringLiteral("Combo1"), 0), {120, 600, 1575, 315}, false);
    for (QComboBox* c : {ages, aptitude}) ColoreSaisie(c, Qt::white, Qt::black);
    QPushButton* plus1 = Controles::plus(type, indexe(QStringLiteral("CommandPlus"), 1), {1800, 600, 255, 285});
    etiquette(type, QStringLiteral(" Poids type à cet âge (kg)"), {120, 1020, 2295, 255});
    gris(type, QStringLiteral("TextGris1"), 0, {2520, 1020, 855, 285});
    etiquette(type, QStringLiteral(" GMQ type à cet âge (gr)"), {120, 1440, 2295, 255});
    gris(type, QStringLiteral("TextGris1"), 1, {2520, 1440, 855, 285});

    // "Estimations".
    QGroupBox* estimations = cadre(s, QStringLiteral("Frame3"), QStringLiteral("Estimations"), {5400, 2640, 3495, 2415}, QColor(64, 0, 0));
    etiquette(estimations, QStringLiteral("avec GMQ (gr)"), {120, 300, 1560, 255});
    QLineEdit* gmq = Controles::nombre(estimations, indexe(QStringLiteral("TextNb"), 1), {1740, 300, 855, 285});
    etiquette(estimations, QStringLiteral("  Objectif Date"), {120, 660, 1560, 255});
    const Controles::ChampDate date1 =
        Controles::champDate(estimations, 1, {1740, 660, 1095, 285}, {2880, 630, 375, 345}, calendrier);
    etiquette(estimations, QStringLiteral("-----> Poids (kg)"), {120, 1020, 1560, 255});
    gris(estimations, QStringLiteral("TextGris2"), 0, {1740, 1020, 855, 285});
    etiquette(estimations, QStringLiteral("OU"), {120, 1340, 495, 255});
    etiquette(estimations, QStringLiteral(" Objectif Poids (kg)"), {120, 1640, 1560, 255});
    QLineEdit* objectif = Controles::nombre(estimations, indexe(QStringLiteral("TextNb"), 2), {1740, 1640, 855, 285});
    etiquette(estimations, QStringLiteral("-----> Date"), {120, 2000, 1560, 255});
    auto* date2 = Controles::place(new ChampDateMasque(estimations), indexe(QStringLiteral("MaskEdBoxDate"), 2), {1740, 2000, 1095, 285});
    date2->setEnabled(false);
    date2->setFocusPolicy(Qt::NoFocus);
    ColoreSaisie(date2, QColor(224, 224, 224), Qt::black);

    QPushButton* enregistrer = Controles::bouton(s, indexe(QStringLiteral("Command1"), 0), QStringLiteral("Enregistrer"), {6360, 5100, 1575, 375});
    Controles::faceBouton(enregistrer, QColor(192, 255, 192));

    auto* graphique = Controles::place(new GraphiqueCourbes(s), QStringLiteral("Graph1"), {9000, 600, 5535, 4935});
    graphique->titres(QStringLiteral("Age (jours)"), QStringLiteral("Poids (kg)"));

    auto* grille = Controles::place(new Grille(s), QStringLiteral("Grid1"), {120, 5640, 14415, 3675});
    grille->installEventFilter(this);
    calendrier->raise();
    // Buttons keep black captions on the frames' white text.
    for (QPushButton* b : s->findChildren<QPushButton*>()) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }

    // Field behaviours.
    using namespace ConventionsSaisie;
    QLineEdit* nombres[] = {total, gmq, objectif, niveau};
    for (int i = 0; i < 4; ++i) {
        const int index = i == 3 ? 3 : i;
        installe(nombres[i], {.couleurs = Couleurs::ChampActif,
                              .toucheBas = ToucheBas::EntreePasseChamp,
                              .filtre = Filtre::Decimal,
                              .sortie = [this, index] { CalculeCroissance(index); }});
    }
    for (ChampDateMasque* d : {date0.champ, date1.champ}) {
        d->setEntreePasseChamp(true);
        d->setCouleursFocus(true);
        d->setRetourArriereVide(true);
    }
    ChampDateMasque* dates[] = {date0.champ, date1.champ, date2};
    for (int i = 0; i < 3; ++i) connect(dates[i], &QLineEdit::textChanged, this, [this, i] { ControleDatePesee(i); });
    for (QComboBox* c : {ages, aptitude}) connect(c, &QComboBox::activated, this, &FeuillePesee::AfficheCroissanceType);
    for (QPushButton* b : {plus0, plus1}) connect(b, &QPushButton::clicked, this, [] { OuvreFenetre(QStringLiteral("PropAnimViande")); });
    connect(enregistrer, &QPushButton::clicked, this, &FeuillePesee::Enregistre);

    QWidget* ordre[] = {date0.champ, date0.bouton, total, aptitude, niveau, plus0, observation, ages, plus1,
                        gmq, date1.champ, date1.bouton, objectif, enregistrer, grille};
    for (size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);

    move(Twips::px(345), Twips::px(1335));
    tailleClient(14655, 9435);
    setFixedSize(size());
}

// --- Loading -----------------------------------------------------------------------------------------

void FeuillePesee::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    const QDate jour = dateDe(Module1.DateJour);
    if (jour.isValid()) FrameCalendrier()->MonthView()->setSelectedDate(jour);
    dateAgeCourant_ = Module1.DateJour.texte().trimmed();
    ChargePesee();
}

void FeuillePesee::ChargePesee() {
    chargement_ = true;
    for (int i = 0; i <= 7; ++i) TextGris0(i)->clear();
    for (int i = 0; i <= 1; ++i) TextGris1(i)->clear();
    TextGris2(0)->clear();
    for (int i = 0; i <= 3; ++i) TextNb(i)->clear();
    RichTextBox(0)->clear();
    MaskEdBoxDate(1)->vide();
    MaskEdBoxDate(2)->vide();
    // The weighing date back to the working date, which the age then refers to.
    dateAgeCourant_ = Module1.DateJour.texte().trimmed();
    MaskEdBoxDate(0)->setText(dateAgeCourant_);
    poidsIndividuel_ = 0;
    gmqPesee_ = 0;

    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    g->setCols(15);
    g->setFixedCols(0);
    g->setRows(1);
    g->setFixedRows(1);
    g->setRows(2);
    for (int c = 0; c < 15; ++c) {
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setColAlignment(c, Grille::CentreCentre);
        g->setColWidth(c, ColonnesHistorique[c].largeur);
        g->setTextMatrix(0, c, QString::fromUtf16(ColonnesHistorique[c].titre));
    }
    g->termineRemplissage();
    for (int i = 0; i < 4; ++i) LabelTitre(i)->clear();

    identites_.clear();
    identHistorique_.clear();
    bandeHistorique_ = 0;
    if (source_ == Source::Bande) lisBande();
    else lisPortee();

    chargeCourbe();
    choisitEntree(ageCourant_);
    chargeAptitudes();
    chargeHistorique();
    traceGraphique();
    chargement_ = false;
}

void FeuillePesee::lisBande() {
    nombreAnimaux_ = 1;
    ageCourant_ = 1;
    poidsNaissanceMoyen_ = 0;
    Fenetre* registre = Fenetres::trouve(Viande::nom());
    // Without the register there is no strip, hence no animal.
    if (!registre || !registre->estChargee()) {
        TextGris0(1)->setText(QStringLiteral("1"));
        return;
    }
    const Grille& bande = *static_cast<Viande*>(registre)->Grid2();
    const int lignes = std::max(1, bande.Rows() - 1);

    const QString nb = bande.TextMatrix(1, 6);
    nombreAnimaux_ = sature16(Val(nb));
    TextGris0(1)->setText(nb);
    // A number of animals below 1 counts as 1.
    if (nombreAnimaux_ < 1) {
        nombreAnimaux_ = 1;
        TextGris0(1)->setText(QStringLiteral("1"));
    }

    const BandePesee::Origine origine = static_cast<Viande*>(registre)->bande()->origine();
    double ages = 0, poids = 0;
    for (int l = 1; l <= lignes; ++l) {
        ages += ageLigneBande(bande, l, int(origine));
        poids += Val(bande.TextMatrix(l, 8));
    }
    const long long age = Conversions::Arrondi(ages / lignes);
    ageCourant_ = Conversions::Sature<int16_t>(age);
    TextGris0(0)->setText(QString::number(ageCourant_));
    if (ageCourant_ < 1) ageCourant_ = 1;
    poidsNaissanceMoyen_ = float(Val(Conversions::Format(poids / lignes, QStringLiteral("0.00"))));
    TextGris0(7)->setText(nombreSimple(poidsNaissanceMoyen_));

    LabelTitre(0)->setText(bande.TextMatrix(1, 7));
    LabelTitre(1)->setText(bande.TextMatrix(1, 1));
    LabelTitre(2)->setText(bande.TextMatrix(1, 2).trimmed());
    LabelTitre(3)->setText(bande.TextMatrix(1, 3));

    for (int l = 1; l <= lignes; ++l) {
        if (bande.TextMatrix(l, 1).trimmed().isEmpty()) continue;
        identites_.push_back({bande.TextMatrix(l, 1), bande.TextMatrix(l, 2), bande.TextMatrix(l, 3), bande.TextMatrix(l, 4),
                              bande.TextMatrix(l, 7)});
    }
    identHistorique_ = bande.TextMatrix(1, 1).trimmed();
    bandeHistorique_ = sature16(Val(bande.TextMatrix(1, 2)));
    Module1.NumIdentCourant = identHistorique_;
    Module1.BandeAnimal = int16_t(bandeHistorique_);
}

int FeuillePesee::ageLigneBande(const Grille& bande, int ligne, int origineLigne) {
    const auto origine = BandePesee::Origine(origineLigne);
    const QDate jour = dateDe(Module1.DateJour);
    const int n = int(Val(bande.TextMatrix(ligne, 0)));
    const QString ident = bande.TextMatrix(ligne, 1).trimmed();
    if (jour.isValid() && n >= 1) {
        // A row of the register: its weighing's age carried to the working date.
        if (origine == BandePesee::Origine::Registre) {
            FicheViande f{};
            if (Enregistrements::lit(Viandes::Pesees.fichier, n, f) && !f.NumIdentification.supprime() &&
                f.NumIdentification.trimmed() == ident) {
                const QDate pesee = dateDe(f.DatePesee.texte());
                if (pesee.isValid()) return int(std::clamp<qint64>(f.AgeJours + pesee.daysTo(jour), -32768, 32767));
            }
        }
        // A row of the herd picker: the animal's age from its birth date.
        if (origine == BandePesee::Origine::Troupeau) {
            FicheIdentite f{};
            if (Enregistrements::lit(Animaux::Identites.fichier, n, f) && !f.NumIdentification.supprime() &&
                f.NumIdentification.trimmed() == ident) {
                const QDate naissance = dateDe(f.DateNaissance.texte());
                if (naissance.isValid()) return int(std::clamp<qint64>(naissance.daysTo(jour), -32768, 32767));
            }
        }
    }
    // Otherwise the age the row shows: days, or whole months of 30.5 days.
    const QString age = bande.TextMatrix(ligne, 9).trimmed();
    if (age.endsWith(QStringLiteral("mois"))) return int(Conversions::Arrondi(Val(age) * 30.5));
    return int(Val(age));
}

void FeuillePesee::lisPortee() {
    Fenetre* portee = Fenetres::trouve(Portee);
    const bool ouverte = portee && portee->estChargee();
    auto texte = [&](const QString& nom) { return ouverte ? texteControle(portee, nom) : QString(); };

    const QString nb = texte(QStringLiteral("TextNbGr(0)"));
    nombreAnimaux_ = sature16(Val(nb));
    TextGris0(1)->setText(nb);
    if (nombreAnimaux_ < 1) {
        nombreAnimaux_ = 1;
        TextGris0(1)->setText(QStringLiteral("1"));
    }
    const QString age = texte(QStringLiteral("TextNbGr(12)"));
    ageCourant_ = sature16(Val(age));
    TextGris0(0)->setText(age);
    if (ageCourant_ < 1) {
        ageCourant_ = 1;
        TextGris0(0)->setText(QStringLiteral("1"));
    }
    // A unit birth weight counts as 1 kg only when none is given.
    const QString pn = texte(QStringLiteral("TextNb(7)"));
    poidsNaissanceMoyen_ = float(Val(pn));
    TextGris0(7)->setText(pn);
    if (!(poidsNaissanceMoyen_ > 0)) {
        poidsNaissanceMoyen_ = 1;
        TextGris0(7)->setText(QStringLiteral("1"));
    }

    const QString ident = texte(QStringLiteral("Text(0)"));
    const QString bande = texte(QStringLiteral("TextNb(0)"));
    const QString lot = texte(QStringLiteral("Combo1(5)"));
    LabelTitre(0)->setText(lot);
    LabelTitre(1)->setText(ident);
    LabelTitre(2)->setText(bande);

    if (ident.trimmed().isEmpty()) return;
    // The birth counts: born alive, males, females, mummified, stillborn, "000/" each.
    QString nom;
    for (int i = 1; i <= 5; ++i) nom += Conversions::Format(Val(texte(indexe(QStringLiteral("TextNb"), i))), QStringLiteral("000")) + u'/';
    identites_.push_back({ident, bande, nom, texte(QStringLiteral("Combo1(4)")), lot});
    identHistorique_ = ident.trimmed();
    bandeHistorique_ = sature16(Val(bande));
}

void FeuillePesee::chargeCourbe() {
    QComboBox* c = Combo1(0);
    c->clear();
    nombreTypes_ = 0;
    // The entries in file order in the tables; the list shows them sorted, each item keeping its
    // table index.
    std::vector<std::pair<QString, int>> elements;
    for (const ElementListe& e : Listes::lit(FichiersListes::CroissViande)) {
        if (nombreTypes_ == MaxTypes) break;
        poidsTypes_[size_t(nombreTypes_)] = e.code;
        gmqTypes_[size_t(nombreTypes_)] = int16_t(e.entier);
        elements.emplace_back(e.libelle, nombreTypes_++);
    }
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [libelle, k] : elements) c->addItem(libelle, k);
    c->setCurrentIndex(-1);
}

void FeuillePesee::chargeAptitudes() {
    QComboBox* c = Combo1(1);
    c->clear();
    std::vector<ElementListe> elements;
    for (const ElementListe& e : Listes::lit(FichiersListes::PerfViande)) elements.push_back(e);
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a.libelle.compare(b.libelle, Qt::CaseInsensitive) < 0; });
    for (const ElementListe& e : elements) c->addItem(e.libelle, e.numero);
    c->setCurrentIndex(-1);
}

void FeuillePesee::chargeHistorique() {
    historique_.clear();
    Grille* g = Grid1();
    if (identHistorique_.isEmpty()) return;
    const auto pesees = Viandes::historique(identHistorique_, bandeHistorique_);
    g->commenceRemplissage();
    int ligne = 0;
    for (const auto& [numero, f] : pesees) {
        if (ligne + 1 >= g->Rows()) g->setRows(g->Rows() + 1);
        ++ligne;
        const QString age = source_ == Source::Portee ? Croissance::TexteAge(f.AgeJours) : QString::number(f.AgeJours) + QStringLiteral(" jours");
        const QString cellules[15] = {
            QString::number(numero), f.DatePesee.trimmed(), QString::number(f.NbAnimaux), f.Lot.trimmed(),
            f.PoidsNaissance.trimmed(), age, f.Poids.trimmed(), f.EcartPoids.trimmed(), f.Gmq.trimmed(), f.EcartGmq.trimmed(),
            f.Aptitude.trimmed(), QString::number(f.NiveauAptitude), f.Observation.trimmed(), f.DateEstimee.trimmed(),
            f.PoidsObjectif.trimmed()};
        for (int c = 0; c < 15; ++c) g->setTextMatrix(ligne, c, cellules[c]);
        historique_.push_back({f.AgeJours, Val(f.Poids.trimmed()), Val(f.Gmq.trimmed())});
    }
    g->termineRemplissage();
    g->setRow(0);
}

void FeuillePesee::traceGraphique() {
    QComboBox* c = Combo1(0);
    QStringList etiquettes;
    GraphiqueCourbes::Serie type{QStringLiteral("Type"), Vert, {}};
    GraphiqueCourbes::Serie animal{QStringLiteral("Animal"), Rouge, {}};
    for (int i = 0; i < c->count(); ++i) {
        const double a = Val(c->itemText(i));
        etiquettes << nombre(a);
        type.valeurs.push_back(Val(poidsTypes_[size_t(c->itemData(i).toInt())]));
        // The weight at that age worked back along its daily gain from the latest weighing made at
        // that age or later; no point without one.
        std::optional<double> v;
        for (const Ligne& l : historique_)
            if (l.age >= a) {
                v = l.poids - l.gmq * (l.age - a) / 1000;
                break;
            }
        animal.valeurs.push_back(v);
    }
    Graph1()->donne(etiquettes, {type, animal});
}

// --- Growth type -------------------------------------------------------------------------------------

int FeuillePesee::entreeChoisie() {
    QComboBox* c = Combo1(0);
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

void FeuillePesee::AfficheCroissanceType() {
    const int k = entreeChoisie();
    // No reference without an entry, nor at an entry of age 0 (the deviations divide by it).
    if (k < 0 || k >= nombreTypes_ || Val(Combo1(0)->currentText()) == 0) {
        TextGris1(0)->clear();
        TextGris1(1)->clear();
        return;
    }
    TextGris1(0)->setText(poidsTypes_[size_t(k)].trimmed());
    TextGris1(1)->setText(QString::number(gmqTypes_[size_t(k)]));
}

void FeuillePesee::choisitEntree(int age) {
    QComboBox* c = Combo1(0);
    const int n = c->count();
    int choisie = n - 1;
    for (int k = n - 1; k >= 1; --k) {
        if (Val(c->itemText(k)) - age <= age - Val(c->itemText(k - 1))) break;
        choisie = k - 1;
    }
    c->setCurrentIndex(choisie);
    AfficheCroissanceType();
}

// --- Figures -----------------------------------------------------------------------------------------

void FeuillePesee::CalculeCroissance(int i) {
    // The number of animals as the box shows it (a litter's weaned count may have been written
    // there), at least 1; the age at least 1.
    nombreAnimaux_ = std::max<int16_t>(1, sature16(Val(TextGris0(1)->text())));
    if (ageCourant_ < 1) ageCourant_ = 1;
    if (i == 0) {
        calculePesee();
    } else if (i == 1) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid() && dateDe(MaskEdBoxDate(1)->text()).isValid() && Val(TextNb(1)->text()) != 0)
            estimePoids();
    } else if (i == 2) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid() && Val(TextNb(2)->text()) != 0) estimeDate();
    }
}

void FeuillePesee::calculePesee() {
    const double total = Val(TextNb(0)->text());
    if (!(total > 0)) return;
    const long long individuel = Conversions::Arrondi(total / nombreAnimaux_);
    if (individuel > 32767) {
        Messages::boite(ValeurIncorrecte, Messages::IconeCritique);
        return;
    }
    poidsIndividuel_ = int16_t(individuel);
    TextGris0(2)->setText(QString::number(poidsIndividuel_));
    const float gain = float(poidsIndividuel_) - poidsNaissanceMoyen_;
    TextGris0(5)->setText(nombreSimple(gain));
    // In single precision, as the gain: 1.8 kg in a day is 1800 g, not 1799.
    const float gmq = gain / float(ageCourant_) * 1000.0f;
    gmqPesee_ = Conversions::Sature<int32_t>(std::floor(double(gmq)));
    TextGris0(3)->setText(QString::number(gmqPesee_));

    if (TextGris1(1)->text().isEmpty()) {
        TextGris0(4)->clear();
        TextGris0(6)->clear();
    } else {
        TextGris0(4)->setText(ecart(Val(TextGris0(3)->text()) - Val(TextGris1(1)->text())));
        const double p = Val(TextGris0(2)->text());
        const double pt = Val(TextGris1(0)->text());
        const double at = Val(Combo1(0)->currentText());
        const double a = Val(TextGris0(0)->text());
        // The reference weight carried to the animal's age along a line through 40 kg at age 0.
        TextGris0(6)->setText(ecart(double(Conversions::Arrondi((p - 40) - (pt - 40) / at * a))));
    }
    TextNb(1)->setText(TextGris0(3)->text());
}

void FeuillePesee::estimePoids() {
    const QDate d0 = dateDe(MaskEdBoxDate(0)->text());
    const QDate d1 = dateDe(MaskEdBoxDate(1)->text());
    if (!d0.isValid() || !d1.isValid()) return;
    if (d0 > d1) {
        TextGris2(0)->clear();
        Messages::boite(DatesNonConcordantes, Messages::IconeCritique, TitreEstimations);
        return;
    }
    const double jours = double(d0.daysTo(d1));
    const double g = Val(TextNb(1)->text());
    const double p = Val(TextGris0(2)->text());
    TextGris2(0)->setText(nombre(double(Conversions::Arrondi(p + jours * g / 1000))));
}

void FeuillePesee::estimeDate() {
    const QDate d0 = dateDe(MaskEdBoxDate(0)->text());
    const double po = Val(TextNb(2)->text());
    const double p = Val(TextGris0(2)->text());
    const double g = Val(TextNb(1)->text());
    ChampDateMasque* estimee = MaskEdBoxDate(2);
    // No gain, no date.
    if (!d0.isValid() || g == 0) {
        estimee->vide();
        return;
    }
    const double jours = std::floor((po - p) / (g / 1000));
    const QDate d = std::fabs(jours) < 4e6 ? d0.addDays(qint64(jours)) : QDate();
    if (d.isValid() && d.year() >= 1 && d.year() <= 9999) estimee->setText(Conversions::TexteDate(d));
    else estimee->vide();
}

void FeuillePesee::ControleDatePesee(int i) {
    if (chargement_ && i == 0) return;
    const QString texte = MaskEdBoxDate(i)->text();
    const QDate d = dateDe(texte);
    if (!d.isValid()) return;
    if (i == 0) {
        const QDate avant = dateDe(dateAgeCourant_);
        if (!avant.isValid()) {
            dateAgeCourant_ = texte;
            return;
        }
        const qint64 ecartJours = avant.daysTo(d);
        if (ecartJours == 0) return;
        const double age = Val(TextGris0(0)->text()) + double(ecartJours);
        if (age < -32768 || age > 32767) {
            Messages::boite(ValeurIncorrecte, Messages::IconeCritique);
            // Back to the date the age refers to.
            MaskEdBoxDate(0)->setText(dateAgeCourant_);
            return;
        }
        TextGris0(0)->setText(nombre(age));
        dateAgeCourant_ = texte;
        ageCourant_ = std::max<int16_t>(1, int16_t(age));
        choisitEntree(ageCourant_);
    } else if (i == 1) {
        if (dateDe(MaskEdBoxDate(0)->text()).isValid()) estimePoids();
    }
}

// --- Save and deletion -------------------------------------------------------------------------------

void FeuillePesee::Enregistre() {
    auto refuse = [](const QString& texte) { Messages::boite(texte, Messages::IconeCritique, Echecs::Titre); };
    if (identites_.empty()) return refuse(SansAnimal);
    if (!dateDe(MaskEdBoxDate(0)->text()).isValid()) return refuse(SansDate);
    if (!(Val(TextNb(0)->text()) > 0) || TextGris0(2)->text().isEmpty()) return refuse(SansPoids);

    int16_t niveau = 0, age = 0, nb = 0;
    bool ok = entier16(TextNb(3)->text(), niveau) && entier16(TextGris0(0)->text(), age) && entier16(TextGris0(1)->text(), nb);
    std::vector<int16_t> bandes;
    for (const Identite& id : identites_) {
        int16_t b = 0;
        ok = ok && entier16(id.bande, b);
        bandes.push_back(b);
    }
    if (!ok) return refuse(ValeurIncorrecte);

    std::vector<FicheViande> fiches;
    for (size_t k = 0; k < identites_.size(); ++k) {
        const Identite& id = identites_[k];
        FicheViande f{};
        f.NumIdentification = id.identification;
        f.Bande = bandes[k];
        f.Nom = id.nom;
        f.Categorie = id.categorie;
        f.Lot = id.lot;
        f.Aptitude = Combo1(1)->currentText();
        f.NiveauAptitude = niveau;
        f.ReserveTexte1 = QString();
        f.ReserveTexte2 = QString();
        f.DatePesee = MaskEdBoxDate(0)->text();
        f.AgeJours = age;
        f.PoidsNaissance = TextGris0(7)->text();
        f.PoidsTotal = TextNb(0)->text();
        f.NbAnimaux = nb;
        f.Poids = TextGris0(2)->text();
        f.Gmq = TextGris0(3)->text();
        f.EcartGmq = TextGris0(4)->text();
        f.GainPoids = TextGris0(5)->text();
        f.EcartPoids = TextGris0(6)->text();
        f.Observation = ListesChoix::texteEnregistre(RichTextBox(0));
        f.GmqObjectif = TextNb(1)->text();
        f.DateObjectif = MaskEdBoxDate(1)->text();
        f.PoidsEstime = TextGris2(0)->text();
        f.PoidsObjectif = TextNb(2)->text();
        f.DateEstimee = MaskEdBoxDate(2)->text();
        f.Reserve1 = 0;
        f.Reserve2 = 0;
        f.ReserveDate1 = QString();
        f.ReserveDate2 = QString();
        f.ReserveTexte3 = QString();
        f.ReserveTexte4 = QString();
        fiches.push_back(f);
    }
    // A refused or failed write keeps what was typed.
    if (!SignaleErreurAjout(Viandes::ajoute(fiches), QString())) return;
    ChargePesee();
}

void FeuillePesee::SupprimePesee() {
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    const int n = int(Val(g->TextMatrix(ligne, 0)));
    // Nothing to delete on the heading row or an empty row.
    if (ligne < 1 || n < 1) return;
    if (Messages::boite(Confirmation, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme) != Messages::Oui)
        return;
    g->setRow(ligne);
    // Only a live weighing of the animal the sheet shows.
    FicheViande f{};
    if (Enregistrements::lit(Viandes::Pesees.fichier, n, f) && !f.NumIdentification.supprime() &&
        f.NumIdentification.trimmed() == identHistorique_ && f.Bande == bandeHistorique_) {
        if (!Viandes::ecritSupprime(n)) {
            SignaleErreurEcriture(Viandes::Pesees.fichier, QString());
            return;
        }
    }
    ChargePesee();
}

bool FeuillePesee::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress && objet->objectName() == QStringLiteral("Grid1")) {
        // Backspace, Delete and Ctrl+Break ask to delete; other keys move as usual.
        if (ConventionsSaisie::toucheEffacement(ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e)))) {
            SupprimePesee();
            return true;
        }
    }
    return Fenetre::eventFilter(objet, e);
}
