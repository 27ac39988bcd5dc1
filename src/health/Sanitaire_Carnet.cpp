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
#include <optional>
#include <string_view>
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

// Digits read straight from stored bytes; -1 when one is no digit.
int chiffres(const char* o, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (o[i] < '0' || o[i] > '9') return -1;
        v = v * 10 + (o[i] - '0');
    }
    return v;
}

// A stored date text as the shared reader takes it: a plain "dd/mm/yyyy" straight from its bytes,
// any other text through the reader itself.
QDate dateDe(const char* o, qsizetype n) {
    if (n == 10 && o[2] == '/' && o[5] == '/') {
        const int j = chiffres(o, 2), m = chiffres(o + 3, 2), a = chiffres(o + 6, 4);
        if (j >= 1 && m >= 1 && a >= 1 && QDate::isValid(a, m, j)) return QDate(a, m, j);
    }
    return EnregistrementSanitaire::date(CodePage::decode(o, n));
}

// The whole days of a withdrawal plus one, its number read as Val reads it: blanks, then digits
// ended by blanks or a zero byte are taken from the bytes; any other text goes through Val.
double joursPlusUn(const Texte<10>& t) {
    const char* o = t.octets;
    int i = 0;
    while (i < 10 && o[i] == ' ') ++i;
    long long v = 0;
    int k = i;
    for (; k < 10 && o[k] >= '0' && o[k] <= '9'; ++k) v = v * 10 + (o[k] - '0');
    int fin = k;
    if (k > i)
        while (fin < 10 && o[fin] == ' ') ++fin;
    if (fin == 10 || o[fin] == '\0') return double(v) + 1;
    return std::floor(Conversions::Val(t.texte())) + 1;
}

// A date a whole number of days after another, written as "dd/mm/yyyy" into `o` (10 bytes); its
// length, 0 when the base is no date.
qsizetype plusJours(const QDate& base, double d, char* o) {
    if (!base.isValid() || d <= 0) return 0;
    const QDate r = base.addDays(qint64(std::min(d, 3660000.0)));
    int a = 0, m = 0, j = 0;
    r.getDate(&a, &m, &j);
    if (a < 1 || a > 9999) {
        const QByteArray t = Conversions::TexteDate(r).toLatin1();
        const qsizetype n = std::min<qsizetype>(t.size(), 10);
        std::memcpy(o, t.constData(), size_t(n));
        return n;
    }
    const char texte[10] = {char('0' + j / 10), char('0' + j % 10), '/', char('0' + m / 10), char('0' + m % 10), '/',
                            char('0' + a / 1000), char('0' + a / 100 % 10), char('0' + a / 10 % 10), char('0' + a % 10)};
    std::memcpy(o, texte, 10);
    return 10;
}

template <int N>
QByteArrayView net(const Texte<N>& t) {
    int debut = 0, fin = N;
    auto vide = [](char c) { return c == 0 || c == ' '; };
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
    return QByteArrayView(t.octets + debut, fin - debut);
}

// A member as the dosage text takes it (stored blanks and zero bytes, then white space, off both
// ends); nothing when its bytes need the text route (a byte past ASCII, a tab or form feed left).
template <int N>
std::optional<QByteArrayView> membrePosologie(const Texte<N>& t) {
    int debut = 0, fin = N;
    auto vide = [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); };
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
    if (debut < fin && (t.octets[debut] == '\v' || t.octets[debut] == '\f' || t.octets[fin - 1] == '\v' || t.octets[fin - 1] == '\f'))
        return std::nullopt;
    for (int i = debut; i < fin; ++i)
        if (static_cast<unsigned char>(t.octets[i]) >= 0x80) return std::nullopt;
    return QByteArrayView(t.octets + debut, fin - debut);
}

// The line's dosage text appended to `o`, bytes straight from the record where they are plain ASCII.
void ajoutePosologie(QByteArray& o, const FicheOrdonnance& l) {
    const auto quantite = membrePosologie(l.Quantite), unite = membrePosologie(l.Unite), unitePar = membrePosologie(l.UnitePar),
               frequence = membrePosologie(l.Frequence), jours = membrePosologie(l.NbJours);
    if (!quantite || !unite || !unitePar || !frequence || !jours) {
        o.append(CodePage::encode(Ordonnances::TextePosologie(l)));
        return;
    }
    o.append(*quantite).append(' ').append(*unite).append(" /").append(*unitePar).append(' ').append(*frequence);
    o.append(l.ModeDuree == 0 ? QByteArrayView(" fois/jr pdt ") : QByteArrayView(" fois/jr ts "));
    o.append(' ').append(*jours).append(" jrs");
}

// A piece of the log's text buffer.
struct Morceau {
    quint32 debut = 0, longueur = 0;
};

// A line as the log shows it: its cells, and its withdrawals for a line without dates.
struct LigneCarnet {
    size_t empreinte = 0;  // of what its copies share (below)
    size_t copie = 0;      // where those bytes are kept
    int plusAncienne = -1;  // the line before it of the same prescription
    Morceau fin, produit, posologie, lait, viande;
    bool sansDate = false;
    double laitPlusUn = 0, viandePlusUn = 0;
};

// What makes copies of one line: its members from the product to the recall date, which lie end
// to end in the record (equal bytes, trailing blanks included, as the widths are fixed).
constexpr size_t DebutContenu = offsetof(FicheOrdonnance, NomProduit);
constexpr size_t LongueurContenu = offsetof(FicheOrdonnance, DateRappel) + 10 - DebutContenu;

// The live stored lines, the copies of a line folded into one: each prescription number (trimmed)
// gives its newest line and its count, each line the one before it; the file streamed once.
struct LignesCarnet {
    struct Tete {
        int derniere = -1, nombre = 0;
    };
    QHash<QByteArray, Tete> parOrdonnance;
    std::vector<LigneCarnet> lignes;
    QByteArray texte;
    std::vector<char> contenus;

    QByteArrayView vue(Morceau m) const { return QByteArrayView(texte.constData() + m.debut, m.longueur); }
    Morceau ajoute(QByteArrayView v) {
        const Morceau m{quint32(texte.size()), quint32(v.size())};
        texte.append(v);
        return m;
    }

    LignesCarnet() {
        const int n = FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees);
        parOrdonnance.reserve(n);
        lignes.reserve(size_t(n));
        texte.reserve(qsizetype(n) * 96);
        contenus.reserve(size_t(n) * LongueurContenu);
        FluxEnregistrements flux(Ordonnances::Stockees.fichier, FicheOrdonnance::Longueur);
        FicheOrdonnance l;
        for (int k = 1; k <= n; ++k) {
            const char* o = flux.suivant();
            if (!o) break;
            std::memcpy(&l, o, sizeof l);
            if (l.NumOrdonnance.supprime()) continue;
            const QByteArrayView numero = net(l.NumOrdonnance);
            if (numero.isEmpty()) continue;
            const char* contenu = o + DebutContenu;
            const size_t empreinte = qHashBits(contenu, LongueurContenu);
            auto it = parOrdonnance.find(QByteArray::fromRawData(numero.data(), numero.size()));
            if (it == parOrdonnance.end()) it = parOrdonnance.insert(numero.toByteArray(), Tete{});
            bool copie = false;
            for (int p = it->derniere; p >= 0 && !copie; p = lignes[size_t(p)].plusAncienne) {
                const LigneCarnet& e = lignes[size_t(p)];
                copie = e.empreinte == empreinte && std::memcmp(contenus.data() + e.copie, contenu, LongueurContenu) == 0;
            }
            if (copie) continue;
            LigneCarnet e;
            e.empreinte = empreinte;
            e.copie = contenus.size();
            contenus.insert(contenus.end(), contenu, contenu + LongueurContenu);
            e.plusAncienne = it->derniere;
            e.fin = ajoute(QByteArrayView(l.FinTraitement.octets, 10));
            e.produit = ajoute(net(l.NomProduit));
            e.posologie.debut = quint32(texte.size());
            ajoutePosologie(texte, l);
            e.posologie.longueur = quint32(texte.size()) - e.posologie.debut;
            // From the line's end, else its start; else the act's date, at the act.
            QDate reference = dateDe(l.FinTraitement.octets, 10);
            if (!reference.isValid()) reference = dateDe(l.DebutTraitement.octets, 10);
            e.laitPlusUn = joursPlusUn(l.RemanenceLait);
            e.viandePlusUn = joursPlusUn(l.RemanenceViande);
            if (reference.isValid()) {
                char t[10];
                e.lait = ajoute(QByteArrayView(t, plusJours(reference, e.laitPlusUn, t)));
                e.viande = ajoute(QByteArrayView(t, plusJours(reference, e.viandePlusUn, t)));
            } else {
                e.sansDate = true;
            }
            it->derniere = int(lignes.size());
            ++it->nombre;
            lignes.push_back(e);
        }
    }
};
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

    menuFermer();
    connect(elementMenu(QStringLiteral("MenuImpr"), QStringLiteral("Impression")), &QAction::triggered, this, &Sanitaire_Carnet::Impression);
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
        const LignesCarnet lignes;
        const Medic::Lus actes;
        using M = Medic::Lus;
        const QByteArray du = cleDebut_.toLatin1(), au = cleFin_.toLatin1();
        QByteArrayView cellules[Colonnes];
        auto tete = [&](const QByteArray& ordonnance) {
            const auto it = ordonnance.isEmpty() ? lignes.parOrdonnance.constEnd() : lignes.parOrdonnance.constFind(ordonnance);
            return it == lignes.parOrdonnance.constEnd() ? LignesCarnet::Tete{} : *it;
        };
        // The acts of the range, newest first, and the rows they take: the grid grows once.
        std::vector<int> retenus;
        int lignesTotal = 0;
        for (int n = actes.nombre(); n >= 1; --n) {
            if (actes.supprime(n)) continue;
            char octets[8];
            const std::string_view k(octets, size_t(actes.cleDate(n, octets)));
            if (k < std::string_view(du.constData(), size_t(du.size())) || k > std::string_view(au.constData(), size_t(au.size())))
                continue;
            retenus.push_back(n);
            lignesTotal += std::max(1, tete(actes.octets(n, M::NumOrdonnance)).nombre);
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
            const LignesCarnet::Tete t = tete(ordonnance);
            if (t.nombre == 0) {
                g->modele()->setOctetsLigne(ligne, cellules, Colonnes);
                continue;
            }
            // The act's date, read once and only for a line without dates.
            std::optional<QDate> jour;
            bool premiere = true;
            for (int p = t.derniere; p >= 0; p = lignes.lignes[size_t(p)].plusAncienne) {
                const LigneCarnet& l = lignes.lignes[size_t(p)];
                if (!premiere) {
                    nouvelle();
                    for (QByteArrayView& c : cellules) c = {};
                }
                premiere = false;
                cellules[3] = lignes.vue(l.fin);
                cellules[6] = lignes.vue(l.produit);
                cellules[7] = lignes.vue(l.posologie);
                char lait[10], viande[10];
                if (l.sansDate) {
                    if (!jour) jour = dateDe(date.constData(), date.size());
                    if (!jour->isValid()) {
                        g->modele()->setOctetsLigne(ligne, cellules, Colonnes);
                        break;
                    }
                    cellules[10] = QByteArrayView(lait, plusJours(*jour, l.laitPlusUn, lait));
                    cellules[11] = QByteArrayView(viande, plusJours(*jour, l.viandePlusUn, viande));
                } else {
                    cellules[10] = lignes.vue(l.lait);
                    cellules[11] = lignes.vue(l.viande);
                }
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
    c.police = QStringLiteral("Arial");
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
