#include "growth/FeuillePesee.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "growth/BandePesee.h"
#include "growth/FeuillePeseeInterne.h"
#include "growth/LigneCroissance.h"
#include "growth/Viande.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheProposition.h"
#include "store/FicheViande.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/GraphiqueCourbes.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

using namespace FeuillePeseeInterne;

namespace {
using Controles::indexe;
using Conversions::Val;

const QString Portee = QStringLiteral("Repro_Entrées_Cons");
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

// The text a control of another window shows: a list's text, a box's text.
QString texteControle(const QWidget* fenetre, const QString& nom) {
    const QWidget* w = fenetre->findChild<QWidget*>(nom);
    if (!w) return {};
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return w->property("text").toString();
}

// A count the source gives, shown in its box; below 1 it counts, and shows, as 1.
int16_t auMoinsUn(const QString& texte, QLineEdit* boite) {
    const int16_t v = sature16(Val(texte));
    boite->setText(v < 1 ? QStringLiteral("1") : texte);
    return std::max<int16_t>(1, v);
}

// A list filled with its items sorted by label, case aside (ties keep file order), each keeping its
// number as item data; none chosen.
void remplitTriee(QComboBox* c, std::vector<std::pair<QString, int>> elements) {
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [libelle, numero] : elements) c->addItem(libelle, numero);
    c->setCurrentIndex(-1);
}

// The litter the litter record window shows; 0 when it is not loaded.
int porteeAffichee() {
    Fenetre* portee = Fenetres::trouve(Portee);
    return portee && portee->estChargee() ? portee->property("numeroFiche").toInt() : 0;
}
}  // namespace

void FeuillePesee::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    const QDate jour = dateDe(Module1.DateJour);
    if (jour.isValid()) FrameCalendrier()->MonthView()->setSelectedDate(jour);
    dateAgeCourant_ = Module1.DateJour.texte().trimmed();
    // Loaded again after a refused save, the sheet keeps the litter or the strip it read.
    if (!rechargement()) {
        porteeLue_ = 0;
        porteeTextes_.clear();
    }
    sourceLue_ = false;
    charges_.oublie();
    animaux_.clear();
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
    naissance_.reset();
    // The herd's growth records shared out once for the whole load: the animals of the strip and the
    // history are found from them.
    const DossierAnimal::PeseesDuTroupeau pesees;
    if (source_ == Source::Bande) lisBande(pesees);
    else lisPortee(pesees);
    litAnimalPese();

    chargeCourbe();
    choisitEntree(ageCourant_);
    chargeAptitudes();
    chargeHistorique(pesees);
    traceGraphique();
    sourceLue_ = true;
    chargement_ = false;
    relu();
}

void FeuillePesee::retientAnimal(const Identite& id, int numero, const DossierAnimal::PeseesDuTroupeau& pesees, int pesee) {
    if (sourceLue_) return;
    FicheIdentite fiche{};
    const int16_t bande = sature16(Val(id.bande));
    // A weighing's animal, live or deleted; none when the weighing is no animal's.
    if (numero == 0 && pesee > 0) numero = pesees.animal(pesee);
    int n = numero > 0 || pesee == 0 ? Viandes::animal(id.identification, bande, numero, fiche) : 0;
    if (n > 0) charges_.animal(n, fiche);
    // The animal its source named, whatever became of her since: her save tells.
    else n = numero;
    animaux_.push_back({n, id.identification.trimmed(), bande, pesee});
}

QString FeuillePesee::BandeLue::cellule(int l, int c) const {
    return l >= 1 && size_t(l) <= lignes.size() && c < lignes[size_t(l - 1)].size() ? lignes[size_t(l - 1)][c] : QString();
}

void FeuillePesee::lisBande(const DossierAnimal::PeseesDuTroupeau& pesees) {
    nombreAnimaux_ = 1;
    ageCourant_ = 1;
    ageJours_ = 0;
    poidsNaissanceMoyen_ = 0;
    if (rechargement()) {
        // Loaded again after a refused save: the animals found before, as they now stand.
        for (size_t l = 0; l < bandeLue_.lignes.size(); ++l)
            if (const auto id = Animaux::vivant(bandeLue_.animaux[l])) {
                bandeLue_.lignes[l][1] = id->NumIdentification.trimmed();
                bandeLue_.lignes[l][2] = QString::number(id->Bande);
            }
    } else if (!sourceLue_) {
        bandeLue_ = {};
        Fenetre* registre = Fenetres::trouve(Viande::nom());
        if (registre && registre->estChargee()) {
            const Grille& grille = *static_cast<Viande*>(registre)->Grid2();
            bandeLue_.origine = int(static_cast<Viande*>(registre)->bande()->origine());
            for (int l = 1; l < std::max(2, grille.Rows()); ++l) {
                QStringList cellules;
                for (int c = 0; c <= 9; ++c) cellules << grille.TextMatrix(l, c);
                bandeLue_.lignes.push_back(cellules);
                bandeLue_.animaux.push_back(0);
            }
        }
    }
    // Without the register there is no strip, hence no animal.
    if (bandeLue_.lignes.empty()) {
        TextGris0(1)->setText(QStringLiteral("1"));
        return;
    }
    const BandeLue& bande = bandeLue_;
    const int lignes = int(bande.lignes.size());

    nombreAnimaux_ = auMoinsUn(bande.cellule(1, 6), TextGris0(1));

    const auto origine = BandePesee::Origine(bande.origine);
    double ages = 0, poids = 0;
    for (int l = 1; l <= lignes; ++l) {
        ages += ageLigneBande(bande, l);
        poids += Val(bande.cellule(l, 8));
    }
    poseAge(Conversions::Sature<int16_t>(Conversions::Arrondi(ages / lignes)));
    poidsNaissanceMoyen_ = float(Val(Conversions::Format(poids / lignes, QStringLiteral("0.00"))));
    TextGris0(7)->setText(nombreSimple(poidsNaissanceMoyen_));

    LabelTitre(0)->setText(bande.cellule(1, 7));
    LabelTitre(1)->setText(bande.cellule(1, 1));
    LabelTitre(2)->setText(bande.cellule(1, 2).trimmed());
    LabelTitre(3)->setText(bande.cellule(1, 3));

    for (int l = 1; l <= lignes; ++l) {
        if (bande.cellule(l, 1).trimmed().isEmpty()) continue;
        identites_.push_back({bande.cellule(l, 1), bande.cellule(l, 2), bande.cellule(l, 3), bande.cellule(l, 4), bande.cellule(l, 7)});
        // A row of the herd picker names its animal's number; one of the register, a weighing's, whose
        // animal is the one found when the sheet first read the row.
        const int numero = int(Val(bande.cellule(l, 0)));
        if (origine == BandePesee::Origine::Troupeau) retientAnimal(identites_.back(), numero, pesees);
        else retientAnimal(identites_.back(), bande.animaux[size_t(l - 1)], pesees, origine == BandePesee::Origine::Registre ? numero : 0);
        if (!sourceLue_ && !animaux_.empty()) bandeLue_.animaux[size_t(l - 1)] = animaux_.back().numero;
    }
    identHistorique_ = bande.cellule(1, 1).trimmed();
    bandeHistorique_ = sature16(Val(bande.cellule(1, 2)));
    Module1.NumIdentCourant = identHistorique_;
    Module1.BandeAnimal = int16_t(bandeHistorique_);
}

int FeuillePesee::ageLigneBande(const BandeLue& bande, int ligne) {
    const auto origine = BandePesee::Origine(bande.origine);
    const QDate jour = dateDe(Module1.DateJour);
    const int n = int(Val(bande.cellule(ligne, 0)));
    const QString ident = bande.cellule(ligne, 1).trimmed();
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
    const QString age = bande.cellule(ligne, 9).trimmed();
    if (age.endsWith(QStringLiteral("mois"))) return int(Conversions::Arrondi(Val(age) * 30.5));
    return int(Val(age));
}

bool FeuillePesee::chargePourPortee() {
    if (estChargee() && porteeAffichee() != porteeLue_ && !decharger()) return false;
    charger();
    return true;
}

void FeuillePesee::lisPortee(const DossierAnimal::PeseesDuTroupeau& pesees) {
    // The litter shown when the sheet loads; read again while the litter record shows it, else as
    // the sheet last read it.
    if (!sourceLue_ && !rechargement()) porteeLue_ = porteeAffichee();
    Fenetre* portee = Fenetres::trouve(Portee);
    const bool montree = porteeLue_ > 0 && porteeAffichee() == porteeLue_;
    auto texte = [&](const QString& nom) {
        if (montree) porteeTextes_.insert(nom, texteControle(portee, nom));
        return porteeTextes_.value(nom);
    };

    nombreAnimaux_ = auMoinsUn(texte(QStringLiteral("TextNbGr(0)")), TextGris0(1));
    ageCourant_ = auMoinsUn(texte(QStringLiteral("TextNbGr(12)")), TextGris0(0));
    ageJours_ = ageCourant_;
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
    retientAnimal(identites_.back(), porteeLue_, pesees);
    identHistorique_ = ident.trimmed();
    bandeHistorique_ = sature16(Val(bande));
}

std::optional<FicheIdentite> FeuillePesee::animalPese() const {
    // Several animals weighed together keep what the strip gives.
    if (animaux_.size() != 1) return std::nullopt;
    const AnimalPese& a = animaux_.front();
    auto id = Animaux::vivant(a.numero);
    if (!id || id->NumIdentification.trimmed() != a.identification || id->Bande != a.bande) return std::nullopt;
    return id;
}

void FeuillePesee::litAnimalPese() {
    const auto id = animalPese();
    if (!id) return;
    naissance_ = LitDateStockee(id->DateNaissance.texte());
    const QDate jour = dateDe(dateAgeCourant_);
    if (!jour.isValid()) return;
    if (naissance_) poseAge(int(std::clamp<qint64>(naissance_->daysTo(jour), -32768, 32767)));
    poseNombre(*id, jour);
}

void FeuillePesee::poseAge(int jours) {
    ageJours_ = jours;
    TextGris0(0)->setText(avantNaissance() ? QString() : QString::number(jours));
    ageCourant_ = std::max<int16_t>(1, Conversions::Sature<int16_t>(jours));
}

bool FeuillePesee::avantNaissance() const {
    const QDate jour = dateDe(dateAgeCourant_);
    if (naissance_ && jour.isValid()) return jour < *naissance_;
    return ageJours_ < 0;
}

void FeuillePesee::poseNombre(const FicheIdentite& id, const QDate& jour) {
    nombreAnimaux_ = id.Bande > 0 ? sature16(EffectifAuJour(id, jour)) : int16_t(1);
    TextGris0(1)->setText(id.Bande > 0 ? Conversions::Format(nombreAnimaux_, QStringLiteral("000")) : QString::number(nombreAnimaux_));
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
    remplitTriee(c, std::move(elements));
}

void FeuillePesee::chargeAptitudes() {
    QComboBox* c = Combo1(1);
    c->clear();
    std::vector<std::pair<QString, int>> elements;
    for (const ElementListe& e : Listes::lit(FichiersListes::PerfViande)) elements.emplace_back(e.libelle, e.numero);
    remplitTriee(c, std::move(elements));
}

void FeuillePesee::chargeHistorique(const DossierAnimal::PeseesDuTroupeau& pesees) {
    historique_.clear();
    pesees_.clear();
    Grille* g = Grid1();
    if (identHistorique_.isEmpty()) return;
    pesees_ = pesees.siennes(animaux_.empty() ? 0 : animaux_.front().numero, identHistorique_, bandeHistorique_);
    std::reverse(pesees_.begin(), pesees_.end());
    g->commenceRemplissage();
    int ligne = 0;
    for (const auto& [numero, f] : pesees_) {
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
