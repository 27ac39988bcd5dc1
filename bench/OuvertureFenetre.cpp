// One measure of a window's opening in a process started for it, as the farmer meets it: the
// program starts as it does (its main window shown), then the action that opens the window is
// triggered (a menu or pop-up item, a button, a double-click) and the time runs until that window
// is shown, active, with its grid or list filled and painted. Or, in the same conditions, the bare
// read of the files that window reads, each once through one reused buffer of a megabyte.
//
// A sort or a search (TRI) is measured the same way: its register opened as its opening does and
// filled, a cell of its grid double-clicked (and the search frame opened and filled), untimed; then
// the pop-up item or "Chercher" clicked, until the register is active and painted again; a message
// box ends the run (code 5), as does a sort that has not ended after two minutes (code 6).
//
// A save (ENREGISTREMENT) is measured the same way: its register and card opened and filled
// untimed, window by window as the farmer does, then the click on the card's save button, until the
// windows of the save are closed and the register shows the new row, active again and painted; a
// message box ends the run (code 5, its text on the error stream), as does a save that has not
// ended after two minutes (code 6). ECRITURES makes writes listed in a file (a QDataStream of file,
// position and bytes, as the benchmark found the save made them) straight into the data files, each
// file synced once its writes are made.
//
//   ouverture_fenetre OUVERTURE|LECTURE|ENREGISTREMENT|TRI SCENARIO   (in the working folder)
//   ouverture_fenetre ECRITURES SCENARIO LISTE
//
// Prints "ms=<milliseconds> lignes=<rows of the grid or list, heading aside; -1 for a card>
// action=<milliseconds until the action returned, the window loaded, filled and shown but not yet
// painted> pic_ko=<peak resident memory>" and ends (code 0); code 2 for an unknown scenario, 3
// when the window, its action or what prepares it could not be found.
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

#include "Ouvertures.h"
#include "app/Agenda.h"
#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Polices.h"
#include "platform/Programme.h"
#include "store/Chemins.h"
#include "ui/Couleurs.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"

namespace {
QElapsedTimer chrono;

int lecture(const Ouvertures::Scenario& s) {
    chrono.start();
    std::vector<char> tampon(1 << 20);
    const qint64 total = Ouvertures::litBrut(s.fichiers, tampon);
    std::printf("ms=%.3f octets=%lld\n", chrono.nsecsElapsed() / 1e6, static_cast<long long>(total));
    return 0;
}

// The writes listed in `liste`, made and synced; their time, as the read's.
int ecritures(const QString& liste) {
    struct Ecriture {
        QString fichier;
        qint64 position = 0;
        QByteArray contenu;
    };
    std::vector<Ecriture> ecritures;
    QFile f(liste);
    if (!f.open(QIODevice::ReadOnly)) return 3;
    QDataStream d(&f);
    while (!d.atEnd()) {
        Ecriture e;
        d >> e.fichier >> e.position >> e.contenu;
        if (d.status() != QDataStream::Ok) return 3;
        ecritures.push_back(std::move(e));
    }
    chrono.start();
    qint64 total = 0;
    for (size_t k = 0; k < ecritures.size();) {
        const QByteArray chemin = QFile::encodeName(Chemins::chemin(ecritures[k].fichier));
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return 3;
        // The writes of one file follow one another in the list.
        for (; k < ecritures.size() && QFile::encodeName(Chemins::chemin(ecritures[k].fichier)) == chemin; ++k) {
            const Ecriture& e = ecritures[k];
            if (::pwrite(fd, e.contenu.constData(), size_t(e.contenu.size()), e.position) != e.contenu.size()) return 3;
            total += e.contenu.size();
        }
        if (::fsync(fd) != 0) return 3;
        ::close(fd);
    }
    std::printf("ms=%.3f octets=%lld\n", chrono.nsecsElapsed() / 1e6, static_cast<long long>(total));
    return 0;
}

// A save measured: a message box is a failure of the scenario.
class RepondeurArret : public Messages::Repondeur {
public:
    int repond(const Messages::Boite& boite) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(boite.texte));
        std::_Exit(5);
    }
    void bip() override {}
};

// The peak resident memory of this process since its program started (not the memory of the
// process it was started from, which the kernel's own count would take), in kilobytes.
long picKo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The rows the window's grid or list shows, heading aside (-1 for a card, which has none).
int lignes(Fenetre* f, const Ouvertures::Scenario& s) {
    if (s.grille.isEmpty()) return -1;
    if (const auto* g = f->findChild<Grille*>(s.grille)) return g->Rows() - g->FixedRows();
    if (const auto* l = f->findChild<QListWidget*>(s.grille)) return l->count();
    return -1;
}

// What shows a save made: the scenario's own condition, else its card closed (unless the card is
// the window that shows the save, a sheet reloaded after it).
std::function<bool()> fait(const Ouvertures::Scenario& s) {
    if (s.fait) return s.fait;
    if (s.porteur == s.fenetre) return [] { return true; };
    return [nom = s.porteur] {
        const Fenetre* carte = Fenetres::trouve(nom);
        return !carte || !carte->isVisible();
    };
}

// Runs `suite` once `condition` holds: at once when it does, else looked at every millisecond
// (also from the event loops that the windows' activations run).
void quand(const std::function<bool()>& condition, const std::function<void()>& suite) {
    if (condition()) return suite();
    auto* veille = new QTimer(qApp);
    veille->setTimerType(Qt::PreciseTimer);
    veille->setInterval(1);
    QObject::connect(veille, &QTimer::timeout, [veille, condition, suite] {
        if (!condition()) return;
        veille->stop();
        veille->deleteLater();
        suite();
    });
    veille->start();
}

int ouverture(const Ouvertures::Scenario& s, bool enregistrement) {
    Agenda& agenda = Fenetres::get<Agenda>();
    agenda.charger();
    if (agenda.demarrageEchoue()) return 1;
    agenda.afficher();
    // Once the start-up is over (the main window's work after its first paint included), the
    // windows before the measured one open untimed; once they are active, what prepares the
    // action; then the action runs.
    const auto mesure = [&s, enregistrement] {
        chrono.start();
        if (!Ouvertures::declenche(s)) std::_Exit(3);
        // The action has loaded, filled and shown the window; what follows is its first paint.
        const double action = chrono.nsecsElapsed() / 1e6;
        Fenetre* f = Fenetres::parNom(s.fenetre);
        if (!f || !f->isVisible()) std::_Exit(3);
        qputenv("TRAMIVO_MESURE_DEMARRAGE", "1");
        const auto peinte = [f, &s, action] {
            Programme::mesureDemarrage(f, [f, &s, action] {
                const double ms = chrono.nsecsElapsed() / 1e6;
                std::printf("ms=%.3f lignes=%d action=%.3f pic_ko=%ld\n", ms, lignes(f, s), action, picKo());
            });
        };
        if (enregistrement) quand(fait(s), peinte);
        else peinte();
    };
    // The steps of the preparation in turn, each 200 ms after the one before, then the measure.
    std::function<void(size_t)> etape = [&s, mesure, &etape](size_t k) {
        if (k == s.preparation.size()) {
            QTimer::singleShot(200, mesure);
            return;
        }
        QTimer::singleShot(200, [&s, &etape, k] {
            if (!s.preparation[k]()) std::_Exit(3);
            etape(k + 1);
        });
    };
    QTimer::singleShot(400, [&s, &etape] {
        for (const QString& avant : s.avant) {
            Fenetre* f = Fenetres::parNom(avant);
            if (!f) std::_Exit(3);
            f->afficher();
        }
        etape(0);
    });
    return QApplication::exec();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const Ouvertures::Scenario* s = Ouvertures::scenario(QString::fromLocal8Bit(argv[2]));
    if (!s) return 2;
    if (std::strcmp(argv[1], "LECTURE") == 0) {
        Chemins::fixeDossierTravail(QDir::currentPath());
        return lecture(*s);
    }
    if (std::strcmp(argv[1], "ECRITURES") == 0) {
        Chemins::fixeDossierTravail(QDir::currentPath());
        return argc < 4 ? 2 : ecritures(QString::fromLocal8Bit(argv[3]));
    }
    // As the program starts.
    Polices::Prechargement polices;
    QApplication app(argc, argv);
    polices.attends();
    Programme::prepareApplication();
    InstalleTextesGrises();
    Chemins::fixeDossierTravail(QDir::currentPath());
    // The day the benchmark folders are dated from.
    Horloge::fixe(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    const bool enregistrement = std::strcmp(argv[1], "ENREGISTREMENT") == 0, tri = std::strcmp(argv[1], "TRI") == 0;
    static RepondeurArret repondeur;
    if (enregistrement || tri) {
        Messages::installeRepondeur(&repondeur);
        QTimer::singleShot(120000, [] { std::_Exit(6); });
    }
    return ouverture(*s, enregistrement);
}
