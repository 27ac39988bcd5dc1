/*
 * A QLineEdit whose text always holds the whole mask. setMasque turns the mask into a list of
 * cases, each a fixed character or a placeholder of a given kind. Typing, input-method commits,
 * pastes and deletions build a new text through pose or the erase helpers, then set it with
 * applique, which emits textEdited so that saisi_ records user entry. A textChanged hook checks
 * every other change and restores dernier_, the last fitting text, when the change does not fit.
 * fixeTexte and vide clear saisi_, refuse sets it again, and focusOutEvent runs the virtual
 * controle when the box is left.
 */
#include "ui/ChampMasque.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/Messages.h"
#include "platform/PressePapiers.h"
#include "store/CodePage.h"
#include "ui/ConventionsSaisie.h"

ChampMasque::ChampMasque(QWidget* parent) : QLineEdit(parent) {
    // Any change that bypasses our editing (a caller holding a plain QLineEdit pointer, a drop) is
    // undone when its result does not fit the mask.
    connect(this, &QLineEdit::textChanged, this, &ChampMasque::verifieTexte);
    // QLineEdit emits textEdited only for user edits, and applique emits it by hand; setText never
    // does, so saisi_ marks typed input only.
    connect(this, &QLineEdit::textEdited, this, [this] { saisi_ = true; });
}

ChampMasque::ChampMasque(const QString& masque, QWidget* parent) : ChampMasque(parent) {
    setMasque(masque);
}

void ChampMasque::setMasque(const QString& masque) {
    masque_ = masque;
    cases_.clear();
    for (int i = 0; i < masque.size(); ++i) {
        const QChar c = masque[i];
        // A backslash makes the next character a fixed case, so the mask "\#9" gives a fixed '#'
        // and a fixed '9'. A backslash at the very end falls to the default branch and stays a
        // fixed backslash.
        if (c == u'\\' && i + 1 < masque.size()) {
            cases_.push_back({Case::Fixe, masque[++i]});
            continue;
        }
        switch (c.unicode()) {
            case u'#': cases_.push_back({Case::Chiffre, {}}); break;
            case u'?': cases_.push_back({Case::Lettre, {}}); break;
            case u'A': cases_.push_back({Case::LettreOuChiffre, {}}); break;
            case u'&': cases_.push_back({Case::Tout, {}}); break;
            default: cases_.push_back({Case::Fixe, c}); break;
        }
    }
    // Only a box without a mask accepts drops.
    setAcceptDrops(cases_.empty());
    // dernier_ is reset here because verifieTexte falls back to it whenever a later change does
    // not fit the new mask.
    dernier_ = texteVide();
    QLineEdit::setText(dernier_);
    setCursorPosition(0);
    saisi_ = false;
}

QString ChampMasque::texteVide() const {
    QString t;
    t.reserve(int(cases_.size()));
    // For the mask "##/##/####" this gives "__/__/____".
    for (const Case& c : cases_) t += c.genre == Case::Fixe ? c.fixe : Invite;
    return t;
}

bool ChampMasque::accepte(int i, QChar c) const {
    // A character the files' code page cannot hold fits no placeholder.
    if (!CodePage::tient(c.unicode())) return false;
    const bool chiffre = c >= u'0' && c <= u'9';
    switch (cases_[i].genre) {
        case Case::Chiffre: return chiffre;
        case Case::Lettre: return c.isLetter();
        case Case::LettreOuChiffre: return chiffre || c.isLetter();
        case Case::Tout: return c.isPrint();
        case Case::Fixe: return false;
    }
    return false;
}

bool ChampMasque::convient(const QString& texte) const {
    // Without a mask any text fits. With a mask the length must match exactly, so a shorter or
    // longer text is refused.
    if (cases_.empty()) return true;
    if (texte.size() != int(cases_.size())) return false;
    for (int i = 0; i < texte.size(); ++i) {
        // A fixed case must hold its own character, while a placeholder may hold the prompt or a
        // character it accepts. For example "1_/06/2024" fits the date mask, but "1a/06/2024" does
        // not.
        if (estFixe(i) ? texte[i] != cases_[i].fixe : texte[i] != Invite && !accepte(i, texte[i])) return false;
    }
    return true;
}

bool ChampMasque::fixeTexte(const QString& texte) {
    // Callers clear a masked box with the empty text, which becomes the empty mask rather than an
    // empty string.
    if (texte.isEmpty() && !cases_.empty()) {
        vide();
        return true;
    }
    if (!convient(texte)) return false;
    QLineEdit::setText(texte);
    // A text set by the program is not user entry, so the checks of typed input leave it as it
    // stands.
    saisi_ = false;
    return true;
}

void ChampMasque::vide() {
    QLineEdit::setText(cases_.empty() ? QString() : texteVide());
    setCursorPosition(0);
    saisi_ = false;
}

void ChampMasque::refuse() {
    Messages::bip();
    vide();
    // The box emptied in answer to the farmer's keys holds his entry: the checks of typed input see it.
    saisi_ = true;
}

int ChampMasque::chiffresEnTete(const QString& texte, int debut, int longueur) {
    int v = 0;
    // The loop stops at the first non-digit or at the end of the text. "2024" at position 6 reads
    // 2024, and "1_" reads 1.
    for (int i = debut; i < debut + longueur && i < texte.size(); ++i) {
        if (texte[i] < u'0' || texte[i] > u'9') break;
        v = v * 10 + (texte[i].unicode() - u'0');
    }
    return v;
}

void ChampMasque::verifieTexte(const QString& texte) {
    // A change that does not fit is undone by a second setText, which re-enters this slot with a
    // fitting text. An empty text becomes the empty mask, not the previous value.
    if (convient(texte)) dernier_ = texte;
    else QLineEdit::setText(texte.isEmpty() ? texteVide() : dernier_);
}

int ChampMasque::debutSelection() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int ChampMasque::finSelection() const {
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

void ChampMasque::applique(const QString& texte, int curseur) {
    // When the text is unchanged, only the selection is dropped so the caret alone is placed.
    if (texte != text()) {
        QLineEdit::setText(texte);
        emit textEdited(texte);
    } else {
        deselect();
    }
    setCursorPosition(curseur);
}

ChampMasque::Pose ChampMasque::pose(Edition& e, QChar c) const {
    const int n = int(cases_.size());
    // The target q is the first placeholder at or after the selection start. For example, with the
    // caret at 2 in "12/__/____" and '0' typed, q is 3, the text becomes "12/0_/____" and the
    // caret moves to 4.
    int q = e.debut;
    while (q < n && estFixe(q)) ++q;
    if (q < n && accepte(q, c)) {
        // The rest of the selection is cleared to prompts, while fixed characters stay in place.
        for (int i = e.debut; i < e.fin; ++i)
            if (!estFixe(i)) e.texte[i] = Invite;
        e.texte[q] = c;
        int curseur = q + 1;
        while (curseur < n && estFixe(curseur)) ++curseur;
        e.debut = e.fin = curseur;
        return Pose::Posee;
    }
    // With a selection, a character no placeholder takes changes nothing.
    if (e.debut != e.fin) return Pose::Refusee;
    // A fixed character typed: taken as already there when the caret has just stepped over it,
    // otherwise the caret goes past the next fixed character when it is that one.
    if (e.debut > 0 && estFixe(e.debut - 1) && cases_[e.debut - 1].fixe == c) return Pose::Posee;
    int r = e.debut;
    while (r < n && !estFixe(r)) ++r;
    // For example, with the caret at 1 in "1_/__/____" and '/' typed, r is 2 and the caret jumps
    // to 3, leaving the day as "1_".
    if (r < n && cases_[r].fixe == c) {
        int curseur = r + 1;
        while (curseur < n && estFixe(curseur)) ++curseur;
        e.debut = e.fin = curseur;
        return Pose::Posee;
    }
    // Pleine means no placeholder is left after the caret, which lets a paste stop quietly.
    return q < n ? Pose::Refusee : Pose::Pleine;
}

bool ChampMasque::tape(QChar c) {
    // The box's rule runs first, and a null result refuses the character.
    if (regle_) c = regle_(c);
    if (c.isNull()) return false;
    Edition e{text(), debutSelection(), finSelection()};
    if (pose(e, c) != Pose::Posee) return false;
    applique(e.texte, e.debut);
    return true;
}

void ChampMasque::effaceSelection() {
    const int debut = debutSelection();
    QString t = text();
    // Only placeholders become prompts, and the caret goes to the selection start.
    for (int i = debut; i < finSelection(); ++i)
        if (!estFixe(i)) t[i] = Invite;
    applique(t, debut);
}

void ChampMasque::effaceArriere() {
    if (hasSelectedText()) return effaceSelection();
    // Backspace steps back over fixed characters to the previous placeholder and leaves the caret
    // on it. Before the first placeholder it does nothing.
    int q = cursorPosition() - 1;
    while (q >= 0 && estFixe(q)) --q;
    if (q < 0) return;
    QString t = text();
    t[q] = Invite;
    applique(t, q);
}

void ChampMasque::effaceAvant() {
    if (hasSelectedText()) return effaceSelection();
    const int n = int(cases_.size());
    const int debut = cursorPosition();
    // Delete clears the next placeholder after any fixed characters but leaves the caret where it
    // was.
    int q = debut;
    while (q < n && estFixe(q)) ++q;
    if (q >= n) return;
    QString t = text();
    t[q] = Invite;
    applique(t, debut);
}

void ChampMasque::coupe() {
    if (!hasSelectedText()) return;
    copy();
    effaceSelection();
}

void ChampMasque::colle() {
    if (cases_.empty()) return paste();
    colle(PressePapiers::texte());
}

void ChampMasque::colle(const QString& texte) {
    if (texte.isEmpty()) return;
    Edition e{text(), debutSelection(), finSelection()};
    // The characters are placed on a working copy, so nothing reaches the box until every one of
    // them is placed.
    for (QChar c : ConventionsSaisie::texteColle(texte)) {
        if (regle_) c = regle_(c);
        const Pose p = c.isNull() ? Pose::Refusee : pose(e, c);
        // Characters past the mask's end are dropped. A single refused character drops the whole
        // paste, with a beep.
        if (p == Pose::Pleine) break;
        if (p == Pose::Refusee) {
            Messages::bip();
            return;
        }
    }
    applique(e.texte, e.debut);
}

void ChampMasque::keyPressEvent(QKeyEvent* e) {
    // These two keys are handled before the mask test, so they also work in a box without a mask.
    if (entreePasseChamp_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        ConventionsSaisie::EnvoieTabulation();
        e->accept();
        return;
    }
    if (retourArriereVide_ && e->key() == Qt::Key_Backspace) {
        refuse();
        setFocus();
        e->accept();
        return;
    }
    if (cases_.empty()) return QLineEdit::keyPressEvent(e);

    // The event is accepted here. Only the keys not handled below are handed back to QLineEdit.
    e->accept();
    if (e->matches(QKeySequence::Paste)) return colle();
    if (e->matches(QKeySequence::Cut)) return coupe();
    // Undo and redo do nothing in a masked box. The word and line deletions act on one
    // placeholder, like Backspace and Delete.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return;
    if (e->key() == Qt::Key_Backspace || e->matches(QKeySequence::DeleteStartOfWord)) return effaceArriere();
    if (e->key() == Qt::Key_Delete || e->matches(QKeySequence::DeleteEndOfWord) ||
        e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine))
        return effaceAvant();
    const QString texte = e->text();
    // Printable text without Control or Meta is typed character by character, stopping at the
    // first refusal, so shortcuts fall through.
    if (!texte.isEmpty() && texte[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (const QChar c : texte)
            if (!tape(c)) break;
        return;
    }
    // Caret moves, selection, copy, Enter and Tab: the plain box's handling.
    e->ignore();
    QLineEdit::keyPressEvent(e);
}

// The middle button pastes the system's selection as the keys would type it.
void ChampMasque::mouseReleaseEvent(QMouseEvent* e) {
    if (cases_.empty() || e->button() != Qt::MiddleButton || isReadOnly() || !PressePapiers::selectionPossible())
        return QLineEdit::mouseReleaseEvent(e);
    e->accept();
    // The selection is dropped first so the paste goes in at the caret rather than over the
    // selected text.
    deselect();
    colle(PressePapiers::texteSelection());
}

void ChampMasque::inputMethodEvent(QInputMethodEvent* e) {
    if (cases_.empty()) return QLineEdit::inputMethodEvent(e);
    // Only the committed string is typed; the text still being composed is not placed.
    for (const QChar c : e->commitString())
        if (!tape(c)) break;
    e->accept();
}

QMenu* ChampMasque::menuContextuel() {
    if (cases_.empty()) return createStandardContextMenu();
    // Every edit goes through the mask; there is no undo.
    auto* menu = new QMenu(this);
    auto ajoute = [&](const QString& nom, const QString& texte, bool actif, std::function<void()> action) {
        QAction* a = menu->addAction(texte, this, std::move(action));
        a->setObjectName(nom);
        a->setEnabled(actif);
    };
    const bool selection = hasSelectedText();
    ajoute(QStringLiteral("edit-cut"), QStringLiteral("Couper"), selection, [this] { coupe(); });
    ajoute(QStringLiteral("edit-copy"), QStringLiteral("Copier"), selection, [this] { copy(); });
    ajoute(QStringLiteral("edit-paste"), QStringLiteral("Coller"), !PressePapiers::texte().isEmpty(),
           [this] { colle(); });
    ajoute(QStringLiteral("edit-delete"), QStringLiteral("Supprimer"), selection, [this] { effaceSelection(); });
    menu->addSeparator();
    ajoute(QStringLiteral("select-all"), QStringLiteral("Sélectionner tout"), !text().isEmpty(), [this] { selectAll(); });
    return menu;
}

void ChampMasque::contextMenuEvent(QContextMenuEvent* e) {
    // The QPointer becomes null if the menu is destroyed while exec runs, so the delete is then a
    // no-op.
    QPointer<QMenu> menu = menuContextuel();
    menu->exec(e->globalPos());
    delete menu;
}

void ChampMasque::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (couleursFocus_) ColoreTexteFocus(this, true);
}

void ChampMasque::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Leaving for another program, or for a menu or box of our own, is not leaving the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    if (couleursFocus_) ColoreTexteFocus(this, false);
    // quitte is emitted whether or not the check accepted the text.
    if (!controle()) {
        // The focus comes back once the move under way is over.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    emit quitte();
}
