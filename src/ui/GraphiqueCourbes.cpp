#include "ui/GraphiqueCourbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <cstring>
#include <elf.h>
#include <type_traits>

namespace {
// Whether the file holds every part its headers name: each loaded segment and the section header
// table. The system loader maps a library cut short (a copy or an unpacking stopped part way) past
// its end, and the first touch of the missing pages kills the program. A file that is not an object
// of the program's own class is left to the loader, which refuses it with a word.
bool entiere(const QString& chemin) {
    using Entete = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
    using Segment = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
    constexpr unsigned char Classe = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return true;
    const quint64 taille = quint64(f.size());
    Entete e{};
    const qint64 lu = f.read(reinterpret_cast<char*>(&e), sizeof e);
    if (lu < SELFMAG || std::memcmp(e.e_ident, ELFMAG, SELFMAG) != 0) return true;
    if (lu < qint64(sizeof e)) return false;
    if (e.e_ident[EI_CLASS] != Classe || e.e_phentsize != sizeof(Segment)) return true;
    // Within the file: `longueur` bytes from `debut`, neither of which can wrap.
    auto tient = [taille](quint64 debut, quint64 longueur) { return debut <= taille && longueur <= taille - debut; };
    if (!tient(e.e_phoff, quint64(e.e_phnum) * sizeof(Segment))) return false;
    if (e.e_shnum != 0 && !tient(e.e_shoff, quint64(e.e_shnum) * e.e_shentsize)) return false;
    if (!f.seek(qint64(e.e_phoff))) return false;
    for (int i = 0; i < e.e_phnum; ++i) {
        Segment s{};
        if (f.read(reinterpret_cast<char*>(&s), sizeof s) != qint64(sizeof s)) return false;
        if (s.p_type == PT_LOAD && !tient(s.p_offset, s.p_filesz)) return false;
    }
    return true;
}

// The drawing library, loaded once, at the first chart built, from its place relative to the
// program's own folder (the build and the installation both put it there). It is taken only when it
// gives the program's own edition: its entry points pass the program's types.
struct Courbes {
    QWidget* (*vue)(QWidget*) = nullptr;
    QChart* (*chart)(QWidget*) = nullptr;
    void (*dessine)(QWidget*, const QStringList&, const std::vector<GraphiqueCourbes::Serie>&, const QString&, const QString&) = nullptr;
    QString raison;  // why no chart can be drawn, when none can
};
Courbes charge() {
    Courbes r;
    const QString chemin = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TRAMIVO_COURBES_CHEMIN)));
    if (!QFileInfo::exists(chemin)) {
        r.raison = QStringLiteral("la bibliothèque des graphiques manque (%1).").arg(chemin);
        return r;
    }
    if (!entiere(chemin)) {
        r.raison = QStringLiteral("la bibliothèque des graphiques est incomplète (%1).").arg(chemin);
        return r;
    }
    static QLibrary bibliotheque;
    bibliotheque.setFileName(chemin);
    if (!bibliotheque.load()) {
        r.raison = QStringLiteral("la bibliothèque des graphiques ne se charge pas (%1).").arg(bibliotheque.errorString());
        return r;
    }
    const auto edition = reinterpret_cast<const char* (*)()>(bibliotheque.resolve("tramivo_courbes_edition"));
    if (edition && qstrcmp(edition(), TRAMIVO_COURBES_EDITION) == 0) {
        r.vue = reinterpret_cast<decltype(r.vue)>(bibliotheque.resolve("tramivo_courbes_vue"));
        r.chart = reinterpret_cast<decltype(r.chart)>(bibliotheque.resolve("tramivo_courbes_chart"));
        r.dessine = reinterpret_cast<decltype(r.dessine)>(bibliotheque.resolve("tramivo_courbes_dessine"));
        if (r.vue && r.chart && r.dessine) return r;
    }
    bibliotheque.unload();
    r = Courbes{};
    r.raison = QStringLiteral("la bibliothèque des graphiques vient d'une autre version du programme (%1).").arg(chemin);
    return r;
}
const Courbes& courbes() {
    static const Courbes c = charge();
    return c;
}
}  // namespace

GraphiqueCourbes::GraphiqueCourbes(QWidget* parent) : QWidget(parent) {
    if (courbes().vue) {
        vue_ = courbes().vue(this);
    } else {
        // No chart can be drawn: the control says why in its place, and still holds what it is given.
        auto* texte = new QLabel(QStringLiteral("Graphique indisponible : ") + courbes().raison, this);
        texte->setAlignment(Qt::AlignCenter);
        texte->setWordWrap(true);
        texte->setMargin(8);
        texte->setAutoFillBackground(true);
        QPalette p = texte->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        texte->setPalette(p);
        vue_ = texte;
    }
    vue_->setGeometry(rect());
    // A chart is only looked at: it takes no keyboard focus, so that Tab passes over it to the next
    // field, round the window and back (a chart view would keep Tab for its own items).
    vue_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : vue_->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
}

QChart* GraphiqueCourbes::chart() const { return courbes().chart ? courbes().chart(vue_) : nullptr; }

void GraphiqueCourbes::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    vue_->setGeometry(rect());
}

void GraphiqueCourbes::titres(const QString& abscisse, const QString& ordonnee) {
    abscisse_ = abscisse;
    ordonnee_ = ordonnee;
    donne(etiquettes_, series_);
}

void GraphiqueCourbes::donne(const QStringList& etiquettes, const std::vector<Serie>& series) {
    etiquettes_ = etiquettes;
    series_ = series;
    if (!courbes().dessine) return;
    // Drawing held back while the data are given.
    setUpdatesEnabled(false);
    courbes().dessine(vue_, etiquettes_, series_, abscisse_, ordonnee_);
    setUpdatesEnabled(true);
    update();
}
