#include "store/Journal.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QHash>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>
#include <utility>

#include "store/Chemins.h"
#include "store/Fichiers.h"

namespace {
// "TRVJNL01", the length of the whole journal (8 bytes), the number of writes (4 bytes), the writes
// (position on 8 bytes, the file's name in UTF-8 and the content, each after its length on 4 bytes),
// then the CRC-32 of everything before it (4 bytes). Numbers little-endian.
constexpr char Signature[] = "TRVJNL01";
constexpr qsizetype TailleSignature = 8;
constexpr qsizetype TailleEntete = TailleSignature + 8 + 4;
// No data file comes near this: 32,767 records of the longest format are 68 MB.
constexpr qint64 PositionMax = qint64(1) << 32;


template <class T>
void ajouteNombre(QByteArray& dans, T valeur) {
    char octets[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) octets[i] = char((quint64(valeur) >> (8 * i)) & 0xFF);
    dans.append(octets, sizeof(T));
}

// Reads the numbers and byte strings of a journal, refusing anything past its end.
class Lecteur {
public:
    Lecteur(const QByteArray& octets, qsizetype fin) : octets_(octets), fin_(fin) {}
    template <class T>
    bool nombre(T& valeur) {
        if (fin_ - position_ < qsizetype(sizeof(T))) return false;
        quint64 v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= quint64(quint8(octets_[position_ + qsizetype(i)])) << (8 * i);
        valeur = T(v);
        position_ += sizeof(T);
        return true;
    }
    bool chaine(QByteArray& valeur) {
        quint32 n = 0;
        if (!nombre(n) || fin_ - position_ < qsizetype(n)) return false;
        valeur = octets_.mid(position_, n);
        position_ += n;
        return true;
    }
    bool auBout() const { return position_ == fin_; }

private:
    const QByteArray& octets_;
    qsizetype fin_;
    qsizetype position_ = TailleEntete;
};

// A relative data path: from the working folder down, never above it.
bool cheminDeDonnees(const QString& relatif) {
    if (!relatif.startsWith(u'\\') || relatif.size() < 2) return false;
    if (relatif.contains(u'/') || relatif.contains(QChar(0))) return false;
    const QStringList parties = relatif.mid(1).split(u'\\');
    return std::none_of(parties.begin(), parties.end(),
                        [](const QString& p) { return p.isEmpty() || p == u"." || p == u".."; });
}

// A kill at an operation of a test: nothing more is done.
struct Arret {};

using Fichiers::Operation;

// Whether the next file operation is made (true) or fails (false); a kill throws, so that nothing
// after it happens.
bool etape(Operation genre, const QString& fichier) {
    if (Fichiers::operation(genre, fichier)) return true;
    if (Fichiers::essai.arrete()) throw Arret{};
    return false;
}

// The result of an operation made through Fichiers, a kill in it thrown as above.
bool fait(bool reussi) {
    if (!reussi && Fichiers::essai.arrete()) throw Arret{};
    return reussi;
}

using Fichiers::ecritTout;
using Fichiers::nomHote;

// The writes at positions of one file, joined where they touch or overlap into runs written once;
// where two overlap, the later one's bytes are kept.
std::vector<std::pair<qint64, QByteArray>> parcours(const std::vector<const Journal::Ecriture*>& ecritures) {
    std::vector<size_t> ordre(ecritures.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return ecritures[a]->position < ecritures[b]->position; });
    std::vector<std::pair<qint64, QByteArray>> r;
    size_t i = 0;
    while (i < ordre.size()) {
        const qint64 debut = ecritures[ordre[i]]->position;
        qint64 fin = debut + ecritures[ordre[i]]->contenu.size();
        size_t j = i + 1;
        while (j < ordre.size() && ecritures[ordre[j]]->position <= fin) {
            fin = std::max(fin, ecritures[ordre[j]]->position + ecritures[ordre[j]]->contenu.size());
            ++j;
        }
        // The run's writes in the order they were given.
        std::vector<size_t> membres(ordre.begin() + qsizetype(i), ordre.begin() + qsizetype(j));
        std::sort(membres.begin(), membres.end());
        QByteArray octets;
        if (membres.size() == 1) {
            octets = ecritures[membres.front()]->contenu;
        } else {
            octets = QByteArray(fin - debut, '\0');
            for (size_t m : membres)
                std::memcpy(octets.data() + (ecritures[m]->position - debut), ecritures[m]->contenu.constData(),
                            size_t(ecritures[m]->contenu.size()));
        }
        r.emplace_back(debut, std::move(octets));
        i = j;
    }
    return r;
}

// Reads `n` bytes at `position`; those past the end of the file read as zeros. False when the read
// failed.
bool litBloc(int fd, char* octets, qsizetype n, qint64 position) {
    while (n > 0) {
        const ssize_t lu = ::pread(fd, octets, size_t(n), off_t(position));
        if (lu < 0 && errno == EINTR) continue;
        if (lu < 0) return false;
        if (lu == 0) {
            // Past the end of the file: the bytes a write there would leave read as zeros.
            std::memset(octets, 0, size_t(n));
            return true;
        }
        octets += lu;
        n -= lu;
        position += lu;
    }
    return true;
}

// Runs closer than this are written together, the bytes between them read from the file and written
// back as they are: one write instead of many small ones (the lot blocks of a lot's animals, a member
// in each record) for at most a page of unchanged bytes between two runs.
constexpr qint64 EcartJoint = 4096;
// Such a pass goes through one buffer of a quarter of a megabyte, reused from block to block.
constexpr qint64 TailleBloc = qint64(1) << 18;

// Writes one file's runs (in position order, apart from each other, as `parcours` gives them) in one
// pass. False when a read or a write failed.
bool ecritEnUnePasse(const QString& fichier, int fd, const std::vector<std::pair<qint64, QByteArray>>& runs) {
    std::unique_ptr<char[]> tampon;
    size_t i = 0;
    while (i < runs.size()) {
        // The runs joined with the first: each begins at most EcartJoint past the end of the one before.
        const qint64 debut = runs[i].first;
        qint64 fin = debut + runs[i].second.size();
        size_t j = i + 1;
        for (; j < runs.size() && runs[j].first - fin <= EcartJoint; ++j) fin = runs[j].first + runs[j].second.size();
        if (j == i + 1) {
            if (!etape(Operation::Ecriture, fichier) || !ecritTout(fd, runs[i].second.constData(), runs[i].second.size(), debut))
                return false;
            i = j;
            continue;
        }
        if (!tampon) tampon.reset(new char[size_t(TailleBloc)]);
        for (qint64 bloc = debut; bloc < fin; bloc += TailleBloc) {
            const qint64 finBloc = std::min(fin, bloc + TailleBloc);
            if (!litBloc(fd, tampon.get(), finBloc - bloc, bloc)) return false;
            // The runs that cross the block, each cut to it; the last may go on into the next block.
            for (; i < j; ++i) {
                const qint64 p = runs[i].first, q = p + runs[i].second.size();
                if (p >= finBloc) break;
                const qint64 de = std::max(p, bloc), a = std::min(q, finBloc);
                std::memcpy(tampon.get() + (de - bloc), runs[i].second.constData() + (de - p), size_t(a - de));
                if (q > finBloc) break;
            }
            if (!etape(Operation::Ecriture, fichier) || !ecritTout(fd, tampon.get(), finBloc - bloc, bloc)) return false;
        }
        i = j;
    }
    return true;
}

// A descriptor closed when it goes out of scope, however that happens (a kill in a test throws).
struct Descripteur {
    const int fd;
    explicit Descripteur(int d) : fd(d) {}
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
};

// Makes the writes in the data files, file by file in the order they first appear, each file's
// writes in one pass in the order of its positions, each file synced; then each folder in which a
// file was created or renamed into place is synced, so that every change survives a power cut before
// the journal goes. The file that failed; empty when all were made.
QString applique(const std::vector<Journal::Ecriture>& ecritures) {
    std::vector<QString> fichiers;
    std::map<QString, std::vector<const Journal::Ecriture*>> parFichier;
    for (const Journal::Ecriture& e : ecritures) {
        auto& liste = parFichier[e.fichier];
        if (liste.empty()) fichiers.push_back(e.fichier);
        // A file replaced whole drops the writes before it.
        if (e.position < 0) liste.clear();
        liste.push_back(&e);
    }
    // The folders to sync, each with the first of its files created or renamed.
    std::vector<std::pair<QString, QString>> dossiers;
    auto touche = [&dossiers](const QString& fichier) {
        const QString d = Fichiers::dossierDe(fichier);
        if (std::none_of(dossiers.begin(), dossiers.end(), [&d](const auto& p) { return p.first == d; }))
            dossiers.emplace_back(d, fichier);
    };
    for (const QString& fichier : fichiers) {
        std::vector<const Journal::Ecriture*> positions = parFichier[fichier];
        if (positions.front()->position < 0) {
            if (!fait(Fichiers::remplaceSansDossier(fichier, positions.front()->contenu))) return fichier;
            touche(fichier);
            positions.erase(positions.begin());
            if (positions.empty()) continue;
        }
        const QByteArray nom = nomHote(fichier);
        int fd = ::open(nom.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            if (!etape(Operation::Creation, fichier)) return fichier;
            fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            touche(fichier);
        }
        if (fd < 0) return fichier;
        const Descripteur garde(fd);
        if (!ecritEnUnePasse(fichier, fd, parcours(positions)) || !etape(Operation::Synchronisation, fichier) || ::fsync(fd) != 0)
            return fichier;
    }
    for (const auto& [dossier, fichier] : dossiers)
        if (!fait(Fichiers::synchroniseDossier(fichier))) return fichier;
    return {};
}

// Empties the journal durably (its content cut to nothing and synced): a journal whose removal a
// power cut undoes then holds no save, and the next start removes it unread. False when it could not be.
bool videDurablement(int fd) {
    return fd >= 0 && etape(Operation::Ecriture, Journal::Fichier) && ::ftruncate(fd, 0) == 0 &&
           etape(Operation::Synchronisation, Journal::Fichier) && ::fsync(fd) == 0;
}

// Removes the journal once its writes are made, and syncs the working folder: a removal undone by a
// power cut would make the writes again over later ones. When the removal is not made or not synced,
// the journal is emptied durably instead (through a descriptor opened before the removal), so that no
// later start makes its writes again. False when neither could be made: the journal may still make its
// writes again, and stays waiting. `retireVide` tells whether an empty journal was left behind.
bool retire(bool* resteVide = nullptr) {
    const Descripteur fd(::open(nomHote(Journal::Fichier).constData(), O_RDWR | O_CLOEXEC));
    const bool supprime = fait(Fichiers::supprime(Journal::Fichier));
    bool ok = supprime && fait(Fichiers::synchroniseDossier(Journal::Fichier));
    if (!ok) ok = videDurablement(fd.fd);
    if (resteVide) *resteVide = !supprime;
    return ok;
}

// The folders in which the program replaces files, and so leaves its temporary files.
const char16_t* const DossiersDeDonnees[] = {
    u"",           u"\\Agendas",          u"\\Identite",           u"\\Production",        u"\\Sanitaire",
    u"\\Propos", u"\\Propos\\Admin",  u"\\Propos\\Animaux",  u"\\Propos\\Sanitaire", u"\\Propos\\Agendas",
    u"\\Propos\\Paramètres",
};

// Removes the program's own temporary files from the folders where it writes; any other file, and
// any file of another folder, stays.
void retireTemporaires() {
    if (Chemins::dossierTravail().isEmpty()) return;
    for (const char16_t* d : DossiersDeDonnees) {
        const QString relatif = QString::fromUtf16(d);
        const QDir dossier(Chemins::chemin(relatif.isEmpty() ? QStringLiteral("\\") : relatif));
        // Unsorted: a folder of a year of day notes is listed at every start.
        for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
            if (Journal::temporaire(nom)) QFile::remove(dossier.filePath(nom));
    }
}

// Whether every file the writes name can be written now; the first that cannot when not.
QString nonInscriptible(const std::vector<Journal::Ecriture>& ecritures) {
    QString dernier;
    for (const Journal::Ecriture& e : ecritures) {
        if (e.fichier == dernier) continue;
        dernier = e.fichier;
        if (!Fichiers::inscriptible(e.fichier)) return e.fichier;
    }
    return {};
}

// The working folder in which no journal waits (looked for there, or completed): reads and writes
// there need not look again. Empty while one may wait (none looked for yet, a commit made).
QString libreDans;
bool peutAttendre() { return libreDans.isEmpty() || libreDans != Chemins::dossierTravail(); }

// The waiting saves completed so far: what was read before one may lack it.
quint64 completions = 0;

// Completes the journal waiting in the working folder, or removes it when it is not whole. Nothing is
// written while a file it names cannot be. The file that could not be written, `Fichier` when the
// journal could not be removed; empty when there was nothing left to do.
QString complete(const QString& fichier = QString(), bool* touche = nullptr) {
    if (!peutAttendre()) return {};
    if (!Fichiers::existe(Journal::Fichier)) {
        libreDans = Chemins::dossierTravail();
        return {};
    }
    const auto ecritures = Journal::decode(Fichiers::litTout(Journal::Fichier));
    if (ecritures && touche)
        *touche = std::any_of(ecritures->begin(), ecritures->end(), [&](const Journal::Ecriture& e) { return e.fichier == fichier; });
    if (ecritures) {
        if (QString echec = nonInscriptible(*ecritures); !echec.isEmpty()) return echec;
        if (QString echec = applique(*ecritures); !echec.isEmpty()) return echec;
    }
    bool resteVide = false;
    if (!retire(&resteVide) || resteVide) return Journal::Fichier;
    libreDans = Chemins::dossierTravail();
    ++completions;
    return {};
}

// The file that blocked a completion a read asked for, since the last save or write: what was read
// may lack the waiting save, so the next save or write of the same action is refused. Forgotten once
// the program is idle between two events of the farmer (the outer event loop about to wait): a window
// that read then and saves later is refused by its own mark (`noteLecture`).
QString lectureBloquee;
QString lectureBloqueeDans;  // the working folder it was read in: it counts there only
// The file that blocked the last save or write refused for a waiting save.
QString dernierBloquant;

// A write of the action under way was refused for what it was made from: the rest of the action
// writes nothing. Whether the farmer was told so.
bool actionRefusee = false;
bool refusDit = false;

void oublieAuRepos() {
    static bool relie = false;
    QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance();
    if (relie || !boucle) return;
    relie = true;
    QObject::connect(boucle, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (QThread::currentThread()->loopLevel() > 1) return;
        lectureBloquee.clear();
        actionRefusee = false;
        refusDit = false;
    });
}

// What each reader (a window) had read at: the completions when it last read what it shows. The
// reader whose action is under way, null for none.
QHash<const void*, quint64> lectures;
const void* lecteurCourant = nullptr;

// A save or a write begins: refused when a read since the last one could not complete the waiting
// save (the file that blocked), else empty. The refusal is told once; the farmer's next attempt reads
// afresh.
QString lectureRefusee() {
    dernierBloquant = std::exchange(lectureBloquee, QString());
    if (lectureBloqueeDans != Chemins::dossierTravail()) dernierBloquant.clear();
    return dernierBloquant;
}

// The completion before a save or a write: the file that blocks it, kept for `bloquant`.
QString bloque(const QString& echec) {
    dernierBloquant = echec;
    return echec;
}

// Whether the reads of the window in hand predate the last completion. Only its next read renews
// its mark.
bool lectureDepassee() {
    const auto i = lectures.find(lecteurCourant);
    return i != lectures.end() && *i != completions;
}

// A write of the acting window refused for what it was made from: the rest of its action writes
// nothing, and the window is loaded again from the files.
void refusPourLecture() {
    if (!lecteurCourant) return;
    if (std::exchange(actionRefusee, true)) return;
    oublieAuRepos();
    if (Journal::surRefus && lecteurCourant) Journal::surRefus(lecteurCourant);
}

// The last save or write was refused because the reads it was made from predate a completion, or
// an earlier write of the same action was refused so.
bool refusDepasse = false;
QString refuseSiDepassee() {
    refusDepasse = actionRefusee || lectureDepassee();
    if (refusDepasse) refusPourLecture();
    return refusDepasse ? Journal::Fichier : QString();
}

// The journal's own file operations (a commit, a completion) go through the writes of Fichiers,
// which complete a waiting journal first: within them, nothing is waiting but the journal at work.
bool occupe = false;

// Runs `f` as the journal's work: a kill in it (tests) counts as `siArret`.
template <class F, class R>
R auTravail(F f, R siArret) {
    if (occupe) return f();
    occupe = true;
    try {
        R r = f();
        occupe = false;
        return r;
    } catch (const Arret&) {
        occupe = false;
        return siArret;
    }
}
}  // namespace

quint32 Journal::somme(const char* octets, qsizetype n) {
    // Eight tables: the CRC of a byte followed by 0 to 7 zero bytes, so that eight bytes are taken
    // at a time (a journal holds megabytes when a save touches thousands of records).
    static const auto tables = [] {
        std::array<std::array<quint32, 256>, 8> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (size_t k = 1; k < 8; ++k)
            for (size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    auto mot = [](const char* p) {
        return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 | quint32(quint8(p[3])) << 24;
    };
    quint32 c = 0xFFFFFFFFu;
    for (; n >= 8; n -= 8, octets += 8) {
        const quint32 a = c ^ mot(octets), b = mot(octets + 4);
        c = tables[7][a & 0xFF] ^ tables[6][(a >> 8) & 0xFF] ^ tables[5][(a >> 16) & 0xFF] ^ tables[4][a >> 24] ^
            tables[3][b & 0xFF] ^ tables[2][(b >> 8) & 0xFF] ^ tables[1][(b >> 16) & 0xFF] ^ tables[0][b >> 24];
    }
    for (; n > 0; --n, ++octets) c = tables[0][(c ^ quint8(*octets)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool Journal::temporaire(const QString& nom) {
    return (nom.size() > Fichiers::SuffixeTemporaire.size() && nom.endsWith(Fichiers::SuffixeTemporaire)) ||
           nom == Temporaire.mid(1);
}

QByteArray Journal::encode(const std::vector<Ecriture>& ecritures) {
    // A file's name in UTF-8, encoded once for the writes in a row that name it.
    QString dernier;
    QByteArray nom;
    auto nomDe = [&](const QString& fichier) -> const QByteArray& {
        if (nom.isNull() || fichier != dernier) {
            dernier = fichier;
            nom = fichier.toUtf8();
        }
        return nom;
    };
    // The length first, so that the bytes are put into one buffer of the right size.
    qsizetype longueur = TailleEntete + 4;
    for (const Ecriture& e : ecritures) longueur += 8 + 4 + nomDe(e.fichier).size() + 4 + e.contenu.size();
    QByteArray octets;
    octets.reserve(longueur);
    octets.append(Signature, TailleSignature);
    ajouteNombre<quint64>(octets, quint64(longueur));
    ajouteNombre<quint32>(octets, quint32(ecritures.size()));
    for (const Ecriture& e : ecritures) {
        const QByteArray& n = nomDe(e.fichier);
        ajouteNombre<qint64>(octets, e.position);
        ajouteNombre<quint32>(octets, quint32(n.size()));
        octets += n;
        ajouteNombre<quint32>(octets, quint32(e.contenu.size()));
        octets += e.contenu;
    }
    ajouteNombre<quint32>(octets, somme(octets.constData(), octets.size()));
    return octets;
}

std::optional<std::vector<Journal::Ecriture>> Journal::decode(const QByteArray& octets) {
    if (octets.size() < TailleEntete + 4 || std::memcmp(octets.constData(), Signature, TailleSignature) != 0)
        return std::nullopt;
    const qsizetype fin = octets.size() - 4;
    // The length right after the signature, the number of writes after it, the checksum at the end.
    auto nombreA = [&octets](qsizetype position, int taille) {
        quint64 v = 0;
        for (int i = 0; i < taille; ++i) v |= quint64(quint8(octets[position + i])) << (8 * i);
        return v;
    };
    if (nombreA(TailleSignature, 8) != quint64(octets.size()) || nombreA(fin, 4) != somme(octets.constData(), fin))
        return std::nullopt;
    const quint64 nombre = nombreA(TailleSignature + 8, 4);
    Lecteur l(octets, fin);
    std::vector<Ecriture> r;
    for (quint64 i = 0; i < nombre; ++i) {
        Ecriture e;
        QByteArray nom;
        if (!l.nombre(e.position) || !l.chaine(nom) || !l.chaine(e.contenu)) return std::nullopt;
        e.fichier = QString::fromUtf8(nom);
        if (!cheminDeDonnees(e.fichier) || e.position < -1 || e.position > PositionMax) return std::nullopt;
        r.push_back(std::move(e));
    }
    if (!l.auBout()) return std::nullopt;
    return r;
}

bool Journal::tient(const Ecriture& attendu) {
    // Outside a commit, a read like any other: after the waiting save.
    avantLecture();
    if (attendu.position < 0) return Fichiers::litTout(attendu.fichier) == attendu.contenu;
    const int fd = ::open(nomHote(attendu.fichier).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray lu(attendu.contenu.size(), Qt::Uninitialized);
    qsizetype n = 0;
    while (n < lu.size()) {
        const ssize_t fait = ::pread(fd, lu.data() + n, size_t(lu.size() - n), off_t(attendu.position + n));
        if (fait < 0 && errno == EINTR) continue;
        if (fait <= 0) break;
        n += fait;
    }
    ::close(fd);
    return n == lu.size() && lu == attendu.contenu;
}

Journal::Resultat Journal::valide(const std::vector<Ecriture>& ecritures, const std::vector<Ecriture>& attendus,
                                  const std::vector<Ecriture>& animaux) {
    return auTravail([&]() -> Resultat {
        // A save that could not be completed earlier comes first: the files it names must be whole
        // before this save reads or writes them, and so must those this save was made from.
        if (QString echec = lectureRefusee(); !echec.isEmpty()) return {Resultat::Refuse, echec};
        if (QString echec = complete(); !echec.isEmpty()) return {Resultat::Refuse, bloque(echec)};
        // An earlier write of the same action was refused for what it was made from.
        if (actionRefusee) {
            refusPourLecture();
            return {Resultat::Modifie, Fichier};
        }
        // Then what this save was made from must still stand: the animal it is made for first, then
        // the records it rewrites, which a save of another window since would otherwise lose.
        for (const Ecriture& a : animaux)
            if (!tient(a)) return {Resultat::Supprime, a.fichier, a.position};
        for (const Ecriture& a : attendus)
            if (!tient(a)) {
                refusPourLecture();
                return {Resultat::Modifie, a.fichier, a.position};
            }
        if (essai.sansJournal) {
            const QString echec = applique(ecritures);
            return {echec.isEmpty() ? Resultat::Fait : Resultat::Refuse, echec};
        }

        const QByteArray octets = encode(ecritures);
        const QByteArray partiel = nomHote(Temporaire);
        auto refuse = [&] {
            ::unlink(partiel.constData());
            return Resultat{Resultat::Refuse, Fichier};
        };
        if (!etape(Operation::Ecriture, Temporaire)) return refuse();
        bool ok;
        {
            const Descripteur fd(::open(partiel.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
            if (fd.fd < 0) return refuse();
            ok = ecritTout(fd.fd, octets.constData(), octets.size(), 0);
            ok = ok && etape(Operation::Synchronisation, Temporaire) && ::fsync(fd.fd) == 0;
        }
        if (!ok || !etape(Operation::Renommage, Fichier)) return refuse();
        libreDans.clear();
        if (::rename(partiel.constData(), nomHote(Fichier).constData()) != 0) return refuse();
        if (!fait(Fichiers::synchroniseDossier(Fichier))) {
            // The rename may or may not survive a power cut: the journal is emptied durably before it
            // goes, so that a refused save is never made at the next start. When it cannot be, the
            // save may come back: it is made now, as committed.
            const Descripteur journal(::open(nomHote(Fichier).constData(), O_RDWR | O_CLOEXEC));
            if (videDurablement(journal.fd)) {
                ::unlink(nomHote(Fichier).constData());
                return {Resultat::Refuse, Fichier};
            }
        }
        // Committed: from here the save is made, now or before the next write.
        if (QString echec = applique(ecritures); !echec.isEmpty()) {
            if (surDiffere) surDiffere(echec);
            return {Resultat::Differe, echec};
        }
        // Made in the files; a journal that could be neither removed nor emptied is made again (the
        // same bytes) before any other write.
        if (!retire()) {
            if (surDiffere) surDiffere(Fichier);
            return {Resultat::Differe, Fichier};
        }
        return {};
    }, Resultat{Resultat::Refuse, QString()});
}

QString Journal::reprend() {
    // A start: nothing is known of the folder yet, and nothing read before counts.
    libreDans.clear();
    lectureBloquee.clear();
    dernierBloquant.clear();
    return auTravail([] {
        retireTemporaires();
        return complete();
    }, Fichier);
}

QString Journal::termine() {
    if (occupe) return {};
    refusDepasse = false;
    if (QString echec = lectureRefusee(); !echec.isEmpty()) return echec;
    if (QString echec = bloque(auTravail([] { return complete(); }, Fichier)); !echec.isEmpty()) return echec;
    return refuseSiDepassee();
}

QString Journal::termineAvantEcriture(const QString& fichier) {
    if (occupe) return {};
    refusDepasse = false;
    if (QString echec = lectureRefusee(); !echec.isEmpty()) return echec;
    bool touche = false;
    const QString echec = bloque(auTravail([&] { return complete(fichier, &touche); }, Fichier));
    if (!echec.isEmpty() || touche) return echec.isEmpty() ? fichier : echec;
    return refuseSiDepassee();
}

bool Journal::depassee() { return refusDepasse; }

namespace {
thread_local bool deFond = false;
}

Journal::LectureDeFond::LectureDeFond() { deFond = true; }
Journal::LectureDeFond::~LectureDeFond() { deFond = false; }

void Journal::avantLecture() {
    if (deFond || occupe || !peutAttendre()) return;
    const QString echec = auTravail([] { return complete(); }, Fichier);
    if (echec.isEmpty()) return;
    lectureBloquee = echec;
    lectureBloqueeDans = Chemins::dossierTravail();
    oublieAuRepos();
}

QString Journal::enAttente() {
    if (occupe) return {};
    return auTravail([] { return complete(); }, Fichier);
}

QString Journal::bloquant() { return dernierBloquant; }

void Journal::noteLecture(const void* lecteur) {
    if (lecteur) lectures.insert(lecteur, completions);
}

void Journal::lecteur(const void* lecteur) {
    lecteurCourant = lecteur;
}

void Journal::nouvelleAction() {
    actionRefusee = false;
    refusDit = false;
}

bool Journal::refusADire() {
    // Told now: forgotten once the program is idle again.
    oublieAuRepos();
    return !std::exchange(refusDit, true);
}

void Journal::refuseLecture() { refusPourLecture(); }

void Journal::oublieLecteur(const void* lecteur) {
    lectures.remove(lecteur);
    if (lecteurCourant == lecteur) lecteurCourant = nullptr;
}

void Journal::revoit() { libreDans.clear(); }
