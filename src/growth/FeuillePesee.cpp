/*
 * Builds the weighing sheet: three coloured frames for the weighing, the type growth and the
 * estimates, one calendar shared by two date fields, a curve chart and the grid of weighings, then
 * wires the fields. The four number fields call CalculeCroissance with their TextNb index when
 * left. The three dates call ControleDatePesee on each change. The two lists redraw the type
 * growth. Both "+" buttons open PropAnimViande, and delete keys in the grid call SupprimePesee.
 * The source given at construction only moves the third title.
 */
#include "growth/FeuillePesee.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "store/FicheViande.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Couleurs.h"
#include "ui/GraphiqueCourbes.h"
#include "ui/Grille.h"
#include "ui/ListeDeroulante.h"
#include "ui/Navigation.h"

namespace {
using Controles::indexe;
using Controles::largeur;
using Controles::police;
using Rect = Controles::Rect;

// The window's background; frame colours are set per frame below.
const QColor Fond(128, 0, 0);

// Bold 8.25 label with no object name, its background taken from the parent's window colour and
// its text white, so it matches whichever frame holds it.
QLabel* etiquette(QWidget* parent, const QString& texte, const Rect& r) {
    QLabel* l = Controles::etiquette(parent, QString(), texte, r, {police(8.25, true)});
    Colore(l, parent->palette().color(QPalette::Window), Qt::white);
    return l;
}
// A greyed number field the Tab key skips; its name comes from indexe(nom, i), the same pair the
// TextGris accessors look up.
QLineEdit* gris(QWidget* parent, const QString& nom, int i, const Rect& r) {
    QLineEdit* t = Controles::grise(Controles::nombre(parent, indexe(nom, i), r));
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}
// Bold italic 9.75 title, the frame coloured fond with white text.
QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r, const QColor& fond) {
    QGroupBox* g = Controles::cadre(parent, nom, titre, r, {police(9.75, true, true)});
    Colore(g, fond, Qt::white);
    return g;
}
}  // namespace

// source_ is kept for construire, where it decides the position of one title.
FeuillePesee::FeuillePesee(const QString& nom, Source source) : Fenetre(nom), source_(source) {}

// Each accessor looks a control up by the name construire gave it; the two names must stay
// identical.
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

    // Title 2 starts at 6960 for a litter (Portee) and at 7200 otherwise; the other three
    // positions are fixed.
    const int gaucheTitres[] = {120, 3360, source_ == Source::Portee ? 6960 : 7200, 8880};
    const int largeurTitres[] = {3120, 3600, 1560, 1800};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Controles::etiquette(s, indexe(QStringLiteral("LabelTitre"), i), QString(),
                                         {gaucheTitres[i], 120, largeurTitres[i], 375}, {police(12, true, true)});
        // Translucent with white text so the titles show the window's background.
        l->setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        // Title 3 is created but hidden.
        if (i == 3) l->hide();
    }

    // One calendar serves both editable dates; it is raised after the grid is built, so no frame
    // or grid covers it.
    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(1920, 960);

    // "Enregistrement Pesée".
    QGroupBox* pesee = cadre(s, QStringLiteral("Frame1"), QStringLiteral("Enregistrement Pesée"), {120, 600, 5175, 4935}, QColor(192, 0, 0));
    etiquette(pesee, QStringLiteral(" Date"), {120, 360, 1800, 255});
    const Controles::ChampDate date0 = Controles::champDate(pesee, 0, {1920, 360, 1095, 285}, {3060, 330, 375, 345}, calendrier);
    etiquette(pesee, QStringLiteral(" Age"), {3540, 360, 555, 255});
    // The TextGris0 index does not follow screen order: 0 is the age, 7 the birth weight, then 1
    // to 6 run down the frame.
    gris(pesee, QStringLiteral("TextGris0"), 0, {4200, 360, 855, 285});
    etiquette(pesee, QStringLiteral(" Pds Naiss"), {120, 780, 1800, 255});
    gris(pesee, QStringLiteral("TextGris0"), 7, {1920, 780, 855, 285});
    etiquette(pesee, QStringLiteral(" Poids total (kg)"), {120, 1200, 1800, 255});
    QLineEdit* total = Controles::nombre(pesee, indexe(QStringLiteral("TextNb"), 0), {1920, 1200, 855, 285}, largeur(&FicheViande::PoidsTotal));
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
    // The aptitude list is Combo1(1) although it is built first; the ages list below is Combo1(0).
    QComboBox* aptitude = Controles::liste(pesee, indexe(QStringLiteral("Combo1"), 1), {1920, 3300, 3135, 315}, false);
    etiquette(pesee, QStringLiteral(" Niveau"), {120, 3720, 1800, 255});
    // TextNb(3), the only number field built without a largeur limit.
    QLineEdit* niveau = Controles::nombre(pesee, indexe(QStringLiteral("TextNb"), 3), {1920, 3720, 855, 285});
    QPushButton* plus0 = Controles::plus(pesee, indexe(QStringLiteral("CommandPlus"), 0), {2880, 3720, 255, 285});
    etiquette(pesee, QStringLiteral(" Observation"), {120, 4140, 1800, 255});
    QTextEdit* observation =
        Controles::boiteTexte(pesee, indexe(QStringLiteral("RichTextBox"), 0), {1920, 4080, 3135, 735}, largeur(&FicheViande::Observation));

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
    QLineEdit* gmq = Controles::nombre(estimations, indexe(QStringLiteral("TextNb"), 1), {1740, 300, 855, 285}, largeur(&FicheViande::GmqObjectif));
    etiquette(estimations, QStringLiteral("  Objectif Date"), {120, 660, 1560, 255});
    const Controles::ChampDate date1 =
        Controles::champDate(estimations, 1, {1740, 660, 1095, 285}, {2880, 630, 375, 345}, calendrier);
    etiquette(estimations, QStringLiteral("-----> Poids (kg)"), {120, 1020, 1560, 255});
    gris(estimations, QStringLiteral("TextGris2"), 0, {1740, 1020, 855, 285});
    etiquette(estimations, QStringLiteral("OU"), {120, 1340, 495, 255});
    etiquette(estimations, QStringLiteral(" Objectif Poids (kg)"), {120, 1640, 1560, 255});
    QLineEdit* objectif =
        Controles::nombre(estimations, indexe(QStringLiteral("TextNb"), 2), {1740, 1640, 855, 285}, largeur(&FicheViande::PoidsObjectif));
    etiquette(estimations, QStringLiteral("-----> Date"), {120, 2000, 1560, 255});
    // The date reached at the target weight: shown only, disabled, unfocusable and grey, with no
    // calendar button.
    auto* date2 = Controles::place(new ChampDateMasque(estimations), indexe(QStringLiteral("MaskEdBoxDate"), 2), {1740, 2000, 1095, 285});
    date2->setEnabled(false);
    date2->setFocusPolicy(Qt::NoFocus);
    ColoreSaisie(date2, QColor(224, 224, 224), Qt::black);

    // Enregistrer sits on the surface, outside the three frames.
    QPushButton* enregistrer = Controles::bouton(s, indexe(QStringLiteral("Command1"), 0), QStringLiteral("Enregistrer"), {6360, 5100, 1575, 375});
    Controles::faceBouton(enregistrer, QColor(192, 255, 192));

    auto* graphique = Controles::place(new GraphiqueCourbes(s), QStringLiteral("Graph1"), {9000, 600, 5535, 4935});
    graphique->titres(QStringLiteral("Age (jours)"), QStringLiteral("Poids (kg)"));

    auto* grille = Controles::place(new Grille(s), QStringLiteral("Grid1"), {120, 5640, 14415, 3675});
    // The grid's key presses go through eventFilter first, for deletion.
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
    // The array order matches each field's TextNb index: 0 total weight, 1 GMQ, 2 target weight, 3
    // level; leaving a field calls CalculeCroissance with that index.
    QLineEdit* nombres[] = {total, gmq, objectif, niveau};
    for (int i = 0; i < 4; ++i) {
        const int index = i == 3 ? 3 : i;
        installe(nombres[i], {.couleurs = Couleurs::ChampActif,
                              .toucheBas = ToucheBas::EntreePasseChamp,
                              .filtre = Filtre::Decimal,
                              .sortie = [this, index] { CalculeCroissance(index); }});
    }
    // Only the two editable dates get these behaviours; date2 gets none.
    for (ChampDateMasque* d : {date0.champ, date1.champ}) {
        d->setEntreePasseChamp(true);
        d->setCouleursFocus(true);
        d->setRetourArriereVide(true);
    }
    ChampDateMasque* dates[] = {date0.champ, date1.champ, date2};
    // All three dates, date2 included, call ControleDatePesee with their position 0 to 2;
    // textChanged also fires when code sets the text.
    for (int i = 0; i < 3; ++i) connect(dates[i], &QLineEdit::textChanged, this, [this, i] { ControleDatePesee(i); });
    for (QComboBox* c : {ages, aptitude}) surChoix(c, this, [this] { AfficheCroissanceType(); });
    // Both "+" buttons open the same window, whichever list they sit beside.
    for (QPushButton* b : {plus0, plus1}) connect(b, &QPushButton::clicked, this, [] { OuvreFenetre(QStringLiteral("PropAnimViande")); });
    connect(enregistrer, &QPushButton::clicked, this, &FeuillePesee::Enregistre);

    // Grey fields and date2 take no focus and are left out; the chain runs from the first date to
    // the grid.
    QWidget* ordre[] = {date0.champ, date0.bouton, total, aptitude, niveau, plus0, observation, ages, plus1,
                        gmq, date1.champ, date1.bouton, objectif, enregistrer, grille};
    for (size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);

    // Position in twips; the size is frozen only after the client area is set.
    move(Twips::px(345), Twips::px(1335));
    tailleClient(14655, 9435);
    setFixedSize(size());
}

bool FeuillePesee::eventFilter(QObject* objet, QEvent* e) {
    // Only key presses on the control named Grid1 are examined.
    if (e->type() == QEvent::KeyPress && objet->objectName() == QStringLiteral("Grid1")) {
        // Backspace, Delete and Ctrl+Break ask to delete; other keys move as usual.
        if (ConventionsSaisie::toucheEffacement(ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e)))) {
            SupprimePesee();
            // Consumed, so the grid never sees the delete key.
            return true;
        }
    }
    // All other events go to the base window's filter.
    return Fenetre::eventFilter(objet, e);
}
