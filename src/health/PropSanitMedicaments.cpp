/*
 * Builds and drives the medicine catalogue window: construire lays out the sorted name list and
 * the card, Form_Load fills the six choice boxes and the list, and Command1_Click turns the card
 * into a FicheMedicament that is either rewritten or appended. The state shared by the handlers is
 * ouverte_. A double-click loads it with the opened row, and while it is active a save rewrites
 * that row's record number instead of adding one. A mouse press, a save, a delete or a new load
 * releases it. Every save and delete clears the card and rebuilds the list from the store, so each
 * row's stored number matches its record.
 */
#include "health/PropSanitMedicaments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/FicheMedicament.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/AjoutRapide.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/EditeurListe.h"
#include "ui/Echecs.h"
#include "ui/ListesChoix.h"
#include "ui/MarqueSuppression.h"
#include "ui/NombreNegatif.h"
#include "ui/Tris.h"

namespace {
using Controles::largeur;
using Controles::indexe;
using Controles::police;
using Controles::Rect;

// Fond is set on the surface and reused in the plain captions' appearance, while Orange is used
// only by the section captions' appearance.
const QColor Fond(255, 192, 128);
const QColor Orange(255, 128, 0);

// The six choice boxes: their file (none for the health parties), the end rule of their list, the
// width that the record keeps of their text, the list window of their "+" and the tag it leaves.
struct Choix {
    // Null only for the health parties box (row 5), which remplitChoix fills from the parties file
    // instead of a list file.
    const QString* fichier;
    bool finParCaractere;  // the list ends at a label below "0"; otherwise at a record never written
    // Passed to ListesChoix::choisitEgal in List0_DblClick when a stored member is matched back to
    // an entry of its box.
    int largeur;
    const char16_t* fenetre;
    const char16_t* tag;
};
// Indexed by box number, in the order of the Combo1 boxes and of the members read back in
// List0_DblClick: 0 administration, 1 packaging, 2 unit, 3 "par" unit, 4 indications, 5 supplier.
// Rows 0 to 3 open the same window and differ only by the index ending their tag, which tells that
// window which of its four lists to focus; only row 0 uses the end-at-character rule.
const Choix ChoixCarte[PropSanitMedicaments::NombreChoix] = {
    {&FichiersListes::ModeAdministration, true, 40, u"PropSanitAdministration", u"PropSanitAdministration0"},
    {&FichiersListes::Conditionnement, false, 40, u"PropSanitAdministration", u"PropSanitAdministration1"},
    {&FichiersListes::Unites, false, 10, u"PropSanitAdministration", u"PropSanitAdministration2"},
    {&FichiersListes::UnitesPar, false, 20, u"PropSanitAdministration", u"PropSanitAdministration3"},
    {&FichiersListes::Affections, false, 40, u"PropSanitAffections", u"PropSanitAffections"},
    {nullptr, false, 40, u"PropTiersSanit", u"PropTiersSanit"},
};

// The card's boxes and where they stand; their captions with their leading blanks.
struct Place {
    const char16_t* legende;
    Rect etiquette;
};

// Yields an empty string when no entry is current (index -1), as Form_Load leaves every box when
// no health party is readable, so the record gets an empty member.
QString choisi(const QComboBox* c) {
    return c->currentIndex() >= 0 ? c->currentText() : QString();
}

}  // namespace

PropSanitMedicaments::PropSanitMedicaments() : Fenetre(nom()) {}

// Each accessor finds its widget by the object name construire gave it; indexed ones build the
// name with indexe, so a name changed in construire must change here too.
QListWidget* PropSanitMedicaments::List0() { return controle<QListWidget>(QStringLiteral("List0")); }
QLineEdit* PropSanitMedicaments::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QLineEdit* PropSanitMedicaments::TextQte(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextQte"), i)); }
QComboBox* PropSanitMedicaments::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* PropSanitMedicaments::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
QRadioButton* PropSanitMedicaments::Option1(int i) { return controle<QRadioButton>(indexe(QStringLiteral("Option1"), i)); }
QCheckBox* PropSanitMedicaments::Check1(int i) { return controle<QCheckBox>(indexe(QStringLiteral("Check1"), i)); }
QTextEdit* PropSanitMedicaments::RichTextBox1() { return controle<QTextEdit>(QStringLiteral("RichTextBox1")); }
ChampDateMasque* PropSanitMedicaments::MaskEdBoxDate(int i) {
    return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i));
}
QPushButton* PropSanitMedicaments::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* PropSanitMedicaments::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

// Creates every control on the surface, wires the six "+" buttons, the save button and the list
// gestures, then sets input conventions, the Enter and tab order, and a fixed window size. The
// object names given here are what the accessors look up.
void PropSanitMedicaments::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Médicaments"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);
    const Controles::Apparence legende{police(8.25, true), Orange, Qt::white};
    const Controles::Apparence simple{police(8.25, true), Fond, QColor(0, 0, 128)};
    auto etiquette = [&](const QString& texte, const Rect& r, const Controles::Apparence& a) {
        return Controles::etiquette(s, QString(), texte, r, a);
    };
    // The length handed to Controles::borne comes from largeur on the FicheMedicament member the
    // box fills, so each box's bound follows the record layout.
    auto texte = [&](const QString& nom, int i, const Rect& r, int longueur) {
        auto* t = Controles::place(new QLineEdit(s), indexe(nom, i), r);
        Controles::borne(t, longueur);
        return t;
    };
    // Filled by choix so the tab order built below can still reach each "+" button after the boxes
    // exist.
    QPushButton* plus[NombreChoix] = {};
    // The "+" sits 120 units right of the box's end on the same top: box 0 at 4800 with width 3000
    // puts its "+" at 7920. The handler captures i so CommandPlus_Click knows which ChoixCarte row
    // to use.
    auto choix = [&](int i, const Rect& r) {
        QComboBox* c = Controles::liste(s, indexe(QStringLiteral("Combo1"), i), r, false);
        plus[i] = Controles::plus(s, indexe(QStringLiteral("CommandPlus"), i), {r.gauche + r.largeur + 120, r.haut, 375, 315});
        connect(plus[i], &QPushButton::clicked, this, [this, i] { CommandPlus_Click(i); });
        return c;
    };

    QListWidget* list0 = Controles::listeLibelles(s, QStringLiteral("List0"), {120, 120, 3000, 7080});
    list0->setUniformItemSizes(true);

    // x is the caption column and champ the field column; the rows go down in steps of 360 from
    // 120, except the taller observations box, which pushes the supplier row to 5040.
    const int x = 3240, champ = 4800;
    etiquette(QStringLiteral(" Nom"), {x, 120, 1455, 255}, legende);
    QLineEdit* text0 = texte(QStringLiteral("Text"), 0, {champ, 120, 3600, 285}, largeur(&FicheMedicament::NomProduit));
    etiquette(QStringLiteral(" Matière active"), {x, 480, 1455, 255}, legende);
    QLineEdit* text1 = texte(QStringLiteral("Text"), 1, {champ, 480, 3600, 285}, largeur(&FicheMedicament::MatiereActive));
    etiquette(QStringLiteral(" Administration"), {x, 840, 1455, 255}, legende);
    QComboBox* c0 = choix(0, {champ, 840, 3000, 315});
    etiquette(QStringLiteral(" Conditionnement"), {x, 1200, 1455, 255}, legende);
    QComboBox* c1 = choix(1, {champ, 1200, 3000, 315});
    etiquette(QStringLiteral(" Posologie :"), {x, 1560, 1455, 255}, legende);
    etiquette(QStringLiteral("Qté"), {champ, 1560, 375, 255}, simple);
    QLineEdit* q0 = texte(QStringLiteral("TextQte"), 0, {5220, 1560, 615, 285}, largeur(&FicheMedicament::Quantite));
    etiquette(QStringLiteral("Unité"), {5940, 1560, 495, 255}, simple);
    QComboBox* c2 = choix(2, {6480, 1560, 1320, 315});
    etiquette(QStringLiteral(" par"), {champ, 1920, 375, 255}, simple);
    QComboBox* c3 = choix(3, {5220, 1920, 2580, 315});
    etiquette(QStringLiteral(" Fréquence :"), {x, 2280, 1455, 255}, legende);
    QLineEdit* q1 = texte(QStringLiteral("TextQte"), 1, {champ, 2280, 615, 285}, largeur(&FicheMedicament::Frequence));
    etiquette(QStringLiteral("par jour"), {5520, 2280, 855, 255}, simple);
    auto* o0 = Controles::option<QRadioButton>(s, indexe(QStringLiteral("Option1"), 0), QStringLiteral("pendant"),
                                               {champ, 2640, 1095, 255}, simple);
    auto* o1 = Controles::option<QRadioButton>(s, indexe(QStringLiteral("Option1"), 1), QStringLiteral("tous les"),
                                               {5940, 2640, 1095, 255}, simple);
    QLineEdit* q2 = texte(QStringLiteral("TextQte"), 2, {7080, 2640, 615, 285}, largeur(&FicheMedicament::NbJours));
    etiquette(QStringLiteral("jours"), {7800, 2640, 615, 255}, simple);
    // The milk fields are never shown.
    etiquette(QStringLiteral(" Rémanence lait (jours)"), {x, 3000, 2415, 255}, legende)->hide();
    QLineEdit* q3 = texte(QStringLiteral("TextQte"), 3, {5760, 3000, 615, 285}, largeur(&FicheMedicament::RemanenceLait));
    q3->hide();
    // The meat caption and box take exactly the rects of the hidden milk caption and box, so the
    // milk pair must stay hidden or the two would overlap.
    etiquette(QStringLiteral(" Rémanence viande (jours)"), {x, 3000, 2415, 255}, legende);
    QLineEdit* q4 = texte(QStringLiteral("TextQte"), 4, {5760, 3000, 615, 285}, largeur(&FicheMedicament::RemanenceViande));
    etiquette(QStringLiteral(" Traites éliminées"), {6480, 3000, 1455, 255}, legende)->hide();
    QLineEdit* q5 = texte(QStringLiteral("TextQte"), 5, {8040, 3000, 615, 285}, largeur(&FicheMedicament::TraitesEliminees));
    q5->hide();
    auto* k0 = Controles::option<QCheckBox>(s, indexe(QStringLiteral("Check1"), 0), QStringLiteral("Préventif"),
                                            {x, 3360, 1335, 255}, simple);
    auto* k1 = Controles::option<QCheckBox>(s, indexe(QStringLiteral("Check1"), 1), QStringLiteral("Curatif"),
                                            {champ, 3360, 1335, 255}, simple);
    etiquette(QStringLiteral(" Indications"), {x, 3720, 1455, 255}, legende);
    QComboBox* c4 = choix(4, {champ, 3720, 3000, 315});
    etiquette(QStringLiteral(" Observations"), {x, 4080, 1455, 255}, legende);
    QTextEdit* obs = Controles::boiteTexte(s, QStringLiteral("RichTextBox1"), {champ, 4080, 3600, 855}, largeur(&FicheMedicament::ObservationProduit));
    etiquette(QStringLiteral(" Fournisseur"), {x, 5040, 1455, 255}, legende);
    QComboBox* c5 = choix(5, {champ, 5040, 3000, 315});
    etiquette(QStringLiteral(" Facture"), {x, 5400, 1455, 255}, legende);
    QLineEdit* text2 = texte(QStringLiteral("Text"), 2, {champ, 5400, 1335, 285}, largeur(&FicheMedicament::Facture, 10));

    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(3360, 2400);
    etiquette(QStringLiteral(" Date achat"), {x, 5760, 1455, 255}, legende);
    // Date field 0 is the purchase date and 1 the expiry date, matching MaskEdBoxDate(0) and
    // MaskEdBoxDate(1) in List0_DblClick, videCarte and Command1_Click; both share the one
    // calendar frame.
    const Controles::ChampDate achat = Controles::champDate(s, 0, {champ, 5760, 1095, 285}, {5940, 5730, 375, 345}, calendrier);
    etiquette(QStringLiteral(" Coût unitaire"), {x, 6120, 1455, 255}, legende);
    QLineEdit* q6 = texte(QStringLiteral("TextQte"), 6, {champ, 6120, 1095, 285}, largeur(&FicheMedicament::CoutUnitaire));
    etiquette(QStringLiteral(" Qté totale"), {6120, 6120, 1095, 255}, legende);
    QLineEdit* q7 = texte(QStringLiteral("TextQte"), 7, {7320, 6120, 1095, 285}, largeur(&FicheMedicament::QuantiteTotale));
    etiquette(QStringLiteral(" Péremption"), {x, 6480, 1455, 255}, legende);
    const Controles::ChampDate peremption =
        Controles::champDate(s, 1, {champ, 6480, 1095, 285}, {5940, 6450, 375, 345}, calendrier);
    QPushButton* enregistrer = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {7080, 6840, 1335, 375});
    connect(enregistrer, &QPushButton::clicked, this, &PropSanitMedicaments::Command1_Click);
    // Raised after every control is created, so the shared calendar shows above the card fields it
    // overlaps.
    calendrier->raise();

    using namespace ConventionsSaisie;
    // All eleven boxes pass on Enter; the eight TextQte boxes, hidden ones included, also get
    // Filtre::Decimal.
    for (QLineEdit* t : {text0, text1, text2})
        installe(t, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp});
    for (QLineEdit* t : {q0, q1, q2, q3, q4, q5, q6, q7})
        installe(t, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});

    // Enter follows the tab order, the hidden boxes passed over.
    std::vector<QWidget*> ordre{text0, text1, c0, c1, q0, c2, c3, q2, q3, q4, q5, c4, obs, c5, text2, achat.champ, q6, q7,
                                peremption.champ, enregistrer, q1, plus[0], k1, k0, o1, o0, list0};
    // The "+" buttons 1 to 5 and the two calendar buttons come after the list, so they are reached
    // last; plus[0] already sits earlier in the order.
    for (int i = 1; i < NombreChoix; ++i) ordre.push_back(plus[i]);
    ordre.push_back(achat.bouton);
    ordre.push_back(peremption.bouton);
    Controles::ordreTab(ordre);

    // The erase callback receives the raw key code, and List0_KeyDown itself decides whether it is
    // an erase key.
    Liste::installeGestes(list0, {.appui = [this] { List0_MouseDown(); },
                                  .doubleClic = [this] { List0_DblClick(); },
                                  .effacement = [this](int code) { List0_KeyDown(code); }});

    // The client size is set first, then the resulting window size is frozen.
    tailleClient(8640, 7335);
    setFixedSize(size());
}

// Row 5 lists the health parties; the others read their list file, with Listes::lit for the row
// whose list ends at a character and litJusquAuNul for the rest.
void PropSanitMedicaments::remplitChoix(int i) {
    const Choix& c = ChoixCarte[i];
    QComboBox* combo = Combo1(i);
    if (!c.fichier) {
        ListesChoix::remplitTiers(combo, Tiers::Sanitaires);
        return;
    }
    ListesChoix::remplitElements(combo, c.finParCaractere ? Listes::lit(*c.fichier) : Listes::litJusquAuNul(*c.fichier), true);
}

// Sorts an index array instead of the names, so each row still carries its own record number in
// RoleNumero, which ficheOuverte, List0_DblClick and List0_KeyDown read back. For example,
// "vaccin" at position 0 and "Antibio" at position 1 come out as Antibio then vaccin, each with
// its own numero. Repaints are held off while the rows are added.
void PropSanitMedicaments::remplitMedicaments() {
    QListWidget* l = List0();
    const std::vector<Medicaments::Nom> noms = Medicaments::liste();
    std::vector<int> indices(noms.size());
    for (size_t i = 0; i < noms.size(); ++i) indices[i] = int(i);
    // Alphabetical order, letter case aside; equal names in record order.
    indices = Tris::ordonne(indices, GenreCle::Texte, [&](int i) { return noms[size_t(i)].nom; }, true);
    l->clear();
    l->setUpdatesEnabled(false);
    for (int i : indices) {
        auto* it = new QListWidgetItem(noms[size_t(i)].nom);
        it->setData(ListesChoix::RoleNumero, noms[size_t(i)].numero);
        l->addItem(it);
    }
    l->setUpdatesEnabled(true);
}

// Releases any opened medicine first, so ouverte_ never refers to a row of the list about to be
// rebuilt. Then each non-empty box gets its first entry only when at least one health party is
// readable. The defaults are "pendant" and "Curatif", with the focus on the name.
void PropSanitMedicaments::Form_Load() {
    MetPremierPlan(this);
    ouverte_.libere();
    for (int i = 0; i < NombreChoix; ++i) remplitChoix(i);
    remplitMedicaments();
    // With no health party recorded, no box shows a choice.
    const bool premiers = FichierCompteOps::lisibles<FicheTiers>(Tiers::Sanitaires) > 0;
    for (int i = 0; i < NombreChoix; ++i) Combo1(i)->setCurrentIndex(premiers && Combo1(i)->count() > 0 ? 0 : -1);
    Option1(0)->setChecked(true);
    Check1(1)->setChecked(true);
    Text(0)->setFocus();
}

// For each box, pairs its tag with a getter for the box and its refill, and hands the table to
// AjoutRapide::rechargeApresAjout on every activation, including the return from a "+" window.
void PropSanitMedicaments::Form_Activate() {
    std::vector<AjoutRapide::Entree> table;
    for (int i = 0; i < NombreChoix; ++i)
        table.push_back({QString::fromUtf16(ChoixCarte[i].tag), [this, i] { return Combo1(i); }, [this, i] { remplitChoix(i); }});
    AjoutRapide::rechargeApresAjout(table);
}

// ListeAppelee is what Command1_Click compares with this window's name to choose between closing
// and staying after a save; clearing it here keeps it from carrying over to a later opening.
void PropSanitMedicaments::Form_Unload(bool& /*annule*/) {
    Module1.ListeAppelee.clear();
}

// For example, box 2 opens PropSanitAdministration with the tag PropSanitAdministration2, and box
// 4 opens PropSanitAffections with its own name as tag.
void PropSanitMedicaments::CommandPlus_Click(int i) {
    AjoutRapide::ouvre(QString::fromUtf16(ChoixCarte[i].fenetre), QString::fromUtf16(ChoixCarte[i].tag));
}

// 0 stands for a new medicine; Command1_Click only rewrites when the number is above 0, and
// appends otherwise.
int PropSanitMedicaments::ficheOuverte() const {
    return ouverte_.actif() ? ouverte_.element().data(ListesChoix::RoleNumero).toInt() : 0;
}

// Pressing on the list drops change mode and clears only the name, so a save straight after a
// press is refused until a name is typed, and a double-click is needed to reopen a medicine.
void PropSanitMedicaments::List0_MouseDown() {
    Text(0)->clear();
    ouverte_.libere();
}

// Uses the first selected row's RoleNumero; with no selection, or if the read fails, the card and
// change mode stay as they were. ModeDuree other than 0 checks "tous les". PreventifCuratif sets
// the checks as 0 preventive only, 1 curative only, 2 both, and any other value checks neither.
// Each date box is reset to ChampDateMasque::Vide before the stored date is written in.
void PropSanitMedicaments::List0_DblClick() {
    const QList<QListWidgetItem*> s = List0()->selectedItems();
    if (s.isEmpty()) return;
    const int n = s.first()->data(ListesChoix::RoleNumero).toInt();
    FicheMedicament f;
    if (!Medicaments::lit(n, f)) return;
    Text(0)->setText(f.NomProduit.trimmed());
    Text(1)->setText(f.MatiereActive.trimmed());
    Text(2)->setText(f.Facture.trimmed());
    // This order fixes the TextQte indices: 0 quantity, 1 frequency, 2 days, 3 milk, 4 meat, 5
    // milkings, 6 unit cost, 7 total quantity, the same order Command1_Click writes back.
    const Texte<10>* quantites[8] = {&f.Quantite, &f.Frequence, &f.NbJours, &f.RemanenceLait, &f.RemanenceViande, &f.TraitesEliminees,
                                     &f.CoutUnitaire, &f.QuantiteTotale};
    for (int i = 0; i < 8; ++i) TextQte(i)->setText(quantites[i]->trimmed());
    Controles::fixeTexteEnregistre(RichTextBox1(), f.ObservationProduit.texte());
    const QString dates[2] = {f.DateAchat.trimmed(), f.Peremption.trimmed()};
    for (int i = 0; i < 2; ++i) {
        MaskEdBoxDate(i)->setText(ChampDateMasque::Vide);
        MaskEdBoxDate(i)->setText(dates[i]);
    }
    const QString membres[NombreChoix] = {f.Administration.texte(), f.Conditionnement.texte(), f.Unite.texte(),
                                          f.UnitePar.texte(),       f.Indication.texte(),      f.Fournisseur.texte()};
    for (int i = 0; i < NombreChoix; ++i) ListesChoix::choisitEgal(Combo1(i), membres[i], ChoixCarte[i].largeur);
    Option1(f.ModeDuree != 0 ? 1 : 0)->setChecked(true);
    Check1(0)->setChecked(f.PreventifCuratif == 0 || f.PreventifCuratif == 2);
    Check1(1)->setChecked(f.PreventifCuratif == 1 || f.PreventifCuratif == 2);
    // Loaded only after the card is filled, so ficheOuverte reports this record for the next save.
    ouverte_.charge(List0());
    Text(0)->setFocus();
}

// Leaves the choice boxes, option buttons and checks as they are; List0_KeyDown resets the choice
// boxes itself after a delete.
void PropSanitMedicaments::videCarte() {
    for (int i = 0; i < 3; ++i) Text(i)->clear();
    for (int i = 0; i < 8; ++i) TextQte(i)->clear();
    RichTextBox1()->clear();
    for (int i = 0; i < 2; ++i) MaskEdBoxDate(i)->setText(ChampDateMasque::Vide);
}

// Stops before building the record when any box is too long, when the name is blank or carries the
// deletion mark, or when one of the listed quantities is negative. TextQte(6), the unit cost, is
// not part of that negative check.
void PropSanitMedicaments::Command1_Click() {
    if (Controles::refuseTropLong(this)) return;
    const QString produit = Text(0)->text();
    if (produit.trimmed().isEmpty() || MarqueSuppression::porte(produit)) {
        Messages::bip();
        Messages::boite(QStringLiteral("Veuillez compléter les données"), Messages::BoutonOK | Messages::IconeCritique,
                        QStringLiteral("Enregistrement"));
        Text(0)->setFocus();
        return;
    }
    if (NombreNegatif::refuse({TextQte(0), TextQte(1), TextQte(2), TextQte(3), TextQte(4), TextQte(5), TextQte(7)})) return;
    // A value-initialised record, so any member not set below keeps its default.
    FicheMedicament f{};
    f.NomProduit = produit;
    f.MatiereActive = Text(1)->text();
    f.Administration = choisi(Combo1(0));
    f.Conditionnement = choisi(Combo1(1));
    f.Quantite = TextQte(0)->text();
    f.Unite = choisi(Combo1(2));
    f.UnitePar = choisi(Combo1(3));
    f.Frequence = TextQte(1)->text();
    f.ModeDuree = Option1(0)->isChecked() ? 0 : 1;
    f.NbJours = TextQte(2)->text();
    f.RemanenceLait = TextQte(3)->text();
    f.RemanenceViande = TextQte(4)->text();
    f.TraitesEliminees = TextQte(5)->text();
    const bool preventif = Check1(0)->isChecked(), curatif = Check1(1)->isChecked();
    // Both checked gives 2 and only preventive gives 0; anything else gives 1, so with neither
    // checked the medicine is saved as curative.
    f.PreventifCuratif = preventif && curatif ? 2 : preventif ? 0 : 1;
    f.Indication = choisi(Combo1(4));
    f.ObservationProduit = Controles::texteEnregistre(RichTextBox1());
    f.Fournisseur = choisi(Combo1(5));
    f.Facture = Text(2)->text();
    f.DateAchat = MaskEdBoxDate(0)->text();
    f.CoutUnitaire = TextQte(6)->text();
    f.QuantiteTotale = TextQte(7)->text();
    f.Peremption = MaskEdBoxDate(1)->text();
    // The reserve members are written empty on every save, so rewriting an opened medicine clears
    // whatever they held.
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    f.ReserveDate1 = QString();
    f.ReserveDate2 = QString();

    // An opened medicine is rewritten in place; a failed rewrite is reported against the catalogue
    // file and keeps the card and change mode. Otherwise the record is appended, and SignaleAjout
    // decides whether to go on.
    if (const int n = ficheOuverte(); n > 0) {
        if (!Medicaments::reecrit(n, f)) {
            SignaleEchec(Medicaments::Catalogue.fichier);
            return;
        }
    } else if (!SignaleAjout(Medicaments::ajoute(f))) {
        return;
    }
    // Reached only after a successful write: the card is cleared, the list is rebuilt since rows
    // may move, and change mode ends. The window closes only when Module1.ListeAppelee holds its
    // own name.
    videCarte();
    remplitMedicaments();
    ouverte_.libere();
    if (Module1.ListeAppelee == nom()) fermeApresEnregistrement();
    else resteApresEnregistrement();
}

// Only erase keys act. ouverte_.cible picks the row, with a negative index meaning none. The
// confirmation defaults to its second button, so Enter alone answers no.
void PropSanitMedicaments::List0_KeyDown(int codeTouche) {
    if (!ConventionsSaisie::toucheEffacement(codeTouche)) return;
    const int i = ouverte_.cible(List0());
    if (i < 0) return;
    const int n = List0()->item(i)->data(ListesChoix::RoleNumero).toInt();
    Messages::bip();
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un élément de la liste")) != Messages::Oui)
        return;
    if (!Medicaments::supprime(n)) {
        SignaleEchec(Medicaments::Catalogue.fichier);
        return;
    }
    videCarte();
    // Unlike after a save, every choice box goes back to its first entry, or to none when empty,
    // without the health-party test Form_Load makes.
    for (int i = 0; i < NombreChoix; ++i) Combo1(i)->setCurrentIndex(Combo1(i)->count() > 0 ? 0 : -1);
    remplitMedicaments();
    ouverte_.libere();
}

DECLARE_FENETRE(PropSanitMedicaments)
