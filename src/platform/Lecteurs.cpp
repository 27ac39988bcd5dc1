#include "platform/Lecteurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {
Lecteurs::Services*& installes() {
    static Lecteurs::Services* s = nullptr;
    return s;
}
}  // namespace

namespace {
bool amovible(const QString& racine) {
    for (const char* dossier : {"/media/", "/run/media/", "/mnt/"})
        if (racine.startsWith(QLatin1String(dossier))) return true;
    return false;
}
}  // namespace

QStringList Lecteurs::ordonne(const QList<Volume>& volumes) {
    QStringList amovibles, autres;
    for (const Volume& v : volumes) {
        if (!v.inscriptible) continue;
        QStringList& l = amovible(v.racine) ? amovibles : autres;
        if (!l.contains(v.racine)) l << v.racine;
    }
    amovibles.sort();
    autres.sort();
    return amovibles + autres;
}

QStringList Lecteurs::liste() {
    if (installes()) return installes()->liste();
    QList<Volume> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Files bind-mounted by containers and read-only volumes are no place for a backup; nor is
        // a volume whose root the user may not write.
        if (!v.isValid() || !v.isReady() || v.isReadOnly()) continue;
        const QFileInfo racine(v.rootPath());
        volumes << Volume{v.rootPath(), racine.isDir() && racine.isWritable()};
    }
    return ordonne(volumes);
}

namespace {
QString natif(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}
}  // namespace

QString Lecteurs::copieFichier(const QString& source, const QString& cible) {
    const QString echec = QStringLiteral("impossible de copier ") + natif(source) + QStringLiteral(" vers ") + natif(cible);
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly)) return echec;
    const QByteArray contenu = entree.readAll();
    if (entree.error() != QFileDevice::NoError) return echec;
    // Written to a temporary file beside the copy, renamed over it only once every byte is known to
    // be written (QSaveFile::commit alone renames a file cut short by a full disk): a failed backup
    // keeps the previous copy whole.
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly)) return echec;
    if (sortie.write(contenu) != contenu.size() || !sortie.flush() || sortie.error() != QFileDevice::NoError ||
        sortie.size() != contenu.size()) {
        sortie.cancelWriting();
        return echec;
    }
    return sortie.commit() ? QString() : echec;
}

QString Lecteurs::copieDossier(const QString& source, const QString& cible, bool (*omis)(const QString& nom)) {
    const QDir dossier(source);
    if (!dossier.exists()) return QStringLiteral("dossier introuvable ") + natif(source);
    if (!QDir().mkpath(cible)) return QStringLiteral("impossible de créer le dossier ") + natif(cible);
    const QFileInfoList entrees =
        dossier.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : entrees) {
        if (omis && omis(e.fileName())) continue;
        const QString destination = cible + u'/' + e.fileName();
        const QString cause =
            e.isDir() ? copieDossier(e.filePath(), destination, omis) : copieFichier(e.filePath(), destination);
        if (!cause.isEmpty()) return cause;
    }
    return {};
}

void Lecteurs::installe(Services* services) {
    installes() = services;
}
