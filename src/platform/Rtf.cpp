#include "platform/Rtf.h"

#include <QByteArrayView>
#include <QVariant>
#include <QUrl>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QPixmap>
#include <QPainter>
#include <QImage>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// ---- Code pages ---------------------------------------------------------------------------------

// Windows-1252, the code page of the data files and of nearly every note: our own table, so that it
// reads exactly as the rest of the program reads it (the five undefined bytes give the C1 controls).
constexpr std::array<char16_t, 32> kCp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode1252(QByteArrayView octets) {
    QString r(octets.size(), Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        d[i] = QChar(o >= 0x80 && o <= 0x9F ? kCp1252Haut[o - 0x80] : char16_t(o));
    }
    return r;
}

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

// The Windows-1252 byte of a character, 0 when the code page lacks it.
unsigned char encode1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kCp1252Haut.size(); ++i)
        if (kCp1252Haut[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// ---- Tokens -------------------------------------------------------------------------------------

struct Lexeme {
    enum Type { Fin, Ouvre, Ferme, MotCle, Symbole, Hexa, Texte, Tab };
    Lexeme(Type t = Fin) : type(t) {}
    Type type;
    QByteArrayView mot;   // MotCle: the letters; Texte: the run of bytes
    bool aParametre = false;
    long long parametre = 0;  // saturated, far beyond any meaningful value
    char symbole = 0;         // Symbole: the character after the backslash
    unsigned char octet = 0;  // Hexa: the byte of "\'hh"
};

int valeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool estLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Splits RTF into tokens. Line ends and other control bytes between tokens carry nothing; a tab byte
// is a tab.
class Lexeur {
public:
    explicit Lexeur(QByteArrayView source)
        : debut_(source.data()), p_(source.data()), fin_(source.data() + source.size()) {}

    // Offset of the next byte to read.
    qsizetype position() const { return p_ - debut_; }

    Lexeme suivant() {
        for (;;) {
            if (p_ >= fin_) return {};
            const char c = *p_;
            if (c == '{') { ++p_; return {Lexeme::Ouvre}; }
            if (c == '}') { ++p_; return {Lexeme::Ferme}; }
            if (c == '\\') return controle();
            if (c == '\t') { ++p_; return {Lexeme::Tab}; }
            if (static_cast<unsigned char>(c) < 0x20) { ++p_; continue; }
            const char* debut = p_;
            while (p_ < fin_ && *p_ != '{' && *p_ != '}' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            Lexeme l{Lexeme::Texte};
            l.mot = QByteArrayView(debut, p_ - debut);
            return l;
        }
    }

    // Skips the data of "\binN", as far as the input goes, and gives it.
    QByteArrayView sauteOctets(long long n) {
        if (n <= 0) return {};
        const char* debut = p_;
        p_ += std::min<long long>(n, fin_ - p_);
        return QByteArrayView(debut, p_ - debut);
    }

private:
    Lexeme controle() {
        ++p_;  // the backslash
        if (p_ >= fin_) return {Lexeme::Symbole};
        const char c = *p_;
        if (estLettre(c)) {
            const char* debut = p_;
            while (p_ < fin_ && estLettre(*p_)) ++p_;
            Lexeme l{Lexeme::MotCle};
            l.mot = QByteArrayView(debut, p_ - debut);
            bool negatif = false;
            if (p_ + 1 < fin_ && *p_ == '-' && estChiffre(p_[1])) {
                negatif = true;
                ++p_;
            }
            if (p_ < fin_ && estChiffre(*p_)) {
                l.aParametre = true;
                long long v = 0;
                while (p_ < fin_ && estChiffre(*p_)) {
                    if (v < 1'000'000'000'000LL) v = v * 10 + (*p_ - '0');
                    ++p_;
                }
                l.parametre = negatif ? -v : v;
            }
            if (p_ < fin_ && *p_ == ' ') ++p_;  // the delimiter belongs to the word
            return l;
        }
        ++p_;
        if (c == '\'') {
            int v = 0, n = 0;
            while (n < 2 && p_ < fin_ && valeurHexa(*p_) >= 0) {
                v = v * 16 + valeurHexa(*p_);
                ++p_;
                ++n;
            }
            if (n < 2) return {Lexeme::Symbole};  // truncated: nothing
            Lexeme l{Lexeme::Hexa};
            l.octet = static_cast<unsigned char>(v);
            return l;
        }
        Lexeme l{Lexeme::Symbole};
        l.symbole = c;
        return l;
    }

    const char* debut_;
    const char* p_;
    const char* fin_;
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
// Tables: at most this many columns (a word processor's own limit) and this depth of tables in cells.
constexpr int kColonnesMax = 63;
constexpr int kImbricationMax = 16;
constexpr int kBordMax = 31680 * 2;
constexpr int kDefinitionMax = 8192;  // bytes of a row definition kept

// Destinations whose content is not part of the text.
bool estDestinationIgnoree(QByteArrayView mot) {
    static const char* const kNoms[] = {
        "stylesheet", "objdata", "objclass", "pntext", "pntxta",
        "pntxtb", "private", "template", "revtbl", "filetbl", "listtable", "listoverridetable",
        "rsidtbl", "nonshppict", "shpinst", "author", "operator", "title", "subject",
        "keywords", "comment", "doccomm", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "generator", "themedata", "colorschememapping", "datastore", "latentstyles",
        "mmathPr", "xmlnstbl", "userprops", "docvar", "background", "fchars", "lchars",
        "pgdsctbl", "nonesttables", "buptim", "creatim", "printim", "revtim", "ud", "falt", "panose", "fname"};
    for (const char* nom : kNoms)
        if (mot == QByteArrayView(nom)) return true;
    return false;
}

// Destinations of the page rather than of the text: headers, footers, the document's properties.
bool estDestinationDuDocument(QByteArrayView mot) {
    static const char* const kNoms[] = {"header", "headerl", "headerr", "headerf", "footer",   "footerl",
                                        "footerr", "footerf", "info",    "docvar",  "userprops"};
    for (const char* nom : kNoms)
        if (mot == QByteArrayView(nom)) return true;
    return false;
}

// Words of the page: its size and margins, and whether the first page and the left pages have
// headers of their own.
bool estMotDuDocument(QByteArrayView mot) {
    static const char* const kNoms[] = {"paperw", "paperh", "margl", "margr", "margt",
                                        "margb",  "landscape", "titlepg", "facingp"};
    for (const char* nom : kNoms)
        if (mot == QByteArrayView(nom)) return true;
    return false;
}

// Destinations that the document does not show but that are kept as read: those of the page, and
// those that stand in the text (notes, comments, bookmarks, index entries, embedded objects, shapes).
bool estDestinationGardee(QByteArrayView mot) {
    static const char* const kNoms[] = {"footnote", "annotation", "atnid", "atnauthor", "atndate", "atnref",
                                        "atnparent", "atrfstart", "atrfend", "object", "shp", "do", "xe",
                                        "tc", "txe", "rxe", "bkmkstart", "bkmkend"};
    for (const char* nom : kNoms)
        if (mot == QByteArrayView(nom)) return true;
    return estDestinationDuDocument(mot);
}

class Lecteur {
public:
    Lecteur(QByteArrayView rtf, Rtf::Recepteur& recepteur) : source_(rtf), lexeur_(rtf), recepteur_(recepteur) {}

    void lit() {
        for (Lexeme l = suivant(); l.type != Lexeme::Fin; l = suivant()) {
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
    QString resultat() const { return finParPar_ ? texte_.chopped(2) : texte_; }

private:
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

QString Rtf::texteBrut(const QByteArray& rtf) {
    TexteBrut r;
    if (!lit(rtf, r)) return decode1252(rtf);
    return r.resultat();
}

std::optional<QString> Rtf::texteBrutFichier(const QString& cheminHote) {
    QFile f(cheminHote);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray contenu = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return texteBrut(contenu);
}

// ---- Documents ----------------------------------------------------------------------------------

namespace {

constexpr double kTwipsParPixel = 15.0;
// The RTF of a picture read from a file, kept in its image format to be written back unchanged.
constexpr int kProprieteRtf = QTextFormat::UserProperty + 1;
// The field whose result a run is: its number, and its instruction as read.
constexpr int kChamp = QTextFormat::UserProperty + 2;
constexpr int kInstruction = QTextFormat::UserProperty + 3;
// Kept in the root frame's format: the groups of the page as read, and the font and colour tables
// of the file, to which the kept groups refer.
constexpr int kEntete = QTextFormat::UserProperty + 4;
constexpr int kPolicesLues = QTextFormat::UserProperty + 5;
constexpr int kCouleursLues = QTextFormat::UserProperty + 6;
// A group kept where it stands in the text: an object of no size, with its RTF in kProprieteRtf.
constexpr int kObjetGarde = QTextFormat::UserObject + 1;
// The row definitions of a table as read, one a row, in its format.
constexpr int kDefinitions = QTextFormat::UserProperty + 7;

QTextListFormat::Style styleListe(Rtf::Liste l) {
    switch (l) {
        case Rtf::Liste::Decimal: return QTextListFormat::ListDecimal;
        case Rtf::Liste::LettreMin: return QTextListFormat::ListLowerAlpha;
        case Rtf::Liste::LettreMaj: return QTextListFormat::ListUpperAlpha;
        case Rtf::Liste::RomainMin: return QTextListFormat::ListLowerRoman;
        case Rtf::Liste::RomainMaj: return QTextListFormat::ListUpperRoman;
        default: return QTextListFormat::ListDisc;
    }
}
constexpr int kRetraitMax = 31680;  // 22 inches, the widest page a word processor offers
constexpr int kLargeurPage = 9000;  // twips: the text width of a page, shared by columns of no given width

// Control characters and those that a document holds as structure (frames, embedded objects) are
// dropped, and paragraph breaks inside a run become line breaks, so that a run stays in its paragraph.
QString nettoie(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == QChar::ParagraphSeparator) r.append(QChar(QChar::LineSeparator));
        else if ((u < 0x20 && u != u'\t') || u == 0x7F || u == 0xFDD0 || u == 0xFDD1 || u == QChar::ObjectReplacementCharacter) continue;
        else r.append(c);
    }
    return r;
}

// Builds a document from what the reader hands over. A paragraph is opened only when something
// follows its predecessor's mark, so that the mark of the last paragraph adds no empty one.
class Constructeur : public Rtf::Recepteur {
public:
    // One edit block, so that the document is laid out once, at the end.
    explicit Constructeur(QTextDocument& doc) : curseur_(&doc) { curseur_.beginEditBlock(); }
    ~Constructeur() override {
        if (garde_) {
            // The file's own tables, to which what was kept refers.
            QStringList polices, couleurs;
            for (auto it = polices_.cbegin(); it != polices_.cend(); ++it)
                polices << QStringLiteral("%1 %2 %3").arg(it.key()).arg(it->jeuCaracteres).arg(it->nom);
            for (const QColor& c : couleurs_) couleurs << (c.isValid() ? c.name() : QString());
            QTextFrameFormat racine = curseur_.document()->rootFrame()->frameFormat();
            if (!entete_.isEmpty()) racine.setProperty(kEntete, entete_);
            racine.setProperty(kPolicesLues, polices);
            racine.setProperty(kCouleursLues, couleurs);
            curseur_.document()->rootFrame()->setFrameFormat(racine);
        }
        curseur_.endEditBlock();
    }

    void groupeGarde(const QByteArray& rtf, bool ancre, const Rtf::FormatCaractere& car) override {
        garde_ = true;
        if (!ancre) {
            entete_ += rtf + "\r\n";
            return;
        }
        ouvreParagraphe();
        QTextCharFormat f = format(car);
        f.setObjectType(kObjetGarde);
        f.setProperty(kProprieteRtf, rtf);
        curseur_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    }

    void instructionChamp(int champ, const QByteArray& rtf) override {
        garde_ = true;
        instructions_.insert(champ, rtf);
    }

    void polices(const QMap<int, Rtf::Police>& table) override { polices_ = table; }
    void couleurs(const QList<QColor>& table) override { couleurs_ = table; }

    void texte(const QString& t, const Rtf::FormatCaractere& f) override {
        const QString propre = nettoie(t);
        if (propre.isEmpty()) return;
        ouvreParagraphe();
        curseur_.insertText(propre, format(f));
    }

    void sautLigne(const Rtf::FormatCaractere& f) override {
        ouvreParagraphe();
        curseur_.insertText(QString(QChar(QChar::LineSeparator)), format(f));
    }

    void finParagraphe(const Rtf::FormatParagraphe& p, const Rtf::FormatCaractere& marque) override {
        ouvreParagraphe();
        appliqueParagraphe(p);
        curseur_.setBlockCharFormat(format(marque));
        enAttente_ = true;
    }

    void image(const Rtf::Image& image, const Rtf::FormatCaractere& car) override {
        garde_ = true;  // its RTF is written back, and may refer to the file's tables
        ouvreParagraphe();
        QImage dessin;
        if (image.genre == u"dib") {
            // A device-independent bitmap is a BMP file without its 14-byte file header.
            QByteArray bmp("BM");
            bmp.append(12, '\0');
            bmp += image.donnees;
            dessin.loadFromData(bmp, "BMP");
        } else if (!image.donnees.isEmpty()) {
            dessin.loadFromData(image.donnees);
        }
        int largeur = qRound(image.largeur / kTwipsParPixel);
        int hauteur = qRound(image.hauteur / kTwipsParPixel);
        if (largeur <= 0 || hauteur <= 0) {
            largeur = dessin.isNull() ? 64 : dessin.width();
            hauteur = dessin.isNull() ? 64 : dessin.height();
        }
        if (dessin.isNull()) {
            // A picture that Qt cannot draw (a metafile): a grey frame of its size.
            dessin = QImage(std::clamp(largeur, 1, 2000), std::clamp(hauteur, 1, 2000), QImage::Format_RGB32);
            dessin.fill(QColor(230, 230, 230));
            QPainter p(&dessin);
            p.setPen(QColor(160, 160, 160));
            p.drawRect(dessin.rect().adjusted(0, 0, -1, -1));
            p.drawLine(dessin.rect().topLeft(), dessin.rect().bottomRight());
            p.drawLine(dessin.rect().topRight(), dessin.rect().bottomLeft());
        }
        const QString nom = QStringLiteral("rtfpict:%1").arg(++images_);
        curseur_.document()->addResource(QTextDocument::ImageResource, QUrl(nom), dessin);
        QTextImageFormat f;
        f.merge(format(car));
        f.setName(nom);
        f.setWidth(largeur);
        f.setHeight(hauteur);
        f.setProperty(kProprieteRtf, image.rtf);
        curseur_.insertImage(f);
    }

    void finDocument(const Rtf::FormatParagraphe& p) override {
        if (!tables_.empty()) {
            while (!tables_.empty()) fermeTable();
            return;
        }
        if (!enAttente_) appliqueParagraphe(p);
    }

    void niveauTable(int niveau) override { niveau_ = niveau; }

    void finCellule(int niveau, const Rtf::FormatParagraphe& p, const Rtf::FormatCaractere& marque) override {
        if (niveau == 0) return texte(QStringLiteral("\t"), marque);
        // The cell's last paragraph ends with it; what follows goes to the next cell.
        const int niveauSuite = niveau_;
        niveau_ = niveau;
        ouvreParagraphe();
        appliqueParagraphe(p);
        curseur_.setBlockCharFormat(format(marque));
        niveau_ = niveauSuite;
        Table& t = tables_.back();
        t.colonne = std::min(t.colonne + 1, kColonnesMax - 1);
        t.dedans = false;
    }

    void finRangee(int niveau, const QList<int>& bords, const QByteArray& definition, const Rtf::FormatParagraphe& p,
                   const Rtf::FormatCaractere& marque) override {
        if (niveau == 0) return finParagraphe(p, marque);
        if (static_cast<int>(tables_.size()) < niveau) return;  // no table of that depth
        while (static_cast<int>(tables_.size()) > niveau) fermeTable();
        bords_ = bords;
        Table& t = tables_.back();
        if (!t.largeurs) largeurs(t.table, bords);
        if (t.definitions.size() <= t.ligne) t.definitions.resize(t.ligne + 1);
        t.definitions[t.ligne] = definition;
        t.ligne += 1;
        t.colonne = 0;
        t.dedans = false;
    }

private:
    struct Table {
        QTextTable* table = nullptr;
        int ligne = 0;
        int colonne = 0;
        bool dedans = false;    // the cursor is in the cell (ligne, colonne)
        bool largeurs = false;  // the column widths are set
        QByteArrayList definitions;  // of the rows read, as read
    };

    // Takes the cursor to where content of the current table depth goes: out of deeper tables,
    // into new ones, into the current cell.
    void place() {
        while (static_cast<int>(tables_.size()) > niveau_) fermeTable();
        while (static_cast<int>(tables_.size()) < niveau_) ouvreTable();
        if (!tables_.empty()) entreCellule();
    }

    void ouvreTable() {
        if (!tables_.empty()) entreCellule();
        // After a paragraph mark, the table follows that paragraph.
        QTextTableFormat f;
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorder(1);
        f.setBorderCollapse(true);
        Table t;
        t.table = curseur_.insertTable(1, 1, f);
        tables_.push_back(t);
        enAttente_ = false;
        liste_ = nullptr;
    }

    void fermeTable() {
        const Table t = tables_.back();
        tables_.pop_back();
        if (!t.largeurs) largeurs(t.table, bords_);
        if (!t.definitions.isEmpty()) {
            // Kept for the writing: the rows' borders, shading and alignment as the file gave them.
            QTextTableFormat f = t.table->format();
            f.setProperty(kDefinitions, QVariant::fromValue(t.definitions));
            t.table->setFormat(f);
            garde_ = true;
        }
        curseur_ = t.table->lastCursorPosition();
        curseur_.movePosition(QTextCursor::NextBlock);
        enAttente_ = false;
        liste_ = nullptr;
    }

    void entreCellule() {
        Table& t = tables_.back();
        if (t.dedans) return;
        if (t.ligne >= t.table->rows()) t.table->appendRows(t.ligne + 1 - t.table->rows());
        if (t.colonne >= t.table->columns()) t.table->appendColumns(t.colonne + 1 - t.table->columns());
        curseur_ = t.table->cellAt(t.ligne, t.colonne).firstCursorPosition();
        t.dedans = true;
        enAttente_ = false;
        liste_ = nullptr;
    }

    // The column widths from the right edges of the cells, when they match the columns.
    void largeurs(QTextTable* table, const QList<int>& bords) {
        if (bords.size() != table->columns()) return;
        QList<QTextLength> l;
        int gauche = 0;
        for (int bord : bords) {
            if (bord <= gauche) return;
            l << QTextLength(QTextLength::FixedLength, (bord - gauche) / kTwipsParPixel);
            gauche = bord;
        }
        QTextTableFormat f = table->format();
        f.setColumnWidthConstraints(l);
        table->setFormat(f);
        for (Table& t : tables_)
            if (t.table == table) t.largeurs = true;
    }

    // The block format, and the list the paragraph belongs to: the list of the paragraph before
    // when it is of the same kind, else a new one.
    void appliqueParagraphe(const Rtf::FormatParagraphe& p) {
        curseur_.setBlockFormat(bloc(p));
        if (p.liste == Rtf::Liste::Aucune) {
            liste_ = nullptr;
            return;
        }
        const QTextListFormat::Style style = styleListe(p.liste);
        if (liste_ && liste_->format().style() == style) {
            liste_->add(curseur_.block());
        } else {
            QTextListFormat f;
            f.setStyle(style);
            f.setIndent(1);
            liste_ = curseur_.createList(f);
        }
    }

    void ouvreParagraphe() {
        place();
        if (!enAttente_) return;
        curseur_.insertBlock();
        enAttente_ = false;
    }

    QColor couleur(int index) const { return index < couleurs_.size() ? couleurs_[index] : QColor(); }

    QTextCharFormat format(const Rtf::FormatCaractere& f) const {
        QTextCharFormat c;
        c.setFontWeight(f.gras ? QFont::Bold : QFont::Normal);
        c.setFontItalic(f.italique);
        c.setFontUnderline(f.souligne);
        c.setFontStrikeOut(f.barre);
        if (f.position) c.setVerticalAlignment(f.position > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        c.setFontPointSize(std::clamp(f.taille, 1, 3276) / 2.0);
        const auto police = polices_.constFind(f.police);
        if (police != polices_.constEnd() && !police->nom.isEmpty()) c.setFontFamilies({police->nom});
        if (const QColor texte = couleur(f.couleur); texte.isValid()) c.setForeground(texte);
        if (const QColor fond = couleur(f.fond); f.fond > 0 && fond.isValid()) c.setBackground(fond);
        if (const auto instruction = instructions_.constFind(f.champ); instruction != instructions_.constEnd()) {
            c.setProperty(kChamp, f.champ);
            c.setProperty(kInstruction, *instruction);
        }
        return c;
    }

    static QTextBlockFormat bloc(const Rtf::FormatParagraphe& p) {
        QTextBlockFormat b;
        if (p.espaceAvant > 0) b.setTopMargin(std::min(p.espaceAvant, kRetraitMax) / kTwipsParPixel);
        if (p.espaceApres > 0) b.setBottomMargin(std::min(p.espaceApres, kRetraitMax) / kTwipsParPixel);
        if (p.interligne != 0) {
            const int valeur = std::min(std::abs(p.interligne), kRetraitMax);
            if (p.interligneMultiple && p.interligne > 0)
                b.setLineHeight(valeur * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
            else if (!p.interligneMultiple)
                b.setLineHeight(valeur / kTwipsParPixel, p.interligne > 0 ? QTextBlockFormat::MinimumHeight
                                                                       : QTextBlockFormat::FixedHeight);
        }
        if (p.liste != Rtf::Liste::Aucune) {
            // The list gives the indent and the label's place.
            b.setAlignment(Qt::AlignLeft);
            return b;
        }
        switch (p.alignement) {
            case Rtf::Alignement::Gauche: b.setAlignment(Qt::AlignLeft); break;
            case Rtf::Alignement::Centre: b.setAlignment(Qt::AlignHCenter); break;
            case Rtf::Alignement::Droite: b.setAlignment(Qt::AlignRight); break;
            case Rtf::Alignement::Justifie: b.setAlignment(Qt::AlignJustify); break;
        }
        b.setLeftMargin(std::clamp(p.retraitGauche, 0, kRetraitMax) / kTwipsParPixel);
        b.setRightMargin(std::clamp(p.retraitDroit, 0, kRetraitMax) / kTwipsParPixel);
        b.setTextIndent(std::clamp(p.retraitPremiereLigne, -kRetraitMax, kRetraitMax) / kTwipsParPixel);
        return b;
    }

    QTextCursor curseur_;
    QMap<int, Rtf::Police> polices_;
    QList<QColor> couleurs_;
    QMap<int, QByteArray> instructions_;  // of the fields, by number
    QByteArray entete_;                   // the groups of the page
    bool garde_ = false;                  // something is kept that refers to the file's tables
    bool enAttente_ = false;  // a paragraph mark was read and nothing after it yet
    QTextList* liste_ = nullptr;  // the list of the paragraph before
    int images_ = 0;
    int niveau_ = 0;              // the table depth of what comes
    std::vector<Table> tables_;   // the tables being read, outer first
    QList<int> bords_;            // the cell edges of the last row read
};

// A character format as written: everything resolved against the document's default font.
struct Car {
    int police = 0;  // in the written font table
    int taille = 24;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int position = 0;  // 1 superscript, -1 subscript
    int couleur = 0;  // in the written colour table; 0 is automatic
    int fond = 0;     // 0: no highlight
};

// Writes a document as RTF.
class Ecrivain {
public:
    explicit Ecrivain(const QTextDocument& doc) : doc_(doc), defaut_(doc.defaultFont()) {
        const QTextFrameFormat racine = doc.rootFrame()->frameFormat();
        for (const QString& p : racine.property(kPolicesLues).toStringList()) {
            const QStringList morceaux = p.split(u' ');
            if (morceaux.size() < 3) continue;
            policesLues_.insert(morceaux[0].toInt(), {p.section(u' ', 2), morceaux[1].toInt()});
        }
        for (const QString& c : racine.property(kCouleursLues).toStringList()) couleursLues_ << QColor(c);
        entete_ = racine.property(kEntete).toByteArray();
    }

    QByteArray ecrit() {
        familles_ << famille(defaut_);
        jeux_ << 0;
        // The tables come first, so every format is resolved once beforehand, and so is every
        // kept group, whose fonts and colours join the tables.
        const QByteArray entete = renumerote(entete_);
        renumeroteTables(*doc_.rootFrame());
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                resous(f);
                if (f.objectType() == kObjetGarde || f.isImageFormat()) renumerote(f.property(kProprieteRtf).toByteArray());
                if (f.hasProperty(kInstruction)) renumerote(f.property(kInstruction).toByteArray());
            }
            resous(b.charFormat());
        }

        brut("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (int i = 0; i < familles_.size(); ++i) {
            brut("{");
            mot("\\f", i);
            mot("\\fnil");
            mot("\\fcharset", jeux_[i]);
            for (const QChar c : familles_[i])
                if (c != u';') caractere(c.unicode());  // the semicolon ends the name
            brut(";}");
        }
        brut("}\r\n");
        if (!couleurs_.isEmpty()) {
            brut("{\\colortbl ;");
            for (const QColor& c : couleurs_) {
                mot("\\red", c.red());
                mot("\\green", c.green());
                mot("\\blue", c.blue());
                brut(";");
            }
            brut("}\r\n");
        }
        octets(entete);
        mot("\\uc", 1);

        morceaux(doc_.rootFrame()->begin(), 0);
        brut("}\r\n");
        return sortie_;
    }

private:
    // The paragraphs and tables of a frame (the document, a cell), in order; the paragraphs of
    // other frames stand in place.
    struct Morceau {
        QTextBlock bloc;
        const QTextTable* table = nullptr;
    };
    static void collecte(QTextFrame::iterator it, std::vector<Morceau>& morceaux) {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* enfant = it.currentFrame()) {
                if (const auto* t = qobject_cast<const QTextTable*>(enfant)) morceaux.push_back({{}, t});
                else collecte(enfant->begin(), morceaux);
            } else {
                morceaux.push_back({it.currentBlock(), nullptr});
            }
        }
    }

    // Paragraphs and tables at a table depth; each paragraph is ended by "\\par" and a line end,
    // except the last of a cell, ended by the cell's end.
    void morceaux(QTextFrame::iterator debut, int niveau, const char* finCellule = nullptr) {
        std::vector<Morceau> m;
        collecte(debut, m);
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i].table) {
                table(*m[i].table, niveau + 1);
                continue;
            }
            // A frame that begins with a table has an empty paragraph before it, which the reading
            // of the table made: it is not the file's, unless it was given a format.
            if (i == 0 && m.size() > 1 && m[1].table && m[0].bloc.length() <= 1 && !m[0].bloc.textList() &&
                m[0].bloc.blockFormat() == QTextBlockFormat())
                continue;
            if (finCellule && i + 1 == m.size()) {
                bloc(m[i].bloc, niveau, finCellule);
            } else {
                bloc(m[i].bloc, niveau, "\\par");
                brut("\r\n");
            }
        }
    }

    // A table: each row's definition, then its cells. An outer table is defined before its cells, as
    // every reader expects; a nested one after them, in its own group, as word processors write it.
    void table(const QTextTable& t, int niveau) {
        const QByteArrayList lues = t.format().property(kDefinitions).value<QByteArrayList>();
        QByteArray definition = "\\trowd\\trgaph108";
        const QList<QTextLength> largeurs = t.format().columnWidthConstraints();
        int bord = 0;
        for (int c = 0; c < t.columns(); ++c) {
            const bool fixe = largeurs.size() == t.columns() && largeurs[c].type() == QTextLength::FixedLength;
            bord += fixe ? std::max(1, qRound(largeurs[c].rawValue() * kTwipsParPixel)) : kLargeurPage / t.columns();
            definition += "\\cellx" + QByteArray::number(bord);
        }
        const char* finCellule = niveau > 1 ? "\\nestcell" : "\\cell";
        for (int r = 0; r < t.rows(); ++r) {
            // The row's definition as read, when it still has a cell a column; else one of ours.
            QByteArray rangee = definition;
            if (r < lues.size() && lues[r].count("\\cellx") == t.columns()) rangee = renumerote(lues[r]);
            if (niveau == 1) {
                octets(rangee);
                brut("\r\n");
            }
            for (int c = 0; c < t.columns(); ++c) {
                const QTextTableCell cellule = t.cellAt(r, c);
                if (cellule.row() != r || cellule.column() != c) {
                    // Covered by a merged cell: an empty cell keeps the row's shape.
                    mot("\\pard");
                    mot("\\intbl");
                    if (niveau > 1) mot("\\itap", niveau);
                    mot(finCellule);
                    continue;
                }
                morceaux(cellule.begin(), niveau, finCellule);
            }
            if (niveau == 1) {
                mot("\\row");
            } else {
                brut("{\\*\\nesttableprops");
                octets(rangee);
                mot("\\nestrow");
                brut("}{\\nonesttables\\par}");
            }
            brut("\r\n");
        }
    }

    // A paragraph at a table depth, ended by the given word.
    void bloc(const QTextBlock& b, int niveau, const char* fin) {
        paragraphe(b.blockFormat());
        if (niveau > 0) mot("\\intbl");
        if (niveau > 1) mot("\\itap", niveau);
        if (const QTextList* l = b.textList()) puce(*l, b);
        int champ = 0;  // the field open
        Car avantChamp;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (const int c = f.intProperty(kChamp); c != champ) {
                if (champ) fermeChamp(avantChamp);
                champ = c;
                if (champ) {
                    avantChamp = courant_;
                    brut("{\\field");
                    octets(renumerote(f.property(kInstruction).toByteArray()));
                    mot("{\\fldrslt");
                }
            }
            passeA(resous(f));
            if (f.isImageFormat()) {
                for (qsizetype k = 0; k < fragment.length(); ++k) image(f.toImageFormat());
                continue;
            }
            if (f.objectType() == kObjetGarde) {
                for (qsizetype k = 0; k < fragment.length(); ++k)
                    octets(renumerote(f.property(kProprieteRtf).toByteArray()));
                continue;
            }
            for (const QChar c : fragment.text()) caractere(c.unicode());
        }
        if (champ) fermeChamp(avantChamp);
        if (b.length() <= 1) passeA(resous(b.charFormat()));  // an empty paragraph keeps its mark's format
        mot(fin);
    }

    static QString famille(const QFont& police) {
        const QStringList familles = police.families();
        return familles.isEmpty() ? police.family() : familles.first();
    }

    // The row definitions of the tables read, so that their colours join the written table.
    void renumeroteTables(const QTextFrame& cadre) {
        for (const QTextFrame* enfant : cadre.childFrames()) {
            if (const auto* t = qobject_cast<const QTextTable*>(enfant))
                for (const QByteArray& d : t->format().property(kDefinitions).value<QByteArrayList>()) renumerote(d);
            renumeroteTables(*enfant);
        }
    }

    // A field's result group and its own group are closed: the format is back to that before it.
    void fermeChamp(const Car& avant) {
        brut("}}");
        courant_ = avant;
    }

    // The number of a font in the written table, added when it is not there yet.
    int indexPolice(const QString& nom, int jeu) {
        for (qsizetype i = 0; i < familles_.size(); ++i)
            if (familles_[i] == nom && jeux_[i] == jeu) return static_cast<int>(i);
        familles_ << nom;
        jeux_ << jeu;
        return static_cast<int>(familles_.size() - 1);
    }

    // A kept group with its font and colour numbers taken from the file's tables to the written ones.
    QByteArray renumerote(const QByteArray& rtf) {
        if (rtf.isEmpty()) return {};
        if (const auto it = renumerotes_.constFind(rtf); it != renumerotes_.constEnd()) return *it;
        static const char* const kPolices[] = {"f", "af", "pnf"};
        static const char* const kCouleurs[] = {"cf", "cb", "highlight", "chcbpat", "chcfpat", "cbpat", "cfpat",
                                                "brdrcf", "ulc", "clcbpat", "clcfpat", "trcbpat", "trcfpat", "pncf"};
        auto parmi = [](QByteArrayView mot, const auto& noms) {
            for (const char* n : noms)
                if (mot == QByteArrayView(n)) return true;
            return false;
        };
        QByteArray r;
        r.reserve(rtf.size());
        Lexeur lexeur(rtf);
        for (;;) {
            const qsizetype debut = lexeur.position();
            const Lexeme l = lexeur.suivant();
            if (l.type == Lexeme::Fin) {
                r += QByteArrayView(rtf).sliced(debut);  // line ends after the last group
                break;
            }
            const qsizetype fin = lexeur.position();
            if (l.type == Lexeme::MotCle && l.aParametre && (parmi(l.mot, kPolices) || parmi(l.mot, kCouleurs))) {
                int n = 0;
                if (parmi(l.mot, kPolices)) {
                    const auto p = policesLues_.constFind(static_cast<int>(std::clamp<long long>(l.parametre, INT_MIN, INT_MAX)));
                    if (p != policesLues_.constEnd()) n = indexPolice(p->nom, std::max(0, p->jeuCaracteres));
                } else if (l.parametre > 0 && l.parametre < couleursLues_.size() && couleursLues_[l.parametre].isValid()) {
                    n = indexCouleur(couleursLues_[l.parametre]);
                }
                r += '\\';
                r += l.mot.toByteArray();
                r += QByteArray::number(n);
                if (rtf[fin - 1] == ' ') r += ' ';
                continue;
            }
            r += QByteArrayView(rtf).sliced(debut, fin - debut);
            if (l.type == Lexeme::MotCle && l.mot == "bin") r += lexeur.sauteOctets(l.parametre);
        }
        renumerotes_.insert(rtf, r);
        return r;
    }

    Car resous(const QTextCharFormat& f) {
        const QFont p = f.font().resolve(defaut_);
        Car c;
        c.police = indexPolice(famille(p), 0);
        double points = p.pointSizeF();
        if (points <= 0) points = p.pixelSize() > 0 ? p.pixelSize() * 0.75 : 12.0;
        c.taille = std::max(1, qRound(points * 2));
        c.gras = p.bold();
        c.italique = p.italic();
        c.souligne = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                         ? f.fontUnderline()
                         : defaut_.underline();
        c.barre = p.strikeOut();
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) c.position = 1;
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) c.position = -1;
        if (f.foreground().style() != Qt::NoBrush) c.couleur = indexCouleur(f.foreground().color());
        if (f.background().style() != Qt::NoBrush) c.fond = indexCouleur(f.background().color());
        return c;
    }

    int indexCouleur(const QColor& c) {
        const QColor rvb = c.toRgb();
        const QColor opaque(rvb.red(), rvb.green(), rvb.blue());
        qsizetype i = couleurs_.indexOf(opaque);
        if (i < 0) {
            i = couleurs_.size();
            couleurs_ << opaque;
        }
        return static_cast<int>(i) + 1;
    }

    void paragraphe(const QTextBlockFormat& b) {
        mot("\\pard");
        switch (b.alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) {
            case Qt::AlignHCenter: mot("\\qc"); break;
            case Qt::AlignRight: mot("\\qr"); break;
            case Qt::AlignJustify: mot("\\qj"); break;
            default: break;
        }
        const double gauche = b.leftMargin() + b.indent() * doc_.indentWidth();
        if (const int li = qRound(gauche * kTwipsParPixel)) mot("\\li", li);
        if (const int ri = qRound(b.rightMargin() * kTwipsParPixel)) mot("\\ri", ri);
        if (const int fi = qRound(b.textIndent() * kTwipsParPixel)) mot("\\fi", fi);
        if (const int sb = qRound(b.topMargin() * kTwipsParPixel)) mot("\\sb", sb);
        if (const int sa = qRound(b.bottomMargin() * kTwipsParPixel)) mot("\\sa", sa);
        switch (b.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                if (const int sl = qRound(b.lineHeight() * 240 / 100); sl > 0 && sl != 240) {
                    mot("\\sl", sl);
                    mot("\\slmult", 1);
                }
                break;
            case QTextBlockFormat::MinimumHeight:
            case QTextBlockFormat::FixedHeight:
                if (const int sl = qRound(b.lineHeight() * kTwipsParPixel); sl > 0) {
                    mot("\\sl", b.lineHeightType() == QTextBlockFormat::FixedHeight ? -sl : sl);
                    mot("\\slmult", 0);
                }
                break;
            default: break;
        }
    }

    // A list paragraph as WordPad writes it: its label for readers that know no lists, then its
    // list format.
    void puce(const QTextList& l, const QTextBlock& b) {
        const int niveau = std::max(1, l.format().indent());
        mot("\\fi", -360);
        mot("\\li", 720 * niveau);
        const QTextListFormat::Style style = l.format().style();
        const int rang = l.itemNumber(b) + 1;
        brut("{\\pntext");
        mot("\\f", 0);
        const char* nombre = "\\pndec";
        switch (style) {
            case QTextListFormat::ListDecimal: texteBrut(QByteArray::number(rang) + '.'); break;
            case QTextListFormat::ListLowerAlpha: nombre = "\\pnlcltr"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListUpperAlpha: nombre = "\\pnucltr"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListLowerRoman: nombre = "\\pnlcrm"; texteBrut(l.itemText(b).toLatin1()); break;
            case QTextListFormat::ListUpperRoman: nombre = "\\pnucrm"; texteBrut(l.itemText(b).toLatin1()); break;
            default: nombre = nullptr; brut("\\'95"); break;
        }
        mot("\\tab");
        brut("}{\\*\\pn");
        if (nombre) {
            mot("\\pnlvlbody");
            mot("\\pnf", 0);
            mot("\\pnindent", 0);
            mot("\\pnstart", 1);
            mot(nombre);
            brut("{\\pntxta.}}");
        } else {
            mot("\\pnlvlblt");
            mot("\\pnf", 0);
            mot("\\pnindent", 0);
            brut("{\\pntxtb\\'95}}");
        }
    }

    // A picture: as it was read from a file, else its image as PNG.
    void image(const QTextImageFormat& f) {
        const QByteArray lu = f.property(kProprieteRtf).toByteArray();
        if (!lu.isEmpty()) {
            octets(renumerote(lu));
            return;
        }
        const QVariant ressource = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage dessin = ressource.value<QImage>();
        if (dessin.isNull()) dessin = ressource.value<QPixmap>().toImage();
        if (dessin.isNull()) return;
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        dessin.save(&tampon, "PNG");
        const double largeur = f.width() > 0 ? f.width() : dessin.width();
        const double hauteur = f.height() > 0 ? f.height() : dessin.height();
        brut("{\\pict");
        mot("\\pngblip");
        mot("\\picw", dessin.width());
        mot("\\pich", dessin.height());
        mot("\\picwgoal", qRound(largeur * kTwipsParPixel));
        mot("\\pichgoal", qRound(hauteur * kTwipsParPixel));
        brut("\r\n");
        const QByteArray hexa = png.toHex();
        for (qsizetype i = 0; i < hexa.size(); i += 128) {
            sortie_ += hexa.mid(i, 128);
            sortie_ += "\r\n";
        }
        brut("}");
    }

    void texteBrut(const QByteArray& t) {
        for (char c : t) texte(c);
    }

    // The control words that take the running format to the given one.
    void passeA(const Car& c) {
        auto bascule = [&](bool& courant, bool voulu, const char* oui, const char* non) {
            if (courant == voulu) return;
            mot(voulu ? oui : non);
            courant = voulu;
        };
        auto nombre = [&](int& courant, int voulu, const char* m) {
            if (courant == voulu) return;
            mot(m, voulu);
            courant = voulu;
        };
        nombre(courant_.police, c.police, "\\f");
        nombre(courant_.taille, c.taille, "\\fs");
        bascule(courant_.gras, c.gras, "\\b", "\\b0");
        bascule(courant_.italique, c.italique, "\\i", "\\i0");
        bascule(courant_.souligne, c.souligne, "\\ul", "\\ulnone");
        bascule(courant_.barre, c.barre, "\\strike", "\\strike0");
        if (courant_.position != c.position) {
            mot(c.position > 0 ? "\\super" : c.position < 0 ? "\\sub" : "\\nosupersub");
            courant_.position = c.position;
        }
        nombre(courant_.couleur, c.couleur, "\\cf");
        nombre(courant_.fond, c.fond, "\\highlight");
    }

    void caractere(char16_t c) {
        switch (c) {
            case u'\\': brut("\\\\"); return;
            case u'{': brut("\\{"); return;
            case u'}': brut("\\}"); return;
            case u'\t': mot("\\tab"); return;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
            case u'\n':
            case u'\r': mot("\\line"); return;
            case QChar::ObjectReplacementCharacter:
            case 0xFDD0:
            case 0xFDD1: return;  // embedded objects and frame marks are not text
            default: break;
        }
        if (c < 0x20 || c == 0x7F) return;
        if (c < 0x80) return texte(static_cast<char>(c));
        if (const unsigned char o = encode1252(c)) {
            static const char kHexa[] = "0123456789abcdef";
            const char h[] = {'\\', '\'', kHexa[o >> 4], kHexa[o & 15], 0};
            return brut(h);
        }
        mot("\\u", c > 0x7FFF ? int(c) - 0x10000 : int(c));  // a signed 16-bit number
        brut("?");
    }

    // A control word; the next letter, digit or blank needs a delimiter after it.
    void mot(const char* m) {
        sortie_ += m;
        delimiteur_ = true;
    }
    void mot(const char* m, int n) {
        sortie_ += m;
        sortie_ += QByteArray::number(n);
        delimiteur_ = true;
    }
    void brut(const char* s) {
        sortie_ += s;
        delimiteur_ = false;
    }
    // Bytes kept as read: whole groups, which may hold binary data.
    void octets(const QByteArray& o) {
        sortie_ += o;
        delimiteur_ = false;
    }
    void texte(char c) {
        if (delimiteur_) sortie_ += ' ';
        sortie_ += c;
        delimiteur_ = false;
    }

    const QTextDocument& doc_;
    const QFont defaut_;
    QStringList familles_;
    QList<int> jeux_;  // the character set of each font of familles_
    QList<QColor> couleurs_;
    QMap<int, Rtf::Police> policesLues_;  // the tables of the file read, for the kept groups
    QList<QColor> couleursLues_;
    QByteArray entete_;
    QHash<QByteArray, QByteArray> renumerotes_;
    Car courant_;
    QByteArray sortie_;
    bool delimiteur_ = false;
};

}  // namespace

bool Rtf::litDocument(const QByteArray& rtf, QTextDocument& doc) {
    doc.clear();
    bool estRtf = false;
    {
        Constructeur constructeur(doc);
        estRtf = lit(rtf, constructeur);
    }
    if (!estRtf) {
        QTextCursor curseur(&doc);
        curseur.beginEditBlock();
        const QString texte = decode1252(rtf);
        qsizetype debut = 0;
        for (;;) {
            qsizetype fin = debut;
            while (fin < texte.size() && texte[fin] != u'\r' && texte[fin] != u'\n') ++fin;
            curseur.insertText(nettoie(texte.mid(debut, fin - debut)));
            if (fin >= texte.size()) break;
            debut = fin + (texte[fin] == u'\r' && fin + 1 < texte.size() && texte[fin + 1] == u'\n' ? 2 : 1);
            curseur.insertBlock();
        }
        curseur.endEditBlock();
    }
    doc.clearUndoRedoStacks();
    doc.setModified(false);
    return estRtf;
}

QByteArray Rtf::ecritDocument(const QTextDocument& doc) {
    return Ecrivain(doc).ecrit();
}

bool Rtf::litDocumentFichier(const QString& cheminHote, QTextDocument& doc) {
    QFile f(cheminHote);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray contenu = f.readAll();
        if (f.error() == QFileDevice::NoError) {
            litDocument(contenu, doc);
            return true;
        }
    }
    doc.clear();
    doc.clearUndoRedoStacks();
    doc.setModified(false);
    return false;
}
