#include "ui/BoutonGraphique.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

void BoutonGraphique::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString legende = o.text;
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));

    // The caption wraps at its blanks within the face; each line is centred without the blanks it
    // begins or ends with, so that padding blanks do not push the words aside.
    const QRect face = rect().adjusted(3, 2, -3, -2);
    QTextLayout mise(legende, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(option);
    QStringList lignes;
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
        l.setLineWidth(face.width());
        const QString texte = legende.mid(l.textStart(), l.textLength()).trimmed();
        if (!texte.isEmpty()) lignes << texte;
    }
    mise.endLayout();
    p.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, lignes.join(u'\n'));
}
