// The saves as the farmer meets them, at 1,000 and 32,767 records: from the click on the card's
// save button, in a process started for that measure (the register, and the windows that lead from
// it to the card, opened and filled before, untimed), to the windows of the save closed and the
// register it came from active again, reloaded, showing the new row and painted (the weighing
// sheet, which stays open, reloaded and painted); beside the bare read of the files the save reads
// and the same writes made straight into the files and synced, each in a fresh process too. The
// writes are those the save made, found by comparing the working folder with a copy of it taken
// once; after each run the folder is put back (the bytes that changed, the length, the files made or
// removed) and synced, untimed, so that every save finds the same folder.
//
// Counters, medians in milliseconds: the save ("enregistrement_ms"), the read ("lecture_ms"), the
// writes ("ecritures_ms", with the bytes written, "ecritures_Ko", and the files, "fichiers"), the
// save over three reads plus the writes plus 50 ms ("part_limite", 1 at the limit aimed at), and the
// save's process processor time ("processus_cpu_ms", start-up and preparation included) and peak
// memory ("pic_Mo"). The files a save wrote are named once on the error stream.
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Mesure.h"
#include "Ouvertures.h"
#include "store/Chemins.h"

namespace {
using Mesure::lance;
using Mesure::mediane;

struct Ecriture {
    QString fichier;  // relative to the working folder
    qint64 position = 0;
    QByteArray contenu;
};

// What tells a file changed without reading it.
struct Trace {
    qint64 taille = 0;
    qint64 modifie = 0;
    quint64 inode = 0;
    bool operator==(const Trace&) const = default;
};

std::map<QString, Trace> traces(const QString& dossier) {
    std::map<QString, Trace> r;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        struct stat st {};
        if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) continue;
        r[QDir(dossier).relativeFilePath(chemin)] = {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                                     quint64(st.st_ino)};
    }
    return r;
}

QByteArray litTout(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecritSynchronise(const QString& chemin, const std::vector<std::pair<qint64, QByteArray>>& morceaux, qint64 taille) {
    QDir().mkpath(QFileInfo(chemin).path());
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (const auto& [position, octets] : morceaux)
        if (::pwrite(fd, octets.constData(), size_t(octets.size()), position) != octets.size()) break;
    if (::ftruncate(fd, taille) != 0) {
    }
    ::fsync(fd);
    ::close(fd);
}

// A working folder and the copy it is put back to.
class Dossier {
public:
    explicit Dossier(const QString& travail) : travail_(travail) {
        std::filesystem::copy(QFile::encodeName(travail).constData(), QFile::encodeName(copie_.path()).constData(),
                              std::filesystem::copy_options::recursive);
        traces_ = traces(travail_);
    }

    // The writes that made the folder differ from its copy (runs of changed bytes less than 64
    // bytes apart merged, bytes past the copy's end written too), then the folder put back.
    std::vector<Ecriture> remet() {
        std::vector<Ecriture> ecritures;
        const auto maintenant = traces(travail_);
        std::set<QString> noms;
        for (const auto& [nom, t] : maintenant) noms.insert(nom);
        for (const auto& [nom, t] : traces_) noms.insert(nom);
        for (const QString& nom : noms) {
            const auto avant = std::as_const(traces_).find(nom);
            const auto apres = maintenant.find(nom);
            if (avant != traces_.end() && apres != maintenant.end() && avant->second == apres->second) continue;
            const QString chemin = travail_ + u'/' + nom, original = copie_.path() + u'/' + nom;
            if (avant == traces_.end()) {
                // Made by the run: its bytes are written, and it goes.
                const QByteArray octets = litTout(chemin);
                if (!octets.isEmpty()) ecritures.push_back({nom, 0, octets});
                QFile::remove(chemin);
                continue;
            }
            const QByteArray ancien = litTout(original);
            const QByteArray nouveau = apres == maintenant.end() ? QByteArray() : litTout(chemin);
            std::vector<std::pair<qint64, QByteArray>> remises;
            const qint64 commun = std::min(ancien.size(), nouveau.size());
            for (qint64 i = 0; i < commun;) {
                if (ancien[i] == nouveau[i]) {
                    ++i;
                    continue;
                }
                qint64 fin = i + 1, egaux = 0;
                for (qint64 j = i + 1; j < commun && egaux < 64; ++j) {
                    if (ancien[j] == nouveau[j]) {
                        ++egaux;
                    } else {
                        egaux = 0;
                        fin = j + 1;
                    }
                }
                ecritures.push_back({nom, i, nouveau.mid(i, fin - i)});
                remises.push_back({i, ancien.mid(i, fin - i)});
                i = fin;
            }
            if (nouveau.size() > commun) ecritures.push_back({nom, commun, nouveau.mid(commun)});
            if (ancien.size() > commun) remises.push_back({commun, ancien.mid(commun)});
            ecritSynchronise(chemin, remises, ancien.size());
        }
        traces_ = traces(travail_);
        return ecritures;
    }

private:
    QString travail_;
    QTemporaryDir copie_;
    std::map<QString, Trace> traces_;
};

Dossier& dossier(const Ouvertures::Scenario& s, int taille) {
    static std::map<int, std::unique_ptr<Dossier>> dossiers;
    Mesure::dossier(s.dossier.toUtf8().constData(), taille, [&] { s.remplit(taille); });
    auto& d = dossiers[taille];
    if (!d) d = std::make_unique<Dossier>(Chemins::dossierTravail());
    return *d;
}

void Enregistrement(benchmark::State& etat, const Ouvertures::Scenario* s) {
    const int taille = int(etat.range(0));
    Dossier& d = dossier(*s, taille);
    d.remet();
    std::vector<double> lectures, ecritures;
    Mesure::Releves enregistrements;
    qint64 octets = 0;
    size_t fichiers = 0;
    bool nommes = false;
    QTemporaryFile liste;
    if (!liste.open()) {
        etat.SkipWithError("no list of writes");
        return;
    }
    for (auto _ : etat) {
        const Mesure::Processus e = lance("ENREGISTREMENT", s->nom);
        const std::vector<Ecriture> faites = d.remet();
        if (!e.ok || faites.empty()) {
            etat.SkipWithError("the save failed, wrote nothing or did not end by itself");
            return;
        }
        std::set<QString> noms;
        octets = 0;
        liste.resize(0);
        liste.seek(0);
        QDataStream flux(&liste);
        for (const Ecriture& w : faites) {
            flux << w.fichier << w.position << w.contenu;
            noms.insert(w.fichier);
            octets += w.contenu.size();
        }
        liste.flush();
        fichiers = noms.size();
        if (!nommes) {
            nommes = true;
            std::fprintf(stderr, "%s %d writes:", qPrintable(s->nom), taille);
            for (const QString& n : noms) std::fprintf(stderr, " %s", qPrintable(n));
            std::fprintf(stderr, "\n");
        }
        const Mesure::Processus w = lance("ECRITURES", s->nom, liste.fileName());
        d.remet();
        const Mesure::Processus l = lance("LECTURE", s->nom);
        if (!w.ok || !l.ok) {
            etat.SkipWithError("the measuring program failed");
            return;
        }
        enregistrements.ajoute(e);
        ecritures.push_back(w.ms);
        lectures.push_back(l.ms);
        etat.SetIterationTime(e.ms / 1000);
    }
    const double enregistrement = enregistrements.compte(etat), lecture = mediane(lectures), ecrit = mediane(ecritures);
    etat.counters["enregistrement_ms"] = enregistrement;
    etat.counters["lecture_ms"] = lecture;
    etat.counters["ecritures_ms"] = ecrit;
    etat.counters["ecritures_Ko"] = double(octets) / 1024;
    etat.counters["fichiers"] = double(fichiers);
    etat.counters["part_limite"] = enregistrement / (3 * lecture + ecrit + 50);
}

const bool enregistres = [] {
    for (const Ouvertures::Scenario& s : Ouvertures::enregistrements())
        benchmark::RegisterBenchmark(("Enregistrement/" + s.nom).toStdString().c_str(), Enregistrement, &s)
            ->Arg(1000)
            ->Arg(32767)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(7);
    return true;
}();
}  // namespace
