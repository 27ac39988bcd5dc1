#include "lists/PropAnimViande.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FichierLigne.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/NombreNegatif.h"
#include "ui/Twips.h"

namespace {
const QString FichierReproduction = QStringLiteral("\\Propos\\Animaux\\PropViande.fic");
const QString FichierCourbe = FichiersListes::CroissViande;

const QColor Fond(255, 192, 128);
const QColor Orange(255, 128, 0);
const QColor Blanc(255, 255, 255);
const QColor Marine(0, 0, 128);

// Item data of List0: the typical weight (text) and daily gain at the item's age.
constexpr int RolePoids = Qt::UserRole + 1;
constexpr int RoleGmq = Qt::UserRole + 2;

// The four reproduction values: box index, label, digits, first-run value.
struct ValeurRepro {
    int index;
    const char16_t* libelle;
    int chiffres;
    const char16_t* defaut;
};
const ValeurRepro Reproduction[4] = {
    {0, u" Durée gestation", 3, u"114"},
    {1, u" I M B", 3, u"150"},
    {2, u" Age repro (mois)", 2, u"12"},
    {10, u" Retour chaleurs", 2, u"30"},
};

// The aptitudes: the label-only editor with the official-item test; the code is written blank.
const Liste::ModeleListe ModeleAptitudes{
    .nom = QStringLiteral("PropAnimViande"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Reproduction & Croissance"),
    .fichier = FichiersListes::PerfViande,
    .saveur = Liste::Saveur::LibelleSeul,
    .fenetre = {10350, 2325, 4785, 7380},
    .protegeOfficiels = true,
    .suppression = Liste::Suppression::Confirmation,
    .codeEcrit = Liste::CodeEcrit::Blancs,
    .etiquetteAjoutRapide = QStringLiteral("PropAnimViande"),
    .reaffichees = Liste::listesReaffichees({QStringLiteral("PropAnimViande")}),
};

using Controles::police;

// The labels: bold white on their colour, unnamed.
QLabel* etiquette(QWidget* parent, const QString& texte, const Liste::Rect& r, const QColor& fond) {
    return Controles::etiquette(parent, QString(), texte, r, {police(8.25, true), fond, Blanc});
}

// Keys of List0: the delete keys.
class FiltreCourbe : public QObject {
public:
    FiltreCourbe(QListWidget* liste, std::function<void()> suppression)
        : QObject(liste), liste_(liste), suppression_(std::move(suppression)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != liste_ || e->type() != QEvent::KeyPress) return false;
        if (!ConventionsSaisie::toucheEffacement(ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e)))) return false;
        suppression_();
        return true;
    }

private:
    QListWidget* liste_;
    std::function<void()> suppression_;
};
}  // namespace

PropAnimViande::PropAnimViande() : Fenetre(nom()), aptitudes_(this, ModeleAptitudes) {}

QLineEdit* PropAnimViande::TextInteger(int i) {
    return controle<QLineEdit>(QStringLiteral("TextInteger(%1)").arg(i));
}

QGroupBox* PropAnimViande::cadre(const QString& nom, const QString& titre, const Liste::Rect& r, const QColor& fond) {
    return Controles::cadre(surface(), nom, titre, r, {police(9.75, true, true), fond, Marine});
}

QLineEdit* PropAnimViande::champ(QWidget* parent, int index, int longueur, const Liste::Rect& r) {
    auto* t = Controles::place(new QLineEdit(parent), Controles::indexe(QStringLiteral("TextInteger"), index), r);
    t->setMaxLength(longueur);
    t->setAlignment(Qt::AlignRight);
    t->setFont(police(8.25, false));
    return t;
}

void PropAnimViande::construire() {
    setCaption(ModeleAptitudes.titre);
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);

    QGroupBox* repro = cadre(QStringLiteral("PropReproFrame"), QStringLiteral("Reproduction"), {120, 60, 4455, 1695}, Fond);
    for (int i = 0; i < 4; ++i) {
        const ValeurRepro& v = Reproduction[i];
        const int haut = 330 + 330 * i;
        etiquette(repro, QString::fromUtf16(v.libelle), {120, haut, 2415, 255}, Orange);
        champ(repro, v.index, v.chiffres, {2640, haut - 15, 615, 285});
    }
    etiquette(repro, QStringLiteral(" jours"), {3360, 330 + 330 * 3, 615, 255}, Orange);

    QGroupBox* croiss = cadre(QStringLiteral("PropCroissFrame"), QStringLiteral("Croissance"), {120, 1845, 4455, 2535}, Fond);
    etiquette(croiss, QStringLiteral(" Ages pesées (jours)"), {120, 300, 1815, 255}, Orange);
    auto* list0 = Controles::listeLibelles(croiss, QStringLiteral("List0"), {120, 555, 1815, 1860});
    etiquette(croiss, QStringLiteral(" Poids type à cet âge (kg)"), {2055, 555, 2280, 255}, Orange);
    champ(croiss, 3, 4, {2055, 810, 855, 285})->setEnabled(false);
    etiquette(croiss, QStringLiteral(" GMQ type à cet âge (gr)"), {2055, 1215, 2280, 255}, Orange);
    champ(croiss, 4, 6, {2055, 1470, 855, 285})->setEnabled(false);
    auto* command0 = new QPushButton(QStringLiteral("+"), croiss);
    command0->setObjectName(QStringLiteral("Command0"));
    command0->setFont(police(12, true));
    Twips::place(command0, 2055, 1935, 375, 375);

    QGroupBox* perf = cadre(QStringLiteral("PropPerfFrame"), QStringLiteral("Aptitudes et Performances"), {120, 4470, 4455, 2415}, Fond);
    auto* list1 = Controles::listeLibelles(perf, QStringLiteral("List1"), {120, 300, 4215, 1275});
    etiquette(perf, QStringLiteral(" Intitulé"), {120, 1665, 735, 255}, Orange);
    auto* text1 = new QLineEdit(perf);
    text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(text1, 120, 1920, 2880, 285);
    auto* command1 = new QPushButton(QStringLiteral("Enregistrer"), perf);
    command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(command1, 3120, 1875, 1215, 375);

    // The recording frame of a new age lies over the aptitudes when shown.
    QGroupBox* enreg = cadre(QStringLiteral("PropCroissFrameEnreg"), QStringLiteral("Croissance (enregistrement)"),
                             {120, 4470, 4455, 2415}, Orange);
    etiquette(enreg, QStringLiteral(" Age pesée (jours)"), {120, 330, 2535, 255}, Fond);
    champ(enreg, 5, 3, {2760, 315, 735, 285});
    etiquette(enreg, QStringLiteral(" Poids type à cet âge (kg)"), {120, 750, 2535, 255}, Fond);
    champ(enreg, 6, 3, {2760, 735, 735, 285});
    etiquette(enreg, QStringLiteral(" GMQ type à cet âge (gr)"), {120, 1170, 2535, 255}, Fond);
    champ(enreg, 7, 4, {2760, 1155, 735, 285});
    auto* command2 = new QPushButton(QStringLiteral("Enregistrer"), enreg);
    command2->setObjectName(QStringLiteral("Command2"));
    Twips::place(command2, 120, 1800, 1215, 375);
    auto* command3 = new QPushButton(QStringLiteral("X"), enreg);
    command3->setObjectName(QStringLiteral("Command3"));
    Twips::place(command3, 3960, 1800, 375, 375);
    enreg->hide();
    // The frames' caption font is theirs alone.
    for (QWidget* w : std::initializer_list<QWidget*>{list0, list1, text1, command1, command2, command3}) w->setFont(police(8.25, false));

    connect(list0, &QListWidget::itemSelectionChanged, this, &PropAnimViande::List0_Click);
    // A click on the age already current shows it too (after a deletion the boxes are empty).
    connect(list0, &QListWidget::itemClicked, this, &PropAnimViande::List0_Click);
    list0->installEventFilter(new FiltreCourbe(list0, [this] { List0_Suppression(); }));
    connect(command0, &QPushButton::clicked, this, &PropAnimViande::Command0_Click);
    connect(command1, &QPushButton::clicked, this, [this] { aptitudes_.enregistre(); });
    connect(command2, &QPushButton::clicked, this, &PropAnimViande::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &PropAnimViande::Command3_Click);
    aptitudes_.attache({list1, text1, nullptr, command1});
    installeConventions();

    tailleClient(4785 - 90, 7380 - 405);
    setFixedSize(size());
    move(Twips::px(10350), Twips::px(2325));
}

void PropAnimViande::installeConventions() {
    using namespace ConventionsSaisie;
    auto* command1 = controle<QPushButton>(QStringLiteral("Command1"));
    // The aptitude label: after an erasing key the next character passes as typed; Enter presses
    // "Enregistrer" of the aptitudes.
    installe(controle<QLineEdit>(QStringLiteral("Text1")), {.couleurs = Couleurs::TexteFocus,
                                                             .toucheBas = ToucheBas::SignaleEffacementCode,
                                                             .enregistrer = command1,
                                                             .drapeauTouche = &aptitudes_.drapeauTouche,
                                                             .lisDrapeau = true});
    // The value boxes: digits only, also just after an erasing key in the aptitude label (its key
    // flag opens no value box to other characters); an erasing key empties the box; Enter moves on
    // and presses "Enregistrer" of the aptitudes.
    for (int i : {0, 1, 2, 10, 5, 6, 7}) {
        Regles r{.couleurs = Couleurs::ChampActif,
                 .toucheBas = ToucheBas::EffacementVideChamp,
                 .filtre = Filtre::CodeNumerique,
                 .enregistrer = command1};
        if (i == 5) r.sortie = [this] { formateAge(); };
        if (i == 0 || i == 10) r.sortie = [this, i] { controleReproduction(i); };
        installe(TextInteger(i), r);
    }
}

void PropAnimViande::Form_Load() {
    MetPremierPlan(this);
    aptitudes_.charge();
    litReproduction();
    litCourbe();
}

void PropAnimViande::Form_Unload(bool& annule) {
    // A duration below zero is never written: the window stays open on its box.
    if (NombreNegatif::refuse({TextInteger(0), TextInteger(1), TextInteger(2), TextInteger(10)})) {
        annule = true;
        return;
    }
    // The three files in one commit: refused, none is written and the window stays open with what
    // it holds.
    Ecritures e;
    e.remplace(ModeleAptitudes.fichier, Listes::octets(aptitudes_.fiches()));
    e.remplace(FichierReproduction, FichierLigne::ligne(valeursReproduction()));
    e.remplace(FichierCourbe, Listes::octets(fichesCourbe()));
    if (!SignaleAjout(e.execute())) {
        annule = true;
        return;
    }
    Liste::reafficheSiCoquille(ModeleAptitudes.reaffichees);
}

// ---- ParametresReproduction ----

void PropAnimViande::litReproduction() {
    const auto lues = FichierLigne::lit(FichierReproduction, 4);
    for (int i = 0; i < 4; ++i) {
        const ValeurRepro& v = Reproduction[i];
        QString texte = lues ? lues->at(i) : QString::fromUtf16(v.defaut);
        TextInteger(v.index)->setText(texte);
        // A value that cannot stand (0) gives way to the first-run value.
        if ((v.index == 0 || v.index == 10) && Conversions::Val(texte) == 0) texte = QString::fromUtf16(v.defaut);
        valeursLues_[v.index] = texte;
    }
}

void PropAnimViande::controleReproduction(int index) {
    QLineEdit* t = TextInteger(index);
    if (Conversions::Val(t->text()) != 0) return;
    Messages::boite(QStringLiteral("Valeur incorrecte"), Messages::BoutonOK | Messages::IconeCritique);
    t->setText(valeursLues_.value(index));
}

std::vector<FichierLigne::Valeur> PropAnimViande::valeursReproduction() {
    // A gestation length or return delay emptied and never left is refused as when it is left: the
    // value read at the opening comes back and is written.
    for (int i : {0, 10}) controleReproduction(i);
    std::vector<FichierLigne::Valeur> valeurs;
    for (const ValeurRepro& v : Reproduction) valeurs.push_back(FichierLigne::Valeur::N(Conversions::Val(TextInteger(v.index)->text())));
    return valeurs;
}

// ---- CourbeCroissance ----

namespace {
// An age at its place in the list kept in text order.
void ajouteAge(QListWidget* l, const QString& age, const QString& poids, int gmq) {
    auto* it = new QListWidgetItem(age);
    it->setData(RolePoids, poids);
    it->setData(RoleGmq, gmq);
    l->insertItem(Liste::placeTriee(l, age), it);
}
}  // namespace

void PropAnimViande::litCourbe() {
    QListWidget* l = controle<QListWidget>(QStringLiteral("List0"));
    l->clear();
    for (const ElementListe& e : Listes::lit(FichierCourbe)) ajouteAge(l, e.libelle, e.code.trimmed(), e.entier);
    if (l->count() > 0) l->setCurrentRow(0);
}

QList<FicheProposition> PropAnimViande::fichesCourbe() {
    QListWidget* l = controle<QListWidget>(QStringLiteral("List0"));
    QList<FicheProposition> fiches;
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* it = l->item(i);
        // NumAnimal 1 in every record, as the first-run content has it; no reader uses it.
        fiches << Listes::fiche(it->text(), it->data(RolePoids).toString(), 1, it->data(RoleGmq).toInt());
    }
    return fiches;
}

void PropAnimViande::List0_Click() {
    const QList<QListWidgetItem*> choisi = controle<QListWidget>(QStringLiteral("List0"))->selectedItems();
    if (choisi.isEmpty()) return;
    const QListWidgetItem* it = choisi.first();
    TextInteger(3)->setText(it->data(RolePoids).toString());
    TextInteger(4)->setText(QString::number(it->data(RoleGmq).toInt()));
}

void PropAnimViande::List0_Suppression() {
    Messages::bip();
    const int reponse = Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                                        QStringLiteral("Suppression d'un élément de la liste"));
    QListWidget* l = controle<QListWidget>(QStringLiteral("List0"));
    const QList<QListWidgetItem*> sel = l->selectedItems();
    if (reponse != Messages::Oui || sel.isEmpty()) return;
    delete l->takeItem(l->row(sel.first()));
    TextInteger(3)->clear();
    TextInteger(4)->clear();
}

void PropAnimViande::Command0_Click() {
    controle<QGroupBox>(QStringLiteral("PropCroissFrameEnreg"))->show();
    controle<QGroupBox>(QStringLiteral("PropCroissFrameEnreg"))->raise();
    TextInteger(5)->setFocus();
}

// The age on at least three digits: 5 becomes 005; an empty box stays empty.
void PropAnimViande::formateAge() {
    QLineEdit* age = TextInteger(5);
    if (!age->text().isEmpty()) age->setText(Conversions::Format(Conversions::Val(age->text()), QStringLiteral("000")));
}

// Adds an age at its place in the curve. An empty or zero age, or a 52nd age, is refused.
void PropAnimViande::Command2_Click() {
    QListWidget* l = controle<QListWidget>(QStringLiteral("List0"));
    QLineEdit* age = TextInteger(5);
    auto refuse = [&](const QString& texte) {
        Messages::bip();
        Messages::boite(texte, Messages::BoutonOK | Messages::IconeCritique, QStringLiteral("Enregistrement"));
        age->setFocus();
    };
    if (Conversions::Val(age->text()) < 1) return refuse(QStringLiteral("Veuillez renseigner l'âge"));
    if (NombreNegatif::refuse({TextInteger(6), TextInteger(7)})) return;
    if (l->count() >= AgesMax) return refuse(QStringLiteral("Nombre maximum d'âges atteint"));
    formateAge();
    ajouteAge(l, age->text(), Conversions::Nombre(Conversions::Val(TextInteger(6)->text())),
              Conversions::Sature<int>(Conversions::Val(TextInteger(7)->text())));
    Command3_Click();
    resteApresEnregistrement();
}

void PropAnimViande::Command3_Click() {
    for (int i : {5, 6, 7}) TextInteger(i)->clear();
    controle<QGroupBox>(QStringLiteral("PropCroissFrameEnreg"))->hide();
}

DECLARE_FENETRE(PropAnimViande)
