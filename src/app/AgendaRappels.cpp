// The year planner's reminders and day notes: the kinds of reminder with their legend, the days
// read from the reminders file and the notes folder (those of the load on another thread), and
// their colours, letters and note starts painted over the month grids.
#include "app/Agenda.h"

#include <QDir>
#include <QLabel>
#include <QSet>
#include <algorithm>
#include <array>
#include <iterator>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

#include "app/AgendaPlanning.h"
#include "platform/Horloge.h"
#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/Flux.h"
#include "store/LectureEnAvance.h"
#include "store/Module1.h"
#include "store/Texte.h"
#include "ui/Couleurs.h"
#include "ui/Grille.h"
#include "ui/Twips.h"

using namespace AgendaPlanning;

namespace {

// The kinds of reminder: the domain and object that make one (no object: any object of the domain;
// "PS…": every domain that begins so), its planner column and colour, and for the twelve of the
// legend their heading letter and legend text. The first kind that fits a reminder marks it; a
// reminder that fits none is not shown.
struct Genre {
    const char16_t* domaine;
    const char16_t* objet;
    int colonne;
    QColor couleur;
    bool texteNoir;
    const char16_t* lettre = nullptr;
    const char16_t* legende = nullptr;  // none: a shade of a column the legend gives once
    bool parDebut = false;              // the domain is the beginning of the reminders' domains
};
const Genre Genres[] = {
    {u"Identification", nullptr, 2, QColor(0, 255, 255), true, u"I", u"  I  Entrée/Sortie"},
    {u"Mouvements", nullptr, 3, QColor(0, 0, 255), false, u"M", u"  M  Déplacement de lot"},
    {u"Repro", u"Chaleurs", 4, QColor(255, 0, 0), false, u"C", u"  C  Chaleurs prévues"},
    {u"Repro", u"Retour", 5, QColor(255, 0, 255), false, u"R", u"  R  Retour à surveiller"},
    {u"Repro", u"Mise bas", 6, QColor(0, 255, 0), true, u"V", u"  V  Mise bas prévue"},
    {u"Repro", u"Sevrage", 7, QColor(0, 0, 0), false, u"T", u"  T  Sevrage"},
    {u"Sanitaire", u"Prophylaxie", 8, QColor(0, 160, 160), false, u"P", u"  P  Prophylaxie"},
    {u"Sanitaire", u"Traitement", 9, QColor(0, 0, 160), false, u"S", u"  S  Traitement en cours"},
    {u"Sanitaire", u"Rémanence", 9, QColor(0, 200, 255), false},
    {u"Sanitaire", nullptr, 10, QColor(160, 160, 160), false, u"S", u"  S  Intervention sanitaire"},
    {u"PS", nullptr, 11, QColor(255, 255, 150), true, u"", u"  Plan sanitaire", true},
    {u"Viande", nullptr, 12, QColor(255, 0, 0), false, u"", u"     Production    "},
    {u"Divers", nullptr, 13, QColor(0, 180, 0), false, u"D", u"  D Rendez-vous divers"},
};

// The kinds' domains and objects in the file's code page, so that a reminder is recognised from
// its bytes: the same texts, the code page mapping each byte to one character.
struct GenreOctets {
    QByteArray domaine, objet;
};
const std::array<GenreOctets, std::size(Genres)>& genresOctets() {
    static const auto octets = [] {
        std::array<GenreOctets, std::size(Genres)> o;
        for (size_t i = 0; i < std::size(Genres); ++i) {
            o[i].domaine = CodePage::encode(QString::fromUtf16(Genres[i].domaine));
            if (Genres[i].objet) o[i].objet = CodePage::encode(QString::fromUtf16(Genres[i].objet));
        }
        return o;
    }();
    return octets;
}

// The kind of a reminder by its domain and object without the blanks at either end.
const Genre* genreDe(QByteArrayView domaine, QByteArrayView objet) {
    const auto& octets = genresOctets();
    for (size_t i = 0; i < std::size(Genres); ++i) {
        const Genre& g = Genres[i];
        if (g.parDebut ? !domaine.startsWith(octets[i].domaine) : domaine != octets[i].domaine) continue;
        if (!g.objet || objet == octets[i].objet) return &g;
    }
    return nullptr;
}

}  // namespace

void Agenda::disposePlanning() {
    // Heading strips.
    for (int i = 0; i < 3; ++i) {
        Grille* g = gridTitre_[i];
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(1);
        g->setCols(16);
        g->setColWidth(0, 1);
        for (int c = 2; c < 16; ++c) {
            g->setColWidth(c, 200);
            g->setColAlignment(c, Grille::CentreCentre);
        }
        g->setColWidth(14, 1);
        g->setColWidth(15, 2000);
        for (const Genre& genre : Genres) {
            if (!genre.legende) continue;
            g->setTextMatrix(0, genre.colonne, QString::fromUtf16(genre.lettre));
            g->setCellBackColor(0, genre.colonne, genre.couleur);
            g->setCellForeColor(0, genre.colonne, genre.texteNoir ? Noir : Blanc);
        }
        g->setTextMatrix(0, 15, QStringLiteral("Alerte"));
        g->setCellForeColor(0, 15, Noir);
    }
    // Legend.
    int i = 0;
    for (const Genre& genre : Genres) {
        if (!genre.legende) continue;
        QLabel* l = labelTitre_[i++];
        l->setText(QString::fromUtf16(genre.legende));
        Colore(l, genre.couleur, genre.texteNoir ? Noir : Blanc);
    }
    gridTitre_[0]->setColWidth(1, 770);
    gridTitre_[1]->setColWidth(1, 830);
    gridTitre_[2]->setColWidth(1, 770);
    gaucheLabel1_.clear();
    for (int i = 0; i < 12; ++i) gaucheLabel1_ << Twips::gauche(label1_[i]);
}

void Agenda::Recharge() {
    if (!estChargee() || demarrageEchoue_) return;
    // A reload reads the files again; only the load's first fill takes what was read for it.
    if (rempli_) oublieJoursLus();
    QVector<int> construits;
    for (int i = 0; i < 14; ++i)
        if (moisConstruit(i)) construits << i;
    aRemplir_.clear();
    {
        // The first fill, before the planner shows, needs no wait cursor (nor its loading).
        std::optional<Grille::Sablier> sablier;
        if (rempli_) sablier.emplace();
        rechargeMois(construits);
    }
    rempli_ = true;
    relu();
}

void Agenda::oublieJoursLus() {
    joursLus_ = {};
    joursGardes_.reset();
}

void Agenda::rechargeMois(const QVector<int>& lesMois) {
    for (int i : lesMois) {
        grid1_[i]->hide();
        grid2_[i]->hide();
    }
    const QString dateJour = Module1.DateJour;
    // The rows of each date (its Windows-1252 bytes).
    QHash<QByteArray, QVector<QPair<int, int>>> lignesDuJour;
    for (int i : lesMois) {
        Grille* g = grid1_[i];
        Grille* n = grid2_[i];
        g->commenceRemplissage();
        n->commenceRemplissage();
        for (int r = 0; r < 31; ++r) {
            for (int c = 2; c < 14; ++c) {
                g->setCellBackColor(r, c, Blanc);
                g->setTextMatrix(r, c, QString());
                g->setCellForeColor(r, c, QColor());
            }
            const QString cle = g->TextMatrix(r, 0);
            const QString date = cle.left(10);
            g->setCellForeColor(r, 1, !cle.isEmpty() && date == dateJour ? Rouge : Noir);
            n->setTextMatrix(r, 0, QString());
            if (cle.size() >= 10) lignesDuJour[date.toLatin1()].append({i, r});
            if (r % 2 == 0) {
                g->setCellBackColor(r, 1, Teinte);
                n->setCellBackColor(r, 0, Teinte);
            }
        }
    }
    const Jours jours = joursDe(lignesDuJour.keys());
    for (auto it = lignesDuJour.cbegin(); it != lignesDuJour.cend(); ++it) {
        const auto jour = jours.constFind(it.key());
        if (jour == jours.cend()) continue;
        for (const auto& [i, r] : *it) {
            if (!jour->note.isEmpty()) grid2_[i]->setTextMatrix(r, 0, jour->note);
            Grille* g = grid1_[i];
            for (int c = 0; c < 12; ++c) {
                if (jour->genres[c] < 0) continue;
                g->setCellBackColor(r, c + 2, Genres[jour->genres[c]].couleur);
                if (jour->noirs & (1u << c)) g->setCellForeColor(r, c + 2, Noir);
            }
            if (jour->lettre) g->setTextMatrix(r, 11, QString(QChar(jour->lettre)));
        }
    }
    for (int i : lesMois) {
        grid1_[i]->termineRemplissage();
        grid2_[i]->termineRemplissage();
        const bool visible = moisVisible(i);
        grid1_[i]->setVisible(visible);
        grid2_[i]->setVisible(visible);
        if (visible) grid2_[i]->raise();
    }
}

Agenda::Jours Agenda::litJours(const QList<QByteArray>& dates, const QList<QByteArray>* notes) {
    Jours jours;
    jours.reserve(dates.size());
    for (const QByteArray& date : dates) jours.insert(date, Jour());
    litNotes(jours, notes ? *notes : dates);
    // The reminders streamed through one buffer: a record is decoded only when its date is asked
    // for. In each column the last reminder in the file gives the colour.
    const int nombre = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    for (int numero = 1; numero <= nombre; ++numero) {
        const char* octets = flux.suivant();
        if (!octets) break;
        if (std::memcmp(octets + offsetof(FicheAgenda, Domaine), "@@@", 3) == 0) continue;
        const auto jour = jours.find(QByteArray::fromRawData(octets + offsetof(FicheAgenda, DateAgenda), 10));
        if (jour == jours.end()) continue;
        // Trimmed as a stored member's text is.
        const QByteArrayView domaine = OctetsRognes(octets + offsetof(FicheAgenda, Domaine), int(sizeof FicheAgenda::Domaine));
        const Genre* genre = genreDe(domaine, OctetsRognes(octets + offsetof(FicheAgenda, Objet), int(sizeof FicheAgenda::Objet)));
        if (!genre) continue;
        const int c = genre->colonne - 2;
        jour->genres[c] = int8_t(genre - Genres);
        if (genre->texteNoir) jour->noirs |= uint16_t(1u << c);
        if (genre->colonne == 11 && !jour->lettre) {
            if (domaine == "PSG") jour->lettre = u'g';
            else if (domaine == "PSP") jour->lettre = u'p';
        }
    }
    return jours;
}

void Agenda::litNotes(Jours& jours, const QList<QByteArray>& dates) {
    if (dates.isEmpty()) return;
    // The day notes present, listed once.
    const QDir dossierNotes(Chemins::chemin(QStringLiteral("\\Agendas")));
    const QStringList presentes = dossierNotes.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Unsorted);
    const QSet<QString> notes(presentes.begin(), presentes.end());
    for (const QByteArray& date : dates) {
        Jour& jour = jours[date];
        jour.noteLue = true;
        jour.note.clear();
        const QString nomNote = Agendas::fichierNote(QString::fromLatin1(date)).section(u'\\', -1);
        if (!notes.contains(nomNote)) continue;
        if (auto texte = Rtf::debutTexteBrutFichier(dossierNotes.filePath(nomNote), 15)) jour.note = *texte;
    }
}

Agenda::Jours Agenda::joursDe(const QList<QByteArray>& dates) {
    if (joursLus_.lancee()) joursGardes_ = joursLus_.prend();
    // A file changed since that read began: what it holds is read again.
    if (joursGardes_ && !joursLus_.aJour()) joursGardes_.reset();
    if (joursGardes_ && std::all_of(dates.cbegin(), dates.cend(), [&](const QByteArray& d) { return joursGardes_->contains(d); })) {
        Jours jours;
        jours.reserve(dates.size());
        QList<QByteArray> sansNote;
        for (const QByteArray& d : dates) {
            const Jour& jour = *jours.insert(d, joursGardes_->value(d));
            if (!jour.noteLue) sansNote << d;
        }
        litNotes(jours, sansNote);
        return jours;
    }
    return litJours(dates);
}

void Agenda::prevoitLectureDesJours() {
    oublieJoursLus();
    // A folder not yet initialised gets its files from the load itself.
    if (etatInit() != EtatInit::Initialise) return;
    // The months the load puts in view, and the strip of the month beside the year's ends.
    const QDate aujourdhui = Horloge::aujourdhui();
    const int annee = aujourdhui.year(), mois = aujourdhui.month();
    const int decalage = decalageDuMois(mois), largeur = largeurVue();
    QList<QByteArray> dates, enVue;
    auto ajouteMois = [&](int a, int m, bool vu) {
        for (QDate d(a, m, 1); d.month() == m; d = d.addDays(1)) {
            dates << Conversions::TexteDate(d).toLatin1();
            if (vu) enVue << dates.constLast();
        }
    };
    for (int i = 0; i < 12; ++i) ajouteMois(annee, i + 1, moisEnVue(i, decalage, largeur));
    if (decalage < 0) ajouteMois(annee - 1, 12, true);
    if (decalage > DecalageMax) ajouteMois(annee + 1, 1, true);
    joursLus_ = LectureEnAvance<Jours>([dates = std::move(dates), enVue = std::move(enVue)] { return litJours(dates, &enVue); });
}
