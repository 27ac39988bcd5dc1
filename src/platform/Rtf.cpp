#include "platform/Rtf.h"

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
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

// The code page of a font's "\fcharset"; 0 when the document's own code page applies.
int codePageDuJeu(int jeu) {
    switch (jeu) {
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
    explicit Lexeur(QByteArrayView source) : p_(source.data()), fin_(source.data() + source.size()) {}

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

    // Skips the data of "\binN", as far as the input goes.
    void sauteOctets(long long n) {
        if (n <= 0) return;
        p_ += std::min<long long>(n, fin_ - p_);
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

    const char* p_;
    const char* fin_;
};

// ---- Parser -------------------------------------------------------------------------------------

enum class Destination { Texte, Ignoree, Polices, Couleurs };

struct Etat {
    Rtf::FormatCaractere caractere;
    Rtf::FormatParagraphe paragraphe;
    int uc = 1;
    Destination destination = Destination::Texte;
};

// Groups deeper than this are read as skipped destinations, so that no input can make the state
// stack grow without bound.
constexpr int kProfondeurMax = 200;

// Destinations whose content is not part of the text.
bool estDestinationIgnoree(QByteArrayView mot) {
    static const char* const kNoms[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "atndate", "atnref",
        "object", "objdata", "objclass", "fldinst", "xe", "tc", "txe", "rxe", "pn", "pntext", "pntxta",
        "pntxtb", "listtext", "private", "template", "revtbl", "filetbl", "listtable", "listoverridetable",
        "rsidtbl", "nonshppict", "shp", "shpinst", "do", "author", "operator", "title", "subject",
        "keywords", "comment", "doccomm", "bkmkstart", "bkmkend", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
        "aftnsepc", "aftncn", "generator", "themedata", "colorschememapping", "datastore", "latentstyles",
        "mmathPr", "xmlnstbl", "userprops", "docvar", "background", "fchars", "lchars",
        "pgdsctbl", "buptim", "creatim", "printim", "revtim", "ud", "falt", "panose", "fname"};
    for (const char* nom : kNoms)
        if (mot == QByteArrayView(nom)) return true;
    return false;
}

class Lecteur {
public:
    Lecteur(QByteArrayView rtf, Rtf::Recepteur& recepteur) : lexeur_(rtf), recepteur_(recepteur) {}

    void lit() {
        for (Lexeme l = lexeur_.suivant(); l.type != Lexeme::Fin; l = lexeur_.suivant()) {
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
            if (aSauter_ > 0 && sauteRepli(l)) continue;
            switch (l.type) {
                case Lexeme::MotCle: motCle(l); break;
                case Lexeme::Symbole: symbole(l.symbole); break;
                case Lexeme::Hexa: octet(static_cast<char>(l.octet)); break;
                case Lexeme::Texte: texte(l.mot); break;
                case Lexeme::Tab: caractere(u'\t'); break;
                default: break;
            }
        }
        vide();
        if (!pile_.empty()) finTable(pile_.back().destination, Destination::Texte);
        recepteur_.finDocument(pile_.empty() ? paragrapheFinal_ : pile_.back().paragraphe);
    }

private:
    Etat& etat() { return pile_.back(); }

    void ouvre() {
        aSauter_ = 0;
        if (excedent_ > 0 || static_cast<int>(pile_.size()) >= kProfondeurMax) {
            ++excedent_;
            return;
        }
        vide();
        pile_.push_back(pile_.empty() ? Etat{} : pile_.back());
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
        return true;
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

    void motCle(const Lexeme& l) {
        const QByteArrayView m = l.mot;
        Etat& e = etat();
        if (m == "bin") {
            lexeur_.sauteOctets(l.parametre);
            return;
        }
        if (m == "fonttbl") return destination(Destination::Polices);
        if (m == "colortbl") return destination(Destination::Couleurs);
        if (estDestinationIgnoree(m)) return destination(Destination::Ignoree);
        if (m == "uc") {
            e.uc = std::max(0, parametre(l, 1));
            return;
        }
        if (m == "u") return unicode(l.parametre);

        switch (e.destination) {
            case Destination::Ignoree: return;
            case Destination::Polices: return motClePolices(l);
            case Destination::Couleurs: return motCleCouleurs(l);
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
        if (m == "deff") {
            vide();
            policeDefaut_ = parametre(l, 0);
            e.caractere.police = policeDefaut_;
            return;
        }

        // Breaks and special characters.
        if (m == "par" || m == "sect" || m == "row") return finParagraphe();
        if (m == "line") {
            vide();
            recepteur_.sautLigne(e.caractere);
            return;
        }
        if (m == "tab" || m == "cell") return caractere(u'\t');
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
            e.caractere = Rtf::FormatCaractere{};
            e.caractere.police = policeDefaut_;
            return;
        }
        if (m == "b") return changeCaractere([&](auto& f) { f.gras = actif; });
        if (m == "i") return changeCaractere([&](auto& f) { f.italique = actif; });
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
            return;
        }
        if (m == "ql") { e.paragraphe.alignement = Rtf::Alignement::Gauche; return; }
        if (m == "qc") { e.paragraphe.alignement = Rtf::Alignement::Centre; return; }
        if (m == "qr") { e.paragraphe.alignement = Rtf::Alignement::Droite; return; }
        if (m == "qj") { e.paragraphe.alignement = Rtf::Alignement::Justifie; return; }
        if (m == "li") { e.paragraphe.retraitGauche = parametre(l, 0); return; }
        if (m == "ri") { e.paragraphe.retraitDroit = parametre(l, 0); return; }
        if (m == "fi") { e.paragraphe.retraitPremiereLigne = parametre(l, 0); return; }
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
        etat().destination = d;
    }

    void symbole(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}': return octet(c);
            case '\r':
            case '\n': return finParagraphe();  // a backslash before a line end is "\par"
            case '*': return destination(Destination::Ignoree);
            case '~': return caractere(u'\u00A0');
            case '_': return caractere(u'\u2011');
            case '-': return caractere(u'\u00AD');
            default: return;  // "\|", "\:" and unknown symbols carry no text
        }
    }

    void unicode(long long n) {
        aSauter_ = etat().uc;
        if (etat().destination != Destination::Texte) return;
        if (n < 0) n += 65536;
        if (n == 0) return;
        videOctets();
        if (n > 0 && n <= 0xFFFF) {
            enCours_.append(QChar(static_cast<char16_t>(n)));
        } else if (n > 0xFFFF && n <= 0x10FFFF) {
            enCours_.append(QChar::highSurrogate(static_cast<char32_t>(n)));
            enCours_.append(QChar::lowSurrogate(static_cast<char32_t>(n)));
        } else {
            enCours_.append(QChar::ReplacementCharacter);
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
            case Destination::Ignoree: return;
        }
    }

    void octet(char c) { texte(QByteArrayView(&c, 1)); }

    void caractere(char16_t c) {
        if (etat().destination != Destination::Texte) return;
        videOctets();
        enCours_.append(QChar(c));
    }

    void finParagraphe() {
        if (etat().destination != Destination::Texte) return;
        vide();
        recepteur_.finParagraphe(etat().paragraphe, etat().caractere);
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
        videOctets();
        if (enCours_.isEmpty()) return;
        recepteur_.texte(enCours_, etat().caractere);
        enCours_.clear();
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

    void finPolice() {
        if (!policeOuverte_) return;
        const int cp = codePageDuJeu(jeuEnCours_);
        Rtf::Police p{decodeurs_.decode(cp ? cp : codePage_, nomEnCours_).trimmed(), jeuEnCours_};
        polices_.insert(policeEnCours_, p);
        policeOuverte_ = false;
        nomEnCours_.clear();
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
    QByteArray nomEnCours_;

    QList<QColor> couleurs_;
    bool couleurEnCours_ = false;
    int rouge_ = 0, vert_ = 0, bleu_ = 0;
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
constexpr int kRetraitMax = 31680;  // 22 inches, the widest page a word processor offers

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
    ~Constructeur() override { curseur_.endEditBlock(); }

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
        curseur_.setBlockFormat(bloc(p));
        curseur_.setBlockCharFormat(format(marque));
        enAttente_ = true;
    }

    void finDocument(const Rtf::FormatParagraphe& p) override {
        if (!enAttente_) curseur_.setBlockFormat(bloc(p));
    }

private:
    void ouvreParagraphe() {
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
        c.setFontPointSize(std::clamp(f.taille, 1, 3276) / 2.0);
        const auto police = polices_.constFind(f.police);
        if (police != polices_.constEnd() && !police->nom.isEmpty()) c.setFontFamilies({police->nom});
        if (const QColor texte = couleur(f.couleur); texte.isValid()) c.setForeground(texte);
        if (const QColor fond = couleur(f.fond); f.fond > 0 && fond.isValid()) c.setBackground(fond);
        return c;
    }

    static QTextBlockFormat bloc(const Rtf::FormatParagraphe& p) {
        QTextBlockFormat b;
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
    bool enAttente_ = false;  // a paragraph mark was read and nothing after it yet
};

// A character format as written: everything resolved against the document's default font.
struct Car {
    int police = 0;  // in the written font table
    int taille = 24;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int couleur = 0;  // in the written colour table; 0 is automatic
    int fond = 0;     // 0: no highlight
};

// Writes a document as RTF.
class Ecrivain {
public:
    explicit Ecrivain(const QTextDocument& doc) : doc_(doc), defaut_(doc.defaultFont()) {}

    QByteArray ecrit() {
        familles_ << famille(defaut_);
        // The tables come first, so every format is resolved once beforehand.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) resous(it.fragment().charFormat());
            resous(b.charFormat());
        }

        brut("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
        for (int i = 0; i < familles_.size(); ++i) {
            brut("{");
            mot("\\f", i);
            mot("\\fnil");
            mot("\\fcharset", 0);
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
        mot("\\uc", 1);

        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            paragraphe(b.blockFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                passeA(resous(fragment.charFormat()));
                for (const QChar c : fragment.text()) caractere(c.unicode());
            }
            if (b.length() <= 1) passeA(resous(b.charFormat()));  // an empty paragraph keeps its mark's format
            mot("\\par");
            brut("\r\n");
        }
        brut("}\r\n");
        return sortie_;
    }

private:
    static QString famille(const QFont& police) {
        const QStringList familles = police.families();
        return familles.isEmpty() ? police.family() : familles.first();
    }

    Car resous(const QTextCharFormat& f) {
        const QFont p = f.font().resolve(defaut_);
        Car c;
        const QString nom = famille(p);
        c.police = static_cast<int>(familles_.indexOf(nom));
        if (c.police < 0) {
            c.police = static_cast<int>(familles_.size());
            familles_ << nom;
        }
        double points = p.pointSizeF();
        if (points <= 0) points = p.pixelSize() > 0 ? p.pixelSize() * 0.75 : 12.0;
        c.taille = std::max(1, qRound(points * 2));
        c.gras = p.bold();
        c.italique = p.italic();
        c.souligne = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                         ? f.fontUnderline()
                         : defaut_.underline();
        c.barre = p.strikeOut();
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
    void texte(char c) {
        if (delimiteur_) sortie_ += ' ';
        sortie_ += c;
        delimiteur_ = false;
    }

    const QTextDocument& doc_;
    const QFont defaut_;
    QStringList familles_;
    QList<QColor> couleurs_;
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

bool Rtf::ecritDocumentFichier(const QString& cheminHote, const QTextDocument& doc) {
    const QByteArray contenu = ecritDocument(doc);
    QSaveFile f(cheminHote);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(contenu) != contenu.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}
