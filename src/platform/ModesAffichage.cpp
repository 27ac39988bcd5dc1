/*
 * Lists the screen's display modes and switches between them by running xrandr and reading its
 * text, unless tests have installed Services, which then take every call. ecranXrandr picks the
 * output, collects one Mode per size and listed rate, and notes which one is in use. change reads
 * the current mode first, overlays the marked fields on it, and hands the result back to xrandr as
 * --mode and --rate.
 */
#include "platform/ModesAffichage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {
// A function-local static, so that installe and every call share one pointer.
ModesAffichage::Services*& installes() {
    static ModesAffichage::Services* s = nullptr;
    return s;
}

constexpr int Delai = 5000;  // ms

// The output of xrandr with these arguments; empty when xrandr is missing or fails.
QString xrandr(const QStringList& arguments) {
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (programme.isEmpty()) return {};
    QProcess p;
    p.start(programme, arguments);
    // On timeout, crash or non-zero exit the process is killed and waited for, and any output is
    // dropped.
    if (!p.waitForFinished(Delai) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(Delai);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}
}  // namespace

ModesAffichage::Ecran ModesAffichage::ecranXrandr(const QString& texte) {
    // "HDMI-1 connected primary 1920x1080+0+0 ..." then indented mode lines
    // "   1920x1080     60.00*+  59.94    50.00  ".
    static const QRegularExpression entete(QStringLiteral("^(\\S+) connected( primary)?"));
    static const QRegularExpression ligneMode(QStringLiteral("^\\s+(\\d+)x(\\d+)i?\\s+(.*)$"));
    const QStringList lignes = texte.split(u'\n');
    int debut = -1;
    for (int i = 0; i < lignes.size(); ++i) {
        const auto m = entete.match(lignes[i]);
        if (!m.hasMatch()) continue;
        // The first connected output is kept unless a later one is marked primary; a primary one
        // ends the search.
        if (debut < 0 || !m.captured(2).isEmpty()) debut = i;
        if (!m.captured(2).isEmpty()) break;
    }
    Ecran ecran;
    if (debut < 0) return ecran;
    ecran.sortie = entete.match(lignes[debut]).captured(1);
    for (int i = debut + 1; i < lignes.size(); ++i) {
        const auto m = ligneMode.match(lignes[i]);
        if (!m.hasMatch()) {
            // A blank line is passed over, but a non-indented line starts another output and ends
            // this one's modes.
            if (!lignes[i].isEmpty() && !lignes[i].front().isSpace()) break;  // the next output
            continue;
        }
        const QStringList frequences = m.captured(3).split(u' ', Qt::SkipEmptyParts);
        // Each rate is its own mode, so "1920x1080  60.00*+  59.94" gives two 1920x1080 modes, the
        // first in use.
        for (QString f : frequences) {
            const bool actuelle = f.contains(u'*');
            f.remove(u'*').remove(u'+');
            bool ok = false;
            const double hz = f.toDouble(&ok);
            if (!ok) continue;
            // The index is taken before appending, so it points at the mode added next.
            if (actuelle) ecran.actuel = ecran.modes.size();
            ecran.modes << Mode{0, m.captured(1).toInt(), m.captured(2).toInt(), hz};
        }
    }
    return ecran;
}

QList<ModesAffichage::Mode> ModesAffichage::liste() {
    if (installes()) return installes()->liste();
    return ecranXrandr(xrandr({QStringLiteral("--query")})).modes;
}

void ModesAffichage::change(const Mode& mode) {
    if (installes()) return installes()->change(mode);
    if (!(mode.champs & (ChampLargeur | ChampHauteur | ChampFrequence))) return;
    const Ecran ecran = ecranXrandr(xrandr({QStringLiteral("--query")}));
    // Without a current mode (no output found, or no rate marked '*') there is nothing to overlay,
    // so nothing changes.
    if (ecran.actuel < 0) return;
    // The fields not marked keep the screen's current values.
    Mode voulu = ecran.modes[ecran.actuel];
    if (mode.champs & ChampLargeur) voulu.largeur = mode.largeur;
    if (mode.champs & ChampHauteur) voulu.hauteur = mode.hauteur;
    if (mode.champs & ChampFrequence) voulu.frequence = mode.frequence;
    // xrandr takes, among the rates of that size, the one nearest to the rate asked.
    xrandr({QStringLiteral("--output"), ecran.sortie, QStringLiteral("--mode"),
            QStringLiteral("%1x%2").arg(voulu.largeur).arg(voulu.hauteur), QStringLiteral("--rate"),
            QString::number(voulu.frequence, 'f', 2)});
}

void ModesAffichage::installe(Services* services) {
    installes() = services;
}
