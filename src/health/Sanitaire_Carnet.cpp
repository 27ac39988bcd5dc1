#include "health/Sanitaire_Carnet.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheMedic.h"
#include "store/FicheOrdonnance.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/ImpressionRegistre.h"
#include "ui/ModeleGrille.h"
#include "ui/Navigation.h"

namespace {
struct ColonneCarnet {
    const char16_t* titre;
    int largeur;
};
const ColonneCarnet TableCarnet[Sanitaire_Carnet::Colonnes] = {
    {u"", 0},
    {u"", 0},
    {u"  Date Inter", 1000},
    {u"      Fin", 1000},
    {u"   N° Ordo", 1000},
    {u"   Animal ou Lot", 2000},
    {u"          Produit", 2000},
    {u"                Prescription", 3100},
    {u"          Objet", 2000},
    {u"        Intervenant", 2000},
    {u"", 0},
    {u" Vte Viande", 1000},
};

// The key of a date text: year, month and day ("________" for an empty box).
QString cle(const QString& texte) {
    const QString t = texte.trimmed();
    return t.right(4) + t.mid(3, 2) + t.left(2);
}

// A date a whole number of days after another, as text; nothing when the base is no date.
QByteArray plusJours(const QDate& base, const Texte<10>& jours) {
    const double d = std::floor(Conversions::Val(jours.texte())) + 1;
    if (!base.isValid() || d <= 0) return {};
    return Conversions::TexteDate(base.addDays(qint64(std::min(d, 3660000.0)))).toLatin1();
}

template <int N>
QByteArrayView net(const Texte<N>& t) {
    int debut = 0, fin = N;
    auto vide = [](char c) { return c == 0 || c == ' '; };
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
    return QByteArrayView(t.octets + debut, fin - debut);
}

// A line as the log shows it: its cells, and its withdrawals for a line without dates.
struct LigneCarnet {
    QByteArray contenu;  // what its copies share (below)
    QByteArray fin, produit, posologie, lait, viande;
    bool sansDate = false;
    Texte<10> remanenceLait, remanenceViande;
};

// What makes copies of one line: its members from the product to the recall date, each without
// its trailing blanks and with its length (the same for equal members, as the widths are fixed).
QByteArray contenu(const FicheOrdonnance& l) {
    static constexpr std::pair<size_t, size_t> membres[] = {
        {offsetof(FicheOrdonnance, NomProduit), 40},  {offsetof(FicheOrdonnance, MatiereActive), 40},
        {offsetof(FicheOrdonnance, Administration), 40}, {offsetof(FicheOrdonnance, Conditionnement), 40},
        {offsetof(FicheOrdonnance, Quantite), 10},    {offsetof(FicheOrdonnance, Unite), 10},
        {offsetof(FicheOrdonnance, UnitePar), 20},    {offsetof(FicheOrdonnance, Frequence), 10},
        {offsetof(FicheOrdonnance, ModeDuree), 2},    {offsetof(FicheOrdonnance, NbJours), 10},
        {offsetof(FicheOrdonnance, RemanenceLait), 10}, {offsetof(FicheOrdonnance, RemanenceViande), 10},
        {offsetof(FicheOrdonnance, TraitesEliminees), 10}, {offsetof(FicheOrdonnance, PreventifCuratif), 2},
        {offsetof(FicheOrdonnance, Indication), 40},  {offsetof(FicheOrdonnance, ObservationProduit), 200},
        {offsetof(FicheOrdonnance, Fournisseur), 40}, {offsetof(FicheOrdonnance, Facture), 20},
        {offsetof(FicheOrdonnance, DateAchat), 10},   {offsetof(FicheOrdonnance, CoutUnitaire), 10},
        {offsetof(FicheOrdonnance, QuantiteTotale), 10}, {offsetof(FicheOrdonnance, Peremption), 10},
        {offsetof(FicheOrdonnance, DebutTraitement), 10}, {offsetof(FicheOrdonnance, FinTraitement), 10},
        {offsetof(FicheOrdonnance, DateRappel), 10}};
    const char* o = reinterpret_cast<const char*>(&l);
    QByteArray r;
    for (const auto& [position, largeur] : membres) {
        size_t n = largeur;
        while (n > 0 && o[position + n - 1] == ' ') --n;
        r.append(char(n)).append(o + position, qsizetype(n));
    }
    return r;
}

// The live stored lines by trimmed prescription number, newest first, the copies of a line folded
// into one; the file streamed once.
QHash<QByteArray, std::vector<LigneCarnet>> lignesParOrdonnance() {
    QHash<QByteArray, std::vector<LigneCarnet>> r;
    r.reserve(FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees));
    const int n = FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees);
    FluxEnregistrements flux(Ordonnances::Stockees.fichier, FicheOrdonnance::Longueur);
    FicheOrdonnance l;
    for (int k = 1; k <= n; ++k) {
        const char* o = flux.suivant();
        if (!o) break;
        std::memcpy(&l, o, sizeof l);
        if (l.NumOrdonnance.supprime()) continue;
        const QByteArray numero = net(l.NumOrdonnance).toByteArray();
        if (numero.isEmpty()) continue;
        QByteArray c = contenu(l);
        std::vector<LigneCarnet>& deja = r[numero];
        if (std::any_of(deja.begin(), deja.end(), [&](const LigneCarnet& e) { return e.contenu == c; })) continue;
        LigneCarnet e;
        e.contenu = std::move(c);
        e.fin = QByteArray(l.FinTraitement.octets, 10);
        e.produit = net(l.NomProduit).toByteArray();
        e.posologie = CodePage::encode(Ordonnances::TextePosologie(l));
        // From the line's end, else its start; else the act's date, at the act.
        QDate reference = EnregistrementSanitaire::date(l.FinTraitement.texte());
        if (!reference.isValid()) reference = EnregistrementSanitaire::date(l.DebutTraitement.texte());
        if (reference.isValid()) {
            e.lait = plusJours(reference, l.RemanenceLait);
            e.viande = plusJours(reference, l.RemanenceViande);
        } else {
            e.sansDate = true;
            e.remanenceLait = l.RemanenceLait;
            e.remanenceViande = l.RemanenceViande;
        }
        deja.push_back(std::move(e));
    }
    for (auto& lignes : r) std::reverse(lignes.begin(), lignes.end());
    return r;
}
}  // namespace

Sanitaire_Carnet::Sanitaire_Carnet() : Fenetre(nom()) {}

Grille* Sanitaire_Carnet::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
ChampDateMasque* Sanitaire_Carnet::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(Controles::indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QPushButton* Sanitaire_Carnet::Command0() { return controle<QPushButton>(QStringLiteral("Command0")); }
CadreCalendrier* Sanitaire_Carnet::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void Sanitaire_Carnet::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Carnet sanitaire"));
    bordureFixe();
    QWidget* s = surface();
    Colore(s, QColor(0, 130, 190), Qt::white);
    const Controles::Apparence legende{Controles::police(8.25, true), QColor(0, 130, 190), Qt::white};
    auto* calendrier = new CadreCalendrier(s);
    calendrier->place(480, 360);
    for (int i = 0; i < 2; ++i) {
        const int x = i * 2400;
        Controles::etiquette(s, Controles::indexe(QStringLiteral("Label1"), i), i == 0 ? QStringLiteral(" Du") : QStringLiteral(" au"),
                             {x, 45, 360, 285}, legende);
        const Controles::ChampDate d = Controles::champDate(s, i, {x + 360, 45, 1095, 285}, {x + 1455, 0, 495, 375}, calendrier);
        connect(d.champ, &ChampMasque::quitte, this, [this, i] { QuitteDate(i); });
    }
    QPushButton* consulter = Controles::bouton(s, QStringLiteral("Command0"), QStringLiteral("Consulter"), {4800, 0, 1095, 375});
    connect(consulter, &QPushButton::clicked, this, &Sanitaire_Carnet::Command0_Click);
    auto* g = Controles::place(new Grille(s), QStringLiteral("Grid1"), {0, 480, 15405, 10000});
    g->setCols(Colonnes);
    g->setFixedRows(1);
    g->setFixedCols(0);
    calendrier->raise();

    QMenuBar* barre = barreMenus();
    QAction* fermer = barre->addAction(QStringLiteral("Fermer"));
    fermer->setObjectName(QStringLiteral("MenuFermer"));
    connect(fermer, &QAction::triggered, this, [this] { FermeFenetre(this); });
    QAction* imprimer = barre->addAction(QStringLiteral("Impression"));
    imprimer->setObjectName(QStringLiteral("MenuImpr"));
    connect(imprimer, &QAction::triggered, this, &Sanitaire_Carnet::Impression);
    tailleClient(15405, 10860);
}

void Sanitaire_Carnet::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    if (jour.isValid()) {
        MaskEdBoxDate(1)->setText(Conversions::TexteDate(jour));
        MaskEdBoxDate(0)->setText(Conversions::TexteDate(jour.addDays(-364)));
        FrameCalendrier()->MonthView()->setSelectedDate(jour);
    }
    cleDebut_.clear();
    cleFin_.clear();
    Recharge();
    setWindowState(Qt::WindowMaximized);
}

void Sanitaire_Carnet::Recharge() {
    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    g->setRows(1);
    g->modele()->effaceCouleurs(0);
    g->setRows(2);
    for (int c = 0; c < Colonnes; ++c) {
        g->setColAlignment(c, Grille::GaucheCentre);
        g->setColWidth(c, TableCarnet[c].largeur);
        g->setTextMatrix(0, c, QString::fromUtf16(TableCarnet[c].titre));
    }
    int ligne = 0;
    auto nouvelle = [&] {
        if (ligne + 1 >= g->Rows()) g->setRows(g->Rows() + 1);
        ++ligne;
    };
    // Nothing is listed until a range is given.
    if (!cleDebut_.isEmpty() || !cleFin_.isEmpty()) {
        const QHash<QByteArray, std::vector<LigneCarnet>> lignes = lignesParOrdonnance();
        const Medic::Lus actes;
        using M = Medic::Lus;
        const QByteArray du = cleDebut_.toLatin1(), au = cleFin_.toLatin1();
        QByteArrayView cellules[Colonnes];
        // The acts of the range, newest first, and the rows they take: the grid grows once.
        std::vector<int> retenus;
        int lignesTotal = 0;
        for (int n = actes.nombre(); n >= 1; --n) {
            if (actes.supprime(n)) continue;
            const QByteArray k = actes.cleDate(n);
            if (k < du || k > au) continue;
            retenus.push_back(n);
            const QByteArray ordonnance = actes.octets(n, M::NumOrdonnance);
            const auto it = ordonnance.isEmpty() ? lignes.constEnd() : lignes.constFind(ordonnance);
            lignesTotal += it == lignes.constEnd() ? 1 : std::max<int>(1, int(it->size()));
        }
        g->setRows(std::max(2, lignesTotal + 1));
        for (int n : retenus) {
            nouvelle();
            g->setRowBackColor(ligne, QColor(255, 255, 225));
            const QByteArray date = actes.octets(n, M::DateIntervention), ordonnance = actes.octets(n, M::NumOrdonnance);
            const QByteArray ident = actes.octets(n, M::NumIdentification), objet = actes.octets(n, M::Objet),
                             intervenant = actes.octets(n, M::Intervenant);
            for (QByteArrayView& c : cellules) c = {};
            cellules[2] = date;
            cellules[4] = ordonnance;
            cellules[5] = ident;
            cellules[8] = objet;
            cellules[9] = intervenant;
            // An act without prescription number has no lines.
            const auto it = ordonnance.isEmpty() ? lignes.constEnd() : lignes.constFind(ordonnance);
            if (it == lignes.constEnd()) {
                g->modele()->setOctetsLigne(ligne, cellules, Colonnes);
                continue;
            }
            const QDate jour = EnregistrementSanitaire::date(CodePage::decode(date.constData(), int(date.size())));
            bool premiere = true;
            for (const LigneCarnet& l : *it) {
                if (!premiere) {
                    nouvelle();
                    for (QByteArrayView& c : cellules) c = {};
                }
                premiere = false;
                cellules[3] = l.fin;
                cellules[6] = l.produit;
                cellules[7] = l.posologie;
                QByteArray lait = l.lait, viande = l.viande;
                if (l.sansDate) {
                    if (!jour.isValid()) {
                        g->modele()->setOctetsLigne(ligne, cellules, Colonnes);
                        break;
                    }
                    lait = plusJours(jour, l.remanenceLait);
                    viande = plusJours(jour, l.remanenceViande);
                }
                cellules[10] = lait;
                cellules[11] = viande;
                g->modele()->setOctetsLigne(ligne, cellules, Colonnes);
            }
        }
    }
    g->termineRemplissage();
}

void Sanitaire_Carnet::Command0_Click() {
    if (Conversions::Val(MaskEdBoxDate(1)->text()) == 0) {
        Messages::bip();
        return;
    }
    cleDebut_ = cle(MaskEdBoxDate(0)->text());
    cleFin_ = cle(MaskEdBoxDate(1)->text());
    if (cleDebut_ <= cleFin_) {
        Recharge();
        return;
    }
    Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, QStringLiteral("Carnet sanitaire - Dates Début et Fin"));
    MaskEdBoxDate(0)->vide();
}

void Sanitaire_Carnet::QuitteDate(int index) {
    ChampDateMasque* quittee = MaskEdBoxDate(index);
    if (quittee->estVide()) return;
    cleDebut_ = cle(MaskEdBoxDate(0)->text());
    cleFin_ = cle(MaskEdBoxDate(1)->text());
    if (cleDebut_ <= cleFin_) return;
    Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, QStringLiteral("Carnet sanitaire - Dates Début et Fin"));
    quittee->vide();
}

void Sanitaire_Carnet::Impression() {
    // The shown columns only: a hidden column prints nothing and takes no room.
    ConfigImpression c;
    c.titre = QStringLiteral("Carnet Sanitaire     -  Du  ") + MaskEdBoxDate(0)->text() + QStringLiteral("  au  ") + MaskEdBoxDate(1)->text();
    c.dateAuTitre = false;
    c.finRegle = 15480;
    c.largeurReference = 15405;
    c.rogne = false;
    c.blancSiTient = true;
    Grille* g = Grid1();
    for (int j = 0; j < Colonnes; ++j)
        if (g->ColWidth(j) > 0) c.colonnes.push_back({g->TextMatrix(0, j), g->ColWidth(j), {j}, 0});
    Grille table;
    RemplitTableImpression(*g, table, c);
    ImprimeTable(table, c);
}

DECLARE_FENETRE(Sanitaire_Carnet)
