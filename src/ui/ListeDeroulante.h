#pragma once
// The kit's choice list: a plain QComboBox that tells when the farmer picks an item. Qt's
// `activated` also fires when an editable box whose text matches an item finishes editing (the focus
// leaving it, its own drop-down opening, Enter): `choisi` fires only for a pick, with the mouse or
// Enter in the drop-down list, or by the keys that choose an item of the closed box (arrows, page
// keys, Home and End, a letter in a fixed list, the wheel while the list has the focus). Text shown
// or typed never fires it. Designed Click handlers connect through `surChoix`, never to `activated`.
//
// The list knows which item the toolkit chose on its own: an editable box whose text matches an
// item takes that item as current when it is left or takes Enter. Whoever asks which item the
// farmer chose asks `choix`, never `currentIndex()`. The wheel reaches the list only while it has
// the focus; over another list it changes nothing.
#include <QComboBox>

class ListeDeroulante : public QComboBox {
    Q_OBJECT

public:
    explicit ListeDeroulante(QWidget* parent = nullptr);

    // The kit's list behind a combo; null for a combo built elsewhere.
    static ListeDeroulante* de(QComboBox* c) { return qobject_cast<ListeDeroulante*>(c); }

    // The item chosen in the list, picked by the farmer or set by the program, while the list shows
    // it; -1 when none is. An item the toolkit made current because the text of an editable box
    // matched it is no choice, nor an item whose text was typed over.
    int choix() const;
    // The same for any combo: one built elsewhere answers with the item it shows.
    static int choixDe(QComboBox* c);
    // Whether a combo shows item i: a fixed list its current item, an editable box the item's text as
    // it can hold it (an item longer than the box's width shows cut to it).
    static bool montreElement(const QComboBox* c, int i);

signals:
    // The farmer picked the item at `index`.
    void choisi(int index);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool finDeSaisie_ = false;       // the box's text is being finished: `activated` is not a pick
    bool courantDeLaBoite_ = false;  // the current item is the one the toolkit matched to the text
};

// Runs `f` (with the index picked, or none) when the farmer picks an item of a list built by the kit.
template <class F>
QMetaObject::Connection surChoix(QComboBox* c, const QObject* contexte, F f) {
    ListeDeroulante* l = ListeDeroulante::de(c);
    if (!l) qFatal("surChoix: %s is not a list of the kit", qPrintable(c ? c->objectName() : QStringLiteral("(null)")));
    return QObject::connect(l, &ListeDeroulante::choisi, contexte, std::move(f));
}
