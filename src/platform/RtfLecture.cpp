// Reading RTF: the parser that walks a document and hands what it finds to a receiver, and the
// plain text of a note, one such receiver.
#include "platform/Rtf.h"
#include "platform/RtfInterne.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace Rtf::interne;

namespace {

// ---- Code pages ---------------------------------------------------------------------------------

constexpr int kCp1252 = 1252;

// The code page of a font's "\fcharset"; 0 when the document's own code page applies. The ANSI
// character set 0 is Windows-1252 whatever code page the document declares.
int codePageDuJeu(int jeu) {
    switch (jeu) {
        case 0: return 1252;
        case 77: return 10000;
        case 128: return 932;
        case 129: return 949;
        case 130: return 1361;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        default: return 0;
    }
}

// Decoders of the other code pages, as far as the Qt library knows them; a code page it does not
// know is read as Windows-1252.
class Decodeurs {
public:
    QString decode(int codePage, QByteArrayView octets) {
        if (codePage == kCp1252) return decode1252(octets);
        auto it = decodeurs_.find(codePage);
        if (it == decodeurs_.end()) it = decodeurs_.emplace(codePage, ouvre(codePage)).first;
        if (!it->second.isValid()) return decode1252(octets);
        it->second.resetState();
        return it->second.decode(octets);
    }

private:
    static QStringDecoder ouvre(int cp) {
        QList<QByteArray> noms;
        switch (cp) {
            case 437: noms << "IBM437"; break;
            case 850: noms << "IBM850"; break;
            case 932: noms << "windows-31j" << "Shift_JIS"; break;
            case 936: noms << "GBK"; break;
            case 949: noms << "windows-949" << "EUC-KR"; break;
            case 950: noms << "Big5"; break;
            case 1361: noms << "johab"; break;
            case 10000: noms << "macintosh"; break;
            default: break;
        }
        noms << "windows-" + QByteArray::number(cp) << "cp" + QByteArray::number(cp);
        for (const QByteArray& nom : noms) {
            QStringDecoder d(nom.constData(), QStringDecoder::Flag::Stateless);
            if (d.isValid()) return d;
        }
        return QStringDecoder();
    }

    std::map<int, QStringDecoder> decodeurs_;
};

// ---- Parser -------------------------------------------------------------------------------------

// Gardee: a group the document does not show, kept as the file holds it (headers, footers, notes,
// bookmarks, unknown "\*" destinations); Instruction: the instruction of a field.
// ProprietesTable: the row properties of a nested table, whose "\nestrow" ends its row.
enum class Destination { Texte, Ignoree, Polices, Couleurs, Puces, TexteListe, Image, Gardee, Instruction, ProprietesTable };

struct Etat {
    Rtf::FormatCaractere caractere;
    Rtf::FormatParagraphe paragraphe;
    int uc = 1;
    Destination destination = Destination::Texte;
    qsizetype debut = 0;  // offset of the group's opening brace
    bool groupeChamp = false;  // the group of a field ("\field")
    bool groupeDuDocument = false;  // a kept group of the page (header, footer, properties)
    bool dansObjet = false;         // in an embedded object or a shape, whose picture shows it
    bool destinationFixe = false;   // the group's destination can change no more
    int jetons = 0;                 // tokens and groups read in the group
    bool etoile = false;            // the group began with "\*"
};

// The kind of list that a list text ("1.", "a)", a bullet) shows.
Rtf::Liste listeDuTexte(const QString& texte) {
    QString t = texte.trimmed();
    if (t.isEmpty()) return Rtf::Liste::Aucune;
    if (t.endsWith(u'.') || t.endsWith(u')')) {
        const QString n = t.chopped(1);
        auto seulement = [&](const char* lettres) {
            for (const QChar c : n)
                if (!std::strchr(lettres, c.toLatin1()) || c.unicode() > 0x7F) return false;
            return !n.isEmpty();
        };
        if (seulement("0123456789")) return Rtf::Liste::Decimal;
        if (n.size() > 1 && seulement("ivxlcdm")) return Rtf::Liste::RomainMin;
        if (n.size() > 1 && seulement("IVXLCDM")) return Rtf::Liste::RomainMaj;
        if (n.size() == 1 && n[0] >= u'a' && n[0] <= u'z') return Rtf::Liste::LettreMin;
        if (n.size() == 1 && n[0] >= u'A' && n[0] <= u'Z') return Rtf::Liste::LettreMaj;
    }
    return Rtf::Liste::Puce;
}

// Hexadecimal digits to bytes; other characters are passed over.
QByteArray depuisHexa(QByteArrayView hexa) {
    QByteArray r;
    r.reserve(hexa.size() / 2);
    int demi = -1;
    for (char c : hexa) {
        const int v = valeurHexa(c);
        if (v < 0) continue;
        if (demi < 0) {
            demi = v;
        } else {
            r.append(static_cast<char>(demi * 16 + v));
            demi = -1;
        }
    }
    return r;
}

// Groups deeper than this are read as skipped destinations, so that no input can make the state
// stack grow without bound.
constexpr int kProfondeurMax = 200;
// Tables: at most this depth of tables in cells.
constexpr int kImbricationMax = 16;
constexpr int kBordMax = 31680 * 2;
constexpr int kDefinitionMax = 8192;  // bytes of a row definition kept

// The control words of a kind, looked up by halving a sorted table: a document reads many words,
// and most belong to none of the kinds.
enum GenreMot : unsigned {
    DestinationIgnoree = 1,    // destinations whose content is not part of the text
    DestinationDuDocument = 2, // of the page rather than of the text: headers, footers, properties
    MotDuDocument = 4,         // the page's size and margins, whether the first page and the left
                               // pages have headers of their own
    // Destinations that the document does not show but that are kept as read (with those of the
    // page): those that stand in the text (notes, comments, bookmarks, index entries, embedded
    // objects, shapes).
    DestinationGardee = 8,
};

struct MotGenre {
    std::string_view mot;
    unsigned genres;
};

constexpr MotGenre kMots[] = {
    {"aftncn", DestinationIgnoree},
    {"aftnsep", DestinationIgnoree},
    {"aftnsepc", DestinationIgnoree},
    {"annotation", DestinationGardee},
    {"atnauthor", DestinationGardee},
    {"atndate", DestinationGardee},
    {"atnid", DestinationGardee},
    {"atnparent", DestinationGardee},
    {"atnref", DestinationGardee},
    {"atrfend", DestinationGardee},
    {"atrfstart", DestinationGardee},
    {"author", DestinationIgnoree},
    {"background", DestinationIgnoree},
    {"bkmkend", DestinationGardee},
    {"bkmkstart", DestinationGardee},
    {"buptim", DestinationIgnoree},
    {"colorschememapping", DestinationIgnoree},
    {"comment", DestinationIgnoree},
    {"creatim", DestinationIgnoree},
    {"datastore", DestinationIgnoree},
    {"do", DestinationGardee},
    {"doccomm", DestinationIgnoree},
    {"docvar", DestinationIgnoree | DestinationDuDocument},
    {"facingp", MotDuDocument},
    {"falt", DestinationIgnoree},
    {"fchars", DestinationIgnoree},
    {"filetbl", DestinationIgnoree},
    {"fname", DestinationIgnoree},
    {"footer", DestinationDuDocument},
    {"footerf", DestinationDuDocument},
    {"footerl", DestinationDuDocument},
    {"footerr", DestinationDuDocument},
    {"footnote", DestinationGardee},
    {"ftncn", DestinationIgnoree},
    {"ftnsep", DestinationIgnoree},
    {"ftnsepc", DestinationIgnoree},
    {"generator", DestinationIgnoree},
    {"header", DestinationDuDocument},
    {"headerf", DestinationDuDocument},
    {"headerl", DestinationDuDocument},
    {"headerr", DestinationDuDocument},
    {"info", DestinationDuDocument},
    {"keywords", DestinationIgnoree},
    {"landscape", MotDuDocument},
    {"latentstyles", DestinationIgnoree},
    {"lchars", DestinationIgnoree},
    {"listoverridetable", DestinationIgnoree},
    {"listtable", DestinationIgnoree},
    {"margb", MotDuDocument},
    {"margl", MotDuDocument},
    {"margr", MotDuDocument},
    {"margt", MotDuDocument},
    {"mmathPr", DestinationIgnoree},
    {"nonesttables", DestinationIgnoree},
    {"nonshppict", DestinationIgnoree},
    {"objclass", DestinationIgnoree},
    {"objdata", DestinationIgnoree},
    {"object", DestinationGardee},
    {"operator", DestinationIgnoree},
    {"panose", DestinationIgnoree},
    {"paperh", MotDuDocument},
    {"paperw", MotDuDocument},
    {"pgdsctbl", DestinationIgnoree},
    {"pntext", DestinationIgnoree},
    {"pntxta", DestinationIgnoree},
    {"pntxtb", DestinationIgnoree},
    {"printim", DestinationIgnoree},
    {"private", DestinationIgnoree},
    {"revtbl", DestinationIgnoree},
    {"revtim", DestinationIgnoree},
    {"rsidtbl", DestinationIgnoree},
    {"rxe", DestinationGardee},
    {"shp", DestinationGardee},
    {"shpinst", DestinationIgnoree},
    {"stylesheet", DestinationIgnoree},
    {"subject", DestinationIgnoree},
    {"tc", DestinationGardee},
    {"template", DestinationIgnoree},
    {"themedata", DestinationIgnoree},
    {"title", DestinationIgnoree},
    {"titlepg", MotDuDocument},
    {"txe", DestinationGardee},
    {"ud", DestinationIgnoree},
    {"userprops", DestinationIgnoree | DestinationDuDocument},
    {"xe", DestinationGardee},
    {"xmlnstbl", DestinationIgnoree},
};
static_assert(std::is_sorted(std::begin(kMots), std::end(kMots),
                             [](const MotGenre& a, const MotGenre& b) { return a.mot < b.mot; }));

unsigned genres(QByteArrayView mot) {
    const std::string_view m(mot.data(), size_t(mot.size()));
    const auto it = std::lower_bound(std::begin(kMots), std::end(kMots), m,
                                     [](const MotGenre& a, std::string_view b) { return a.mot < b; });
    return it != std::end(kMots) && it->mot == m ? it->genres : 0;
}

bool estDestinationIgnoree(QByteArrayView mot) { return genres(mot) & DestinationIgnoree; }
bool estDestinationDuDocument(QByteArrayView mot) { return genres(mot) & DestinationDuDocument; }
bool estMotDuDocument(QByteArrayView mot) { return genres(mot) & MotDuDocument; }
bool estDestinationGardee(QByteArrayView mot) { return genres(mot) & (DestinationGardee | DestinationDuDocument); }

class Lecteur {
public:
    Lecteur(QByteArrayView rtf, Rtf::Recepteur& recepteur) : source_(rtf), lexeur_(rtf), recepteur_(recepteur) {}

    void lit() {
        for (Lexeme l = suivant(); l.type != Lexeme::Fin && !recepteur_.complet(); l = suivant()) {
            if (l.type == Lexeme::Ouvre) {
                ouvre();
                continue;
            }
            if (l.type == Lexeme::Ferme) {
                if (!ferme()) break;  // the document's own group is closed
                continue;
            }
            if (pile_.empty()) continue;  // nothing outside the document's group
            if (excedent_ > 0) {  // inside groups nested too deep: only their binary data matters
                if (l.type == Lexeme::MotCle && l.mot == "bin") lexeur_.sauteOctets(l.parametre);
                continue;
            }
            if (etat().destination == Destination::Image) {
                motImage(l);
                continue;
            }
            if (aSauter_ > 0 && sauteRepli(l)) continue;
            switch (l.type) {
                case Lexeme::MotCle: motCle(l); break;
                case Lexeme::Symbole: symbole(l.symbole); break;
                case Lexeme::Hexa: octet(static_cast<char>(l.octet)); break;
                case Lexeme::Texte: texte(l.mot); break;
                case Lexeme::Tab: caractere(u'\t'); break;
                default: break;
            }
            if (!pile_.empty()) {
                Etat& e = etat();
                ++e.jetons;
                // An unknown destination named after "\*" is kept whole.
                if (e.jetons >= 2 && e.etoile && e.destination == Destination::Gardee) e.destinationFixe = true;
            }
        }
        vide();
        if (!pile_.empty()) finTable(pile_.back().destination, Destination::Texte);
        videMotsDuDocument();
        recepteur_.finDocument(pile_.empty() ? paragrapheFinal_ : pile_.back().paragraphe);
    }

private:
    Etat& etat() { return pile_.back(); }

    Lexeme suivant() {
        positionJeton_ = lexeur_.position();
        return lexeur_.suivant();
    }

    void ouvre() {
        aSauter_ = 0;
        if (excedent_ > 0 || static_cast<int>(pile_.size()) >= kProfondeurMax) {
            ++excedent_;
            return;
        }
        vide();
        if (!pile_.empty()) ++etat().jetons;  // a group in it: what follows names it no more
        pile_.push_back(pile_.empty() ? Etat{} : pile_.back());
        pile_.back().debut = lexeur_.position() - 1;
        pile_.back().groupeChamp = false;
        pile_.back().groupeDuDocument = false;
        pile_.back().jetons = 0;
        pile_.back().destinationFixe = false;
        pile_.back().etoile = false;
    }

    // Closes a group; false when it was the document's own.
    bool ferme() {
        aSauter_ = 0;
        if (excedent_ > 0) {
            --excedent_;
            return true;
        }
        if (pile_.empty()) return false;
        vide();
        const Etat ferme = pile_.back();
        if (ferme.destination == Destination::Polices) finPolice();
        if (ferme.destination == Destination::Couleurs && couleurEnCours_) finCouleur();
        pile_.pop_back();
        if (pile_.empty()) {
            paragrapheFinal_ = ferme.paragraphe;
            finTable(ferme.destination, Destination::Texte);
            return false;
        }
        finTable(ferme.destination, pile_.back().destination);
        if (ferme.destination != pile_.back().destination) finDestination(ferme);
        if (ferme.groupeChamp && ferme.destination == Destination::Texte) finChamp(ferme);
        // The row definition of a nested table holds inside its group only.
        if (ferme.destination == Destination::ProprietesTable && pile_.back().destination != ferme.destination)
        {
            bords_ = bordsExternes_;
            definition_ = definitionExterne_;
        }
        return true;
    }

    // The page's size, margins and header layout, as the document's start gives them, go with the
    // kept groups of the page.
    void videMotsDuDocument() {
        if (motsDuDocument_.isEmpty()) return;
        recepteur_.groupeGarde(motsDuDocument_, false, {});
        motsDuDocument_.clear();
    }

    // Something of the text was handed over, in a field's result when the format says so.
    void montre(const Rtf::FormatCaractere& format) {
        videMotsDuDocument();
        definitionOuverte_ = false;
        corpsCommence_ = true;
        if (format.champ) champsMontres_.insert(format.champ);
    }

    // The bytes of the group being closed, braces included. The written document counts one
    // fallback character after "\\uN": a group read with another count keeps it in a group around it.
    QByteArray groupe(const Etat& ferme) const {
        const QByteArray octets = source_.sliced(ferme.debut, lexeur_.position() - ferme.debut).toByteArray();
        const int uc = pile_.empty() ? 1 : pile_.back().uc;
        if (uc == 1) return octets;
        return "{\\uc" + QByteArray::number(uc) + ' ' + octets + '}';
    }

    // A field's group is closed: one without a shown result is kept whole where it stood.
    void finChamp(const Etat& ferme) {
        if (etat().destination != Destination::Texte) return;
        if (!champsMontres_.contains(ferme.caractere.champ)) {
            signaleNiveau();
            recepteur_.groupeGarde(groupe(ferme), true, etat().caractere);
            montre(etat().caractere);
        }
    }

    // The group that held a list or picture destination is closed: what it said goes to its parent.
    void finDestination(const Etat& ferme) {
        Etat& parent = etat();
        if (ferme.destination == Destination::Image && ferme.dansObjet && parent.destination != Destination::Texte) {
            finImage();
            imageObjet_ = image_;
            imageObjetLue_ = true;
            image_ = {};
            return;
        }
        if (parent.destination != Destination::Texte) return;
        switch (ferme.destination) {
            case Destination::Puces:
                parent.paragraphe.liste = listePn_;
                return;
            case Destination::TexteListe:
                listeTexte_ += decodeurs_.decode(codePage_, octetsListe_);
                listeSuivante_ = listeDuTexte(listeTexte_);
                listeTexte_.clear();
                octetsListe_.clear();
                return;
            case Destination::Gardee:
                if (imageObjetLue_ && corpsCommence_ && ferme.dansObjet) {
                    // Shown as its picture, and written back whole.
                    imageObjet_.rtf = groupe(ferme);
                    imageObjetLue_ = false;
                    signaleNiveau();
                    recepteur_.image(imageObjet_, parent.caractere);
                    montre(parent.caractere);
                    imageObjet_ = {};
                    return;
                }
                imageObjetLue_ = false;
                if (corpsCommence_ && !ferme.groupeDuDocument) signaleNiveau();
                if (!corpsCommence_ || ferme.groupeDuDocument) videMotsDuDocument();
                recepteur_.groupeGarde(groupe(ferme), corpsCommence_ && !ferme.groupeDuDocument, parent.caractere);
                if (!ferme.groupeDuDocument) montre(parent.caractere);
                return;
            case Destination::Instruction:
                recepteur_.instructionChamp(ferme.caractere.champ,
                                            source_.sliced(ferme.debut, lexeur_.position() - ferme.debut).toByteArray());
                return;
            case Destination::Image:
                // From "\pict" to the group's end: what stood before it in the group was read already.
                finImage();
                signaleNiveau();
                recepteur_.image(image_, parent.caractere);
                montre(parent.caractere);
                image_ = {};
                return;
            default:
                return;
        }
    }

    // The picture read is whole: its RTF, its data and its size.
    void finImage() {
        image_.rtf = '{' + source_.sliced(debutImage_, lexeur_.position() - debutImage_).toByteArray();
        if (!hexaImage_.isEmpty()) image_.donnees += depuisHexa(hexaImage_);
        hexaImage_.clear();
        litTaille();
    }

    // The shown size of the picture: its goal size, else its own size (hundredths of a millimetre
    // for a metafile, pixels otherwise), scaled.
    void litTaille() {
        auto taille = [&](int but, int propre) {
            if (but > 0) return but;
            if (propre <= 0) return 0;
            const bool metafichier = image_.genre == u"wmf" || image_.genre == u"emf";
            return metafichier ? propre * 1440 / 2540 : propre * 15;
        };
        image_.largeur = std::min(taille(butL_, propreL_) * echelleX_ / 100, 1440 * 22);
        image_.hauteur = std::min(taille(butH_, propreH_) * echelleY_ / 100, 1440 * 22);
        butL_ = butH_ = propreL_ = propreH_ = 0;
        echelleX_ = echelleY_ = 100;
    }

    // Inside a picture: its kind, sizes and data; nested groups ("\*\picprop", "\*\blipuid") are
    // passed over.
    void motImage(const Lexeme& l) {
        switch (l.type) {
            case Lexeme::Ouvre: return;
            case Lexeme::Texte:
                hexaImage_.append(l.mot);
                return;
            case Lexeme::Symbole:
                if (l.symbole == '*') destination(Destination::Ignoree);
                return;
            case Lexeme::MotCle: break;
            default: return;
        }
        const QByteArrayView m = l.mot;
        const int v = std::clamp(parametre(l, 0), 0, 1'000'000);
        if (m == "bin") {
            if (!hexaImage_.isEmpty()) image_.donnees += depuisHexa(hexaImage_);
            hexaImage_.clear();
            image_.donnees += lexeur_.sauteOctets(l.parametre).toByteArray();
        } else if (m == "pngblip") {
            image_.genre = QStringLiteral("png");
        } else if (m == "jpegblip") {
            image_.genre = QStringLiteral("jpeg");
        } else if (m == "dibitmap") {
            image_.genre = QStringLiteral("dib");
        } else if (m == "wmetafile") {
            image_.genre = QStringLiteral("wmf");
        } else if (m == "emfblip") {
            image_.genre = QStringLiteral("emf");
        } else if (m == "picwgoal") {
            butL_ = v;
        } else if (m == "pichgoal") {
            butH_ = v;
        } else if (m == "picw") {
            propreL_ = v;
        } else if (m == "pich") {
            propreH_ = v;
        } else if (m == "picscalex") {
            echelleX_ = v > 0 ? v : 100;
        } else if (m == "picscaley") {
            echelleY_ = v > 0 ? v : 100;
        } else if (estDestinationIgnoree(m)) {
            destination(Destination::Ignoree);
        }
    }

    // Hands a table to the receiver once the group that holds it is closed.
    void finTable(Destination fermee, Destination parent) {
        if (fermee == parent) return;
        if (fermee == Destination::Polices) {
            finPolice();
            recepteur_.polices(polices_);
        } else if (fermee == Destination::Couleurs) {
            if (couleurEnCours_) finCouleur();
            recepteur_.couleurs(couleurs_);
        }
    }

    // Skips one character of the fallback that follows "\uN"; true when the token is used up.
    bool sauteRepli(Lexeme& l) {
        if (l.type == Lexeme::Texte) {
            const qsizetype n = std::min<qsizetype>(aSauter_, l.mot.size());
            aSauter_ -= static_cast<int>(n);
            l.mot = l.mot.sliced(n);
            return l.mot.isEmpty();
        }
        --aSauter_;
        if (l.type == Lexeme::MotCle && l.mot == "bin") lexeur_.sauteOctets(l.parametre);
        return true;
    }

    int parametre(const Lexeme& l, int defaut) const {
        if (!l.aParametre) return defaut;
        return static_cast<int>(std::clamp<long long>(l.parametre, -2'000'000'000LL, 2'000'000'000LL));
    }

    // Whether the word being read names its group's destination: it comes first in the group, or
    // right after the "\*" that does. Only then can the group be kept whole.
    bool nommeLeGroupe() {
        const Etat& e = etat();
        return e.jetons == 0 || (e.jetons == 1 && e.etoile);
    }

    void motCle(const Lexeme& l) {
        const QByteArrayView m = l.mot;
        Etat& e = etat();
        if (m == "bin") {
            lexeur_.sauteOctets(l.parametre);
            return;
        }
        if (m == "fonttbl") return destination(Destination::Polices);
        if (m == "colortbl") return destination(Destination::Couleurs);
        // Destinations read where they stand in the text: a picture, WordPad's list format, the
        // list text of other programs, and Word's picture group (its "\nonshppict" copy is skipped).
        const bool dansTexte = pile_.size() >= 2 && pile_[pile_.size() - 2].destination == Destination::Texte;
        if (m == "pict" || m == "pn" || m == "listtext" || m == "shppict") {
            if (!dansTexte) {
                // The first picture of an embedded object or a shape is what shows of it.
                if (m != "pict" || !e.dansObjet || imageObjetLue_) return destination(Destination::Ignoree);
                image_ = {};
                hexaImage_.clear();
                debutImage_ = positionJeton_;
                return destination(Destination::Image);
            }
            if (m == "shppict") return destination(Destination::Texte);
            if (m == "pict") {
                image_ = {};
                hexaImage_.clear();
                debutImage_ = positionJeton_;
                return destination(Destination::Image);
            }
            if (m == "pn") {
                listePn_ = Rtf::Liste::Decimal;
                return destination(Destination::Puces);
            }
            listeTexte_.clear();
            octetsListe_.clear();
            return destination(Destination::TexteListe);
        }
        // Fields: the instruction is kept as read, the result is read as text of the field.
        if (m == "field" && e.destination == Destination::Texte && nommeLeGroupe()) {
            vide();
            e.groupeChamp = true;
            e.caractere.champ = ++champs_;
            return;
        }
        if (m == "fldinst") {
            if (!dansTexte || e.caractere.champ == 0 || !nommeLeGroupe()) return destination(Destination::Ignoree);
            return fixe(Destination::Instruction);
        }
        if (m == "nesttableprops") {
            if (!dansTexte || !nommeLeGroupe()) return destination(Destination::Ignoree);
            bordsExternes_ = bords_;
            definitionExterne_ = definition_;
            return fixe(Destination::ProprietesTable);
        }
        if (estDestinationGardee(m)) {
            if (!dansTexte || !nommeLeGroupe()) return destination(Destination::Ignoree);
            fixe(Destination::Gardee);
            etat().groupeDuDocument = estDestinationDuDocument(m);
            etat().dansObjet = m == "object" || m == "shp";
            imageObjetLue_ = false;
            return;
        }
        if (estDestinationIgnoree(m)) return destination(Destination::Ignoree);
        if (m == "uc") {
            e.uc = std::max(0, parametre(l, 1));
            return;
        }
        if (m == "u") return unicode(l.parametre);

        if (e.destination == Destination::ProprietesTable) {
            if (m == "nestrow") return finRangee(niveauParagraphe());
            motDeRangee(l);
            return;
        }
        switch (e.destination) {
            case Destination::Ignoree:
            case Destination::Gardee:
            case Destination::Instruction:
            case Destination::ProprietesTable:
            case Destination::TexteListe:
            case Destination::Image: return;
            case Destination::Polices: return motClePolices(l);
            case Destination::Couleurs: return motCleCouleurs(l);
            case Destination::Puces: return motClePuces(m);
            case Destination::Texte: break;
        }

        // Document.
        if (m == "ansi") { codePage_ = kCp1252; return; }
        if (m == "mac") { codePage_ = 10000; return; }
        if (m == "pc") { codePage_ = 437; return; }
        if (m == "pca") { codePage_ = 850; return; }
        if (m == "ansicpg") {
            const int cp = parametre(l, kCp1252);
            codePage_ = cp > 0 ? cp : kCp1252;
            return;
        }
        if (!corpsCommence_ && estMotDuDocument(m) && !motsVus_.contains(m.toByteArray())) {
            motsVus_.insert(m.toByteArray());
            motsDuDocument_ += '\\' + m.toByteArray();
            if (l.aParametre) motsDuDocument_ += QByteArray::number(std::clamp(parametre(l, 0), 0, kBordMax));
            return;
        }
        if (m == "deff") {
            vide();
            policeDefaut_ = parametre(l, 0);
            e.caractere.police = policeDefaut_;
            return;
        }

        // The mark of a footnote or of a comment, numbered by the word processor: kept where it stands.
        if (m == "chftn" || m == "chatn") {
            vide();
            signaleNiveau();
            recepteur_.groupeGarde("{\\" + m.toByteArray() + '}', true, e.caractere);
            montre(etat().caractere);
            return;
        }

        // Breaks and special characters.
        if (m == "par" || m == "sect") return finParagraphe();
        if (m == "line") {
            vide();
            signaleNiveau();
            recepteur_.sautLigne(e.caractere);
            montre(etat().caractere);
            return;
        }
        if (m == "tab") return caractere(u'\t');
        if (m == "cell" || m == "nestcell") return finCellule(m == "cell");
        if (m == "row") return finRangee(std::min(niveauParagraphe(), 1));
        if (motDeRangee(l)) return;
        if (m == "emdash") return caractere(u'\u2014');
        if (m == "endash") return caractere(u'\u2013');
        if (m == "emspace") return caractere(u'\u2003');
        if (m == "enspace") return caractere(u'\u2002');
        if (m == "qmspace") return caractere(u'\u2005');
        if (m == "bullet") return caractere(u'\u2022');
        if (m == "lquote") return caractere(u'\u2018');
        if (m == "rquote") return caractere(u'\u2019');
        if (m == "ldblquote") return caractere(u'\u201C');
        if (m == "rdblquote") return caractere(u'\u201D');
        if (m == "zwj") return caractere(u'\u200D');
        if (m == "zwnj") return caractere(u'\u200C');
        if (m == "ltrmark") return caractere(u'\u200E');
        if (m == "rtlmark") return caractere(u'\u200F');

        // Character format.
        const bool actif = parametre(l, 1) != 0;
        if (m == "plain") {
            vide();
            const int champ = e.caractere.champ;  // the format changes, not what the text is
            e.caractere = Rtf::FormatCaractere{};
            e.caractere.police = policeDefaut_;
            e.caractere.champ = champ;
            return;
        }
        if (m == "b") return changeCaractere([&](auto& f) { f.gras = actif; });
        if (m == "i") return changeCaractere([&](auto& f) { f.italique = actif; });
        if (m == "super") return changeCaractere([&](auto& f) { f.position = actif ? 1 : 0; });
        if (m == "sub") return changeCaractere([&](auto& f) { f.position = actif ? -1 : 0; });
        if (m == "nosupersub") return changeCaractere([](auto& f) { f.position = 0; });
        if (m == "strike" || m == "striked") return changeCaractere([&](auto& f) { f.barre = actif; });
        if (m == "ulnone") return changeCaractere([](auto& f) { f.souligne = false; });
        if (m.startsWith("ul") && m != "ulc") return changeCaractere([&](auto& f) { f.souligne = actif; });
        if (m == "cf") return changeCaractere([&](auto& f) { f.couleur = std::max(0, parametre(l, 0)); });
        if (m == "highlight" || m == "cb") return changeCaractere([&](auto& f) { f.fond = std::max(0, parametre(l, 0)); });
        if (m == "f") return changeCaractere([&](auto& f) { f.police = parametre(l, 0); });
        if (m == "fs") return changeCaractere([&](auto& f) { f.taille = std::max(1, parametre(l, 24)); });

        // Paragraph format.
        if (m == "pard") {
            vide();
            e.paragraphe = Rtf::FormatParagraphe{};
            videMotsDuDocument();
            definitionOuverte_ = false;
            corpsCommence_ = true;  // what comes before the first paragraph belongs to the document
            return;
        }

        if (m == "ql") { e.paragraphe.alignement = Rtf::Alignement::Gauche; return; }
        if (m == "qc") { e.paragraphe.alignement = Rtf::Alignement::Centre; return; }
        if (m == "qr") { e.paragraphe.alignement = Rtf::Alignement::Droite; return; }
        if (m == "qj") { e.paragraphe.alignement = Rtf::Alignement::Justifie; return; }
        if (m == "li") { e.paragraphe.retraitGauche = parametre(l, 0); return; }
        if (m == "ri") { e.paragraphe.retraitDroit = parametre(l, 0); return; }
        if (m == "fi") { e.paragraphe.retraitPremiereLigne = parametre(l, 0); return; }
        if (m == "intbl") { e.paragraphe.dansTable = parametre(l, 1) != 0; return; }
        if (m == "itap") { e.paragraphe.imbrication = std::clamp(parametre(l, 0), 0, kImbricationMax); return; }
        if (m == "sb") { e.paragraphe.espaceAvant = parametre(l, 0); return; }
        if (m == "sa") { e.paragraphe.espaceApres = parametre(l, 0); return; }
        if (m == "sl") { e.paragraphe.interligne = parametre(l, 0); return; }
        if (m == "slmult") { e.paragraphe.interligneMultiple = parametre(l, 1) != 0; return; }
        // Anything else changes nothing we keep.
    }

    template <typename F>
    void changeCaractere(F&& change) {
        Rtf::FormatCaractere f = etat().caractere;
        change(f);
        if (f == etat().caractere) return;
        vide();
        etat().caractere = f;
    }

    void destination(Destination d) {
        vide();
        Etat& e = etat();
        if (e.destinationFixe) return;
        e.destination = d;
    }

    // A group kept as read, a field's instruction, a nested row's properties: what follows in the
    // group is part of them, whatever it says.
    void fixe(Destination d) {
        destination(d);
        etat().destinationFixe = true;
    }

    // WordPad's list format: bullets, or numbers of one kind (decimal when none is named).
    void motClePuces(QByteArrayView m) {
        if (m == "pnlvlblt") listePn_ = Rtf::Liste::Puce;
        else if (m == "pnlvlcont") listePn_ = Rtf::Liste::Aucune;
        else if (m == "pndec") listePn_ = Rtf::Liste::Decimal;
        else if (m == "pnlcltr") listePn_ = Rtf::Liste::LettreMin;
        else if (m == "pnucltr") listePn_ = Rtf::Liste::LettreMaj;
        else if (m == "pnlcrm") listePn_ = Rtf::Liste::RomainMin;
        else if (m == "pnucrm") listePn_ = Rtf::Liste::RomainMaj;
    }

    void symbole(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}': return octet(c);
            case '\r':
            case '\n': return finParagraphe();  // a backslash before a line end is "\par"
            case '*': {
                // An unknown destination of the text is kept; known ones change it as they are read.
                const bool dansTexte = pile_.size() >= 2 && pile_[pile_.size() - 2].destination == Destination::Texte;
                const bool premier = etat().jetons == 0;
                etat().etoile = premier;
                return destination(dansTexte && premier && etat().destination == Destination::Texte ? Destination::Gardee
                                                                                                    : Destination::Ignoree);
            }
            case '~': return caractere(u'\u00A0');
            case '_': return caractere(u'\u2011');
            case '-': return caractere(u'\u00AD');
            default: return;  // "\|", "\:" and unknown symbols carry no text
        }
    }

    void unicode(long long n) {
        aSauter_ = etat().uc;
        if (n < 0) n += 65536;
        if (n == 0) return;
        QString* cible = nullptr;
        if (etat().destination == Destination::Texte) {
            videOctets();
            cible = &enCours_;
        } else if (etat().destination == Destination::TexteListe) {
            listeTexte_ += decodeurs_.decode(codePage_, octetsListe_);
            octetsListe_.clear();
            cible = &listeTexte_;
        } else if (etat().destination == Destination::Polices && policeOuverte_) {
            // A font name written as "\uN" characters.
            videNomPolice();
            cible = &nomDecode_;
        } else {
            return;
        }
        if (n > 0 && n <= 0xFFFF) {
            cible->append(QChar(static_cast<char16_t>(n)));
        } else if (n > 0xFFFF && n <= 0x10FFFF) {
            cible->append(QChar::highSurrogate(static_cast<char32_t>(n)));
            cible->append(QChar::lowSurrogate(static_cast<char32_t>(n)));
        } else {
            cible->append(QChar::ReplacementCharacter);
        }
    }

    void texte(QByteArrayView octets) {
        switch (etat().destination) {
            case Destination::Texte: octets_.append(octets); return;
            case Destination::Polices:
                for (char c : octets) octetPolices(c);
                return;
            case Destination::Couleurs:
                for (char c : octets)
                    if (c == ';') finCouleur();
                return;
            case Destination::TexteListe: octetsListe_.append(octets); return;
            case Destination::Ignoree:
            case Destination::Gardee:
            case Destination::Instruction:
            case Destination::ProprietesTable:
            case Destination::Puces:
            case Destination::Image: return;
        }
    }

    void octet(char c) { texte(QByteArrayView(&c, 1)); }

    void caractere(char16_t c) {
        if (etat().destination != Destination::Texte) return;
        videOctets();
        enCours_.append(QChar(c));
    }

    // The format of the paragraph being ended, with the list its list text announced.
    Rtf::FormatParagraphe paragrapheFini() {
        Rtf::FormatParagraphe p = etat().paragraphe;
        if (p.liste == Rtf::Liste::Aucune) p.liste = listeSuivante_;
        listeSuivante_ = Rtf::Liste::Aucune;
        return p;
    }

    void finParagraphe() {
        if (etat().destination != Destination::Texte) return;
        vide();
        signaleNiveau();
        recepteur_.finParagraphe(paragrapheFini(), etat().caractere);
        montre(etat().caractere);
    }

    // The table depth of the current paragraph, within what a page can show.
    int niveauParagraphe() {
        const Rtf::FormatParagraphe& p = etat().paragraphe;
        return std::min(std::max(p.imbrication, p.dansTable ? 1 : 0), kImbricationMax);
    }

    // Tells the receiver the table depth of what follows, when it changed.
    void signaleNiveau() {
        const int n = niveauParagraphe();
        if (n == niveauSignale_) return;
        niveauSignale_ = n;
        recepteur_.niveauTable(n);
    }

    // "\cell" ends a cell of the outer table, "\nestcell" one of the paragraph's own depth.
    void finCellule(bool externe) {
        if (etat().destination != Destination::Texte) return;
        vide();
        signaleNiveau();
        const int n = niveauParagraphe();
        recepteur_.finCellule(externe ? std::min(n, 1) : n, paragrapheFini(), etat().caractere);
        montre(etat().caractere);
    }

    // A word of a row definition: "\trowd" begins one, which the row's and its cells' properties
    // follow up to the first paragraph; the cells' right edges are read from it. True when used.
    bool motDeRangee(const Lexeme& l) {
        const QByteArrayView m = l.mot;
        if (m == "trowd") {
            bords_.clear();
            definition_ = "\\trowd";
            definitionOuverte_ = true;
            return true;
        }
        if (!definitionOuverte_) return false;
        const bool deRangee = m == "cellx" || m == "irow" || m == "irowband" || m == "ltrrow" || m == "rtlrow" ||
                              m.startsWith("tr") || m.startsWith("cl") || m.startsWith("brdr") || m.startsWith("tbl");
        if (!deRangee) return false;
        if (m == "cellx" && bords_.size() < kColonnesMax) bords_ << std::clamp(parametre(l, 0), -kBordMax, kBordMax);
        if (definition_.size() < kDefinitionMax) {
            definition_ += '\\' + m.toByteArray();
            if (l.aParametre) definition_ += QByteArray::number(parametre(l, 0));
        }
        return true;
    }

    // "\row" ends a row of the outer table; "\nestrow", in the properties of a nested table, one of
    // the paragraph's depth.
    void finRangee(int niveau) {
        if (etat().destination != Destination::Texte && etat().destination != Destination::ProprietesTable) return;
        vide();
        signaleNiveau();
        recepteur_.finRangee(niveau, bords_, definition_, paragrapheFini(), etat().caractere);
        montre(etat().caractere);
    }

    // The code page of the bytes of the current text: the font's character set, else the document's.
    int codePageCourant() {
        const auto it = polices_.constFind(etat().caractere.police);
        const int cp = it == polices_.constEnd() ? 0 : codePageDuJeu(it->jeuCaracteres);
        return cp ? cp : codePage_;
    }

    void videOctets() {
        if (octets_.isEmpty()) return;
        enCours_ += decodeurs_.decode(codePageCourant(), octets_);
        octets_.clear();
    }

    // Hands the pending text to the receiver, in the format it was written in.
    void vide() {
        if (pile_.empty()) return;
        if (octets_.isEmpty() && enCours_.isEmpty()) return;
        videOctets();
        // Text was read, even when its bytes give no character in this code page.
        montre(etat().caractere);
        if (enCours_.isEmpty()) return;
        signaleNiveau();
        recepteur_.texte(enCours_, etat().caractere);
        enCours_.clear();
        montre(etat().caractere);
    }

    // Font table: "\fN \fcharsetN Name;" entries, each in its own group or one after another.
    void motClePolices(const Lexeme& l) {
        if (l.mot == "f") {
            finPolice();
            policeEnCours_ = parametre(l, 0);
            policeOuverte_ = true;
        } else if (l.mot == "fcharset") {
            jeuEnCours_ = parametre(l, -1);
        }
    }

    void octetPolices(char c) {
        if (!policeOuverte_) return;
        if (c == ';') return finPolice();
        nomEnCours_.append(c);
    }

    // The bytes of the font name read so far, decoded in the font's code page.
    void videNomPolice() {
        if (nomEnCours_.isEmpty()) return;
        const int cp = codePageDuJeu(jeuEnCours_);
        nomDecode_ += decodeurs_.decode(cp ? cp : codePage_, nomEnCours_);
        nomEnCours_.clear();
    }

    void finPolice() {
        if (!policeOuverte_) return;
        videNomPolice();
        Rtf::Police p{nomDecode_.trimmed(), jeuEnCours_};
        polices_.insert(policeEnCours_, p);
        policeOuverte_ = false;
        nomDecode_.clear();
        jeuEnCours_ = -1;
    }

    // Colour table: "\redN\greenN\blueN;" entries; an entry without components is the automatic one.
    void motCleCouleurs(const Lexeme& l) {
        const int v = std::clamp(parametre(l, 0), 0, 255);
        if (l.mot == "red") rouge_ = v;
        else if (l.mot == "green") vert_ = v;
        else if (l.mot == "blue") bleu_ = v;
        else return;
        couleurEnCours_ = true;
    }

    void finCouleur() {
        couleurs_.append(couleurEnCours_ ? QColor(rouge_, vert_, bleu_) : QColor());
        couleurEnCours_ = false;
        rouge_ = vert_ = bleu_ = 0;
    }

    QByteArrayView source_;
    Lexeur lexeur_;
    Rtf::Recepteur& recepteur_;
    Decodeurs decodeurs_;
    std::vector<Etat> pile_;
    int excedent_ = 0;  // groups opened beyond the depth limit and not yet closed
    int aSauter_ = 0;   // fallback characters still to skip after "\uN"
    int codePage_ = kCp1252;
    int policeDefaut_ = 0;
    Rtf::FormatParagraphe paragrapheFinal_;

    QByteArray octets_;  // text bytes not yet decoded
    QString enCours_;    // decoded text not yet handed over

    QMap<int, Rtf::Police> polices_;
    bool policeOuverte_ = false;
    int policeEnCours_ = 0;
    int jeuEnCours_ = -1;
    QByteArray nomEnCours_;  // bytes of the font name not yet decoded
    QString nomDecode_;      // the font name decoded so far

    QList<QColor> couleurs_;
    bool couleurEnCours_ = false;
    int rouge_ = 0, vert_ = 0, bleu_ = 0;

    Rtf::Liste listePn_ = Rtf::Liste::Aucune;        // the "\pn" group being read
    QString listeTexte_;                              // the list text being read
    QByteArray octetsListe_;                          // its bytes not yet decoded
    Rtf::Liste listeSuivante_ = Rtf::Liste::Aucune;  // what the last list text said of its paragraph

    QByteArray motsDuDocument_;      // page words read before the text, not yet handed over
    QSet<QByteArray> motsVus_;
    int niveauSignale_ = 0;          // the table depth last told to the receiver
    QList<int> bords_;               // "\cellx" of the row definition being read
    QList<int> bordsExternes_;       // those of the outer row, while a nested row is defined
    QByteArray definition_;          // the row definition as read, its words one after another
    QByteArray definitionExterne_;
    bool definitionOuverte_ = false; // "\trowd" was read and no paragraph since
    int champs_ = 0;                 // fields read so far
    QSet<int> champsMontres_;        // those whose result gave text
    bool corpsCommence_ = false;     // the text of the document has begun

    qsizetype positionJeton_ = 0;  // offset of the token being read
    qsizetype debutImage_ = 0;     // offset of the "\pict" being read
    Rtf::Image image_;             // the picture being read
    Rtf::Image imageObjet_;        // that of the embedded object or shape being read
    bool imageObjetLue_ = false;
    QByteArray hexaImage_;  // its hexadecimal text
    int butL_ = 0, butH_ = 0, propreL_ = 0, propreH_ = 0, echelleX_ = 100, echelleY_ = 100;
};

// The plain text of a rich-text box: every break is CR LF, and the mark of the last paragraph is not
// part of the text.
class TexteBrut : public Rtf::Recepteur {
public:
    // Only the first `caracteres` characters wanted (-1: all): the reading stops once two more are
    // known, so that a paragraph mark that the end would take off cannot be among them.
    explicit TexteBrut(int caracteres = -1) : caracteres_(caracteres) {}
    bool complet() const override { return caracteres_ >= 0 && texte_.size() >= qsizetype(caracteres_) + 2; }
    void texte(const QString& t, const Rtf::FormatCaractere&) override {
        texte_ += t;
        finParPar_ = false;
    }
    void sautLigne(const Rtf::FormatCaractere&) override {
        texte_ += QStringLiteral("\r\n");
        finParPar_ = false;
    }
    void finParagraphe(const Rtf::FormatParagraphe&, const Rtf::FormatCaractere&) override {
        texte_ += QStringLiteral("\r\n");
        finParPar_ = true;
    }
    QString resultat() const {
        const QString t = finParPar_ ? texte_.chopped(2) : texte_;
        return caracteres_ >= 0 ? t.left(caracteres_) : t;
    }

private:
    int caracteres_;
    QString texte_;
    bool finParPar_ = false;
};

}  // namespace

bool Rtf::estRtf(const QByteArray& contenu) {
    return contenu.startsWith("{\\rtf");
}

bool Rtf::lit(const QByteArray& rtf, Recepteur& recepteur) {
    if (!estRtf(rtf)) return false;
    Lecteur(rtf, recepteur).lit();
    return true;
}

namespace {
QString texteBrutDebut(const QByteArray& rtf, int caracteres) {
    TexteBrut r(caracteres);
    if (!Rtf::lit(rtf, r)) return caracteres >= 0 ? decode1252(rtf.left(caracteres)) : decode1252(rtf);
    return r.resultat();
}

std::optional<QString> texteBrutFichierDebut(const QString& cheminHote, int caracteres) {
    QFile f(cheminHote);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray contenu = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return texteBrutDebut(contenu, caracteres);
}
}  // namespace

QString Rtf::texteBrut(const QByteArray& rtf) { return texteBrutDebut(rtf, -1); }

std::optional<QString> Rtf::texteBrutFichier(const QString& cheminHote) { return texteBrutFichierDebut(cheminHote, -1); }

std::optional<QString> Rtf::debutTexteBrutFichier(const QString& cheminHote, int caracteres) {
    return texteBrutFichierDebut(cheminHote, std::max(0, caracteres));
}
