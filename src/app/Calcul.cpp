/*
 * A calculator window with two currencies. The keypad keys write digits into the read-only main
 * display. Each operator key adds the displayed value to a fixed-point running total and raises
 * one pending-operation flag, and "=" or "%" applies that operation to the next displayed value.
 * Sums and differences stay in 64-bit ten-thousandths with overflow checks, while products and
 * quotients go through doubles bounded by the currency's range. Any failure shows "Erreur" and
 * clears the pending state. Each change of the main display writes its value, converted by Taux,
 * into the second line, and switching the currency option converts the display, the memory and the
 * total together.
 */
#include "app/Calcul.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "ui/Controles.h"
#include "ui/Couleurs.h"
#include "ui/Twips.h"

namespace {
// Fixed-point currency: ten-thousandths in 64 bits.
constexpr double ParUnite = 10000.0;
// The largest currency value as a number of units: INT64_MAX (9223372036854775807) divided by
// ParUnite. Floating-point results beyond it are refused.
constexpr double PlusGrand = 922337203685477.5807;

// A number of the display turned into currency, rounded to four decimals (halves to even);
// nothing when it lies beyond the currency's range.
std::optional<int64_t> monnaie(double x) {
    // Example: 1.23456 gives 12345.6 ten-thousandths, which rounds to 12346.
    const double e = std::nearbyint(x * ParUnite);
    // 9223372036854775808.0 is 2^63. The negated test also rejects NaN, and it rejects exactly
    // -2^63 as well.
    if (!(std::fabs(e) < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(e);
}

double reel(int64_t m) {
    return double(m) / ParUnite;
}

std::optional<int64_t> somme(int64_t a, int64_t b) {
    int64_t r = 0;
    // The GCC/Clang builtin returns true when the true sum does not fit in 64 bits, so a total
    // that overflows becomes nothing instead of wrapping.
    if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
    return r;
}

// A number as decimal digits: the count of them that stand before the point, and its sign.
struct Decimal {
    bool negatif = false;
    std::string chiffres;
    int avant = 0;
};

// A double as its 15 significant digits, which are the digits a reader expects of it (2.675 and
// not 2.67499999...).
Decimal decimal(double x) {
    char tampon[40];
    // "%.14e" writes one digit, a point, 14 digits and the exponent. Example: 2.675 gives
    // "2.67500000000000e+00", so chiffres is "267500000000000" and avant is 1.
    std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(x));
    Decimal d;
    d.negatif = x < 0;
    d.chiffres = std::string(1, tampon[0]) + std::string(tampon + 2, 14);
    // avant is the exponent plus one: 0.05 ("5.000...e-02") gives avant -1, meaning one zero
    // stands between the point and the first digit.
    d.avant = std::atoi(std::strchr(tampon, 'e') + 1) + 1;
    return d;
}

// Currency, exactly.
Decimal decimal(int64_t m) {
    // The magnitude is taken in unsigned arithmetic so that INT64_MIN does not overflow when
    // negated.
    const uint64_t a = m < 0 ? uint64_t(0) - uint64_t(m) : uint64_t(m);
    Decimal d;
    d.negatif = m < 0;
    d.chiffres = std::to_string(a);
    // The padding keeps at least one digit before the four decimals. Example: 5 becomes "00005"
    // with avant 1, that is 0.0005. 12345 keeps avant 1, that is 1.2345.
    if (d.chiffres.size() < 5) d.chiffres.insert(0, 5 - d.chiffres.size(), '0');
    d.avant = int(d.chiffres.size()) - 4;
    return d;
}

// The forms "#######0.00" and the like: at least one digit before the point, `decimales` digits
// after it, halves rounded away from zero, "." as the point, no thousands separator.
QString forme(const Decimal& d, int decimales) {
    std::string c = d.chiffres;
    int avant = d.avant;
    if (avant < 1) {
        // Leading zeros make the point fall inside the digits. Example: 0.05 becomes "00500..."
        // with avant 1.
        c.insert(0, std::size_t(1 - avant), '0');
        avant = 1;
    }
    const std::size_t garde = std::size_t(avant + decimales);
    // The padding ensures c[garde], the first digit dropped, exists and decides the rounding.
    if (c.size() < garde + 1) c.append(garde + 1 - c.size(), '0');
    const bool monte = c[garde] >= '5';
    c.resize(garde);
    // The carry runs left over nines. Example: 9.995 to two decimals keeps "999", whose nines all
    // turn to zero, and a '1' is put in front, giving "10.00". Likewise 2.675 gives "2.68".
    if (monte) {
        int i = int(garde) - 1;
        while (i >= 0 && c[std::size_t(i)] == '9') c[std::size_t(i--)] = '0';
        if (i < 0) {
            c.insert(0, 1, '1');
            ++avant;
        } else {
            ++c[std::size_t(i)];
        }
    }
    std::size_t zeros = 0;
    while (zeros + 1 < std::size_t(avant) && c[zeros] == '0') ++zeros;
    c.erase(0, zeros);
    avant -= int(zeros);
    const bool nul = c.find_first_not_of('0') == std::string::npos;
    // A value that rounds to zero loses its minus sign, so -0.001 shows as "0.00".
    QString r = d.negatif && !nul ? QStringLiteral("-") : QString();
    r += QString::fromLatin1(c.substr(0, std::size_t(avant)));
    if (decimales > 0) r += u'.' + QString::fromLatin1(c.substr(std::size_t(avant)));
    return r;
}

// Result form "#######0.00".
QString resultat(double x) {
    return forme(decimal(x), 2);
}
QString resultat(int64_t m) {
    return forme(decimal(m), 2);
}

// Plain form: a blank in front when not negative, no trailing zeros.
QString simple(int64_t m) {
    const Decimal d = decimal(m);
    std::string entier = d.chiffres.substr(0, std::size_t(d.avant));
    std::string fraction = d.chiffres.substr(std::size_t(d.avant));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    QString r = d.negatif ? QStringLiteral("-") : QStringLiteral(" ");
    r += QString::fromLatin1(entier);
    if (!fraction.empty()) r += u'.' + QString::fromLatin1(fraction);
    return r;
}

const QString MessageEgal = QStringLiteral("Vous devez cliquer sur le signe égal entre deux opérations");
const QString Erreur = QStringLiteral("Erreur");

// The keys: design number, caption, row and column of the keypad.
struct Touche {
    int numero;
    const char16_t* legende;
    int rangee;
    int colonne;
};
// The digit keys carry numbers 1 to 10, with 10 being the "0" key. No key uses row 0, column 0,
// and the memory indicator label stands there.
const Touche Touches[] = {
    {21, u"MC", 0, 1},  {22, u"C", 0, 2},   {23, u"CE", 0, 3},  {17, u"MRC", 1, 0}, {18, u"M -", 1, 1},
    {19, u"M +", 1, 2}, {20, u"%", 1, 3},   {7, u"7", 2, 0},    {8, u"8", 2, 1},    {9, u"9", 2, 2},
    {16, u"/", 2, 3},   {4, u"4", 3, 0},    {5, u"5", 3, 1},    {6, u"6", 3, 2},    {15, u"*", 3, 3},
    {1, u"1", 4, 0},    {2, u"2", 4, 1},    {3, u"3", 4, 2},    {14, u"-", 4, 3},   {10, u"0", 5, 0},
    {11, u".", 5, 1},   {12, u"=", 5, 2},   {13, u"+", 5, 3},
};
constexpr int HautClavier = 1680;

using Controles::police;
}  // namespace

void Calcul::construire() {
    setCaption(QStringLiteral("Tramivo - Calculatrice"));
    bordureFixe();
    tailleClient(2940, 5790);

    auto* frame1 = Controles::place(new QFrame(surface()), QStringLiteral("Frame1"), {0, 0, 2940, 5790});
    // Its back colour only: the keys on it keep their usual colours.
    Controles::fond(frame1, Qt::black);

    text1_ = new QLineEdit(frame1);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFont(police(18, false));
    ColoreSaisie(text1_, QColor(128, 255, 128), Qt::black);
    Twips::place(text1_, 120, 120, 2700, 615);
    // Each change of the display, including those made by code, rewrites the converted line.
    connect(text1_, &QLineEdit::textChanged, this, &Calcul::Text1_Change);

    text2_ = new QLineEdit(frame1);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setReadOnly(true);
    text2_->setAlignment(Qt::AlignRight);
    text2_->setFont(police(13.5, false, true));
    ColoreSaisie(text2_, QColor(94, 117, 140), QColor(128, 255, 128));
    Twips::place(text2_, 120, 795, 2700, 375);

    option1_ = new QRadioButton(QStringLiteral("Francs"), frame1);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("Euros"), frame1);
    option2_->setObjectName(QStringLiteral("Option2"));
    for (QRadioButton* o : {option1_, option2_}) {
        o->setFont(police(8.25, true));
        Colore(o, Qt::black, Qt::white);
    }
    Twips::place(option1_, 120, 1260, 1300, 300);
    Twips::place(option2_, 1520, 1260, 1300, 300);
    option2_->setChecked(true);
    connect(option1_, &QRadioButton::clicked, this, &Calcul::Option1_Click);
    connect(option2_, &QRadioButton::clicked, this, &Calcul::Option2_Click);

    label1_ = new QLabel(QStringLiteral(" M"), frame1);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(police(8.25, true));
    label1_->setAlignment(Qt::AlignCenter);
    Colore(label1_, Qt::black, Qt::white);
    Twips::place(label1_, 120, HautClavier, 600, 600);
    label1_->hide();

    for (const Touche& t : Touches) {
        auto* b = new QPushButton(QString::fromUtf16(t.legende), frame1);
        b->setObjectName(QStringLiteral("Command%1").arg(t.numero));
        b->setFont(police(9.75, true));
        Twips::place(b, 120 + 690 * t.colonne, HautClavier + 660 * t.rangee, 600, 600);
        const int n = t.numero;
        // n % 10 turns key 10 into the digit 0.
        if (n <= 10) connect(b, &QPushButton::clicked, this, [this, n] { Chiffre(n % 10); });
        switch (n) {
            case 11: connect(b, &QPushButton::clicked, this, &Calcul::Point); break;
            case 12: connect(b, &QPushButton::clicked, this, &Calcul::Egal); break;
            // Only "+" shows the running total in the display. The other operators leave the
            // operand they took on screen.
            case 13: connect(b, &QPushButton::clicked, this, [this] { Operation(&Calcul::Addition, true); }); break;
            case 14: connect(b, &QPushButton::clicked, this, [this] { Operation(&Calcul::Soustraction, false); }); break;
            case 15: connect(b, &QPushButton::clicked, this, [this] { Operation(&Calcul::Multiplication, false); }); break;
            case 16: connect(b, &QPushButton::clicked, this, [this] { Operation(&Calcul::Division, false); }); break;
            case 17: connect(b, &QPushButton::clicked, this, &Calcul::ToucheMRC); break;
            case 18: connect(b, &QPushButton::clicked, this, [this] { ToucheMemoire(-1); }); break;
            case 19: connect(b, &QPushButton::clicked, this, [this] { ToucheMemoire(1); }); break;
            case 20: connect(b, &QPushButton::clicked, this, &Calcul::Pourcent); break;
            case 21: connect(b, &QPushButton::clicked, this, &Calcul::ToucheMC); break;
            case 22: connect(b, &QPushButton::clicked, this, &Calcul::ToucheC); break;
            case 23: connect(b, &QPushButton::clicked, this, &Calcul::ToucheCE); break;
            default: break;
        }
    }
}

void Calcul::Form_Load() {
    MetPremierPlan(this);
    // The calculator always opens in euros.
    option2_->setChecked(true);
    // Does nothing when ModeEuro is already set. Otherwise it converts the display, the memory and
    // the operand from francs.
    Option2_Click();
}

double Calcul::valeurAffichee() const {
    return Conversions::Val(text1_->text());
}

void Calcul::finOperation() {
    // A zero total and no flag mean the next operator starts a fresh calculation with the
    // displayed value as its first operand.
    Total = 0;
    Addition = Soustraction = Multiplication = Division = false;
}

void Calcul::erreur() {
    text1_->setText(Erreur);
    finOperation();
    NouveauNombre = true;
}

void Calcul::Chiffre(int chiffre) {
    // After an operator, an error or a memory key, the first digit replaces the display instead of
    // being appended.
    if (NouveauNombre) {
        NouveauNombre = false;
        text1_->clear();
    }
    text1_->setText(text1_->text() + QString::number(chiffre));
}

// A point begins "0." when a new number is due, and is refused in a number that has one.
void Calcul::Point() {
    if (NouveauNombre) {
        NouveauNombre = false;
        text1_->setText(QStringLiteral("0."));
        return;
    }
    if (text1_->text().contains(u'.')) return;
    text1_->setText(text1_->text() + u'.');
}

void Calcul::Operation(bool Calcul::*drapeau, bool afficheTotal) {
    // A second operator while one is pending is refused with a message, and the total and flags
    // are left unchanged.
    if (operationEnAttente()) {
        Messages::boite(MessageEgal, Messages::BoutonOK | Messages::IconeCritique, QStringLiteral("Calculatrice"));
        return;
    }
    NouveauNombre = true;
    // The flag is raised before the value is checked. On failure, erreur clears it again through
    // finOperation.
    this->*drapeau = true;
    const auto valeur = monnaie(valeurAffichee());
    // The total starts at 0 after finOperation, so this sum is the displayed value itself on the
    // first operator.
    const auto total = valeur ? somme(Total, *valeur) : std::nullopt;
    // erreur returns void, so returning its call ends the method after showing "Erreur".
    if (!total) return erreur();
    Total = *total;
    if (afficheTotal) text1_->setText(simple(Total));
}

namespace {
// The result of the waiting operation over the display's value: its value and its text.
struct Resultat {
    enum Etat { Aucun, Fait, Echec } etat = Aucun;
    double valeur = 0;
    QString texte;
};

Resultat depuisMonnaie(std::optional<int64_t> m) {
    if (!m) return {Resultat::Echec, 0, {}};
    return {Resultat::Fait, reel(*m), resultat(*m)};
}

Resultat depuisReel(double x) {
    if (!std::isfinite(x) || std::fabs(x) > PlusGrand) return {Resultat::Echec, 0, {}};
    return {Resultat::Fait, x, resultat(x)};
}

// The result of the waiting operation over the display's value: the sum and the difference are
// taken in currency, the product and the quotient in floating point.
Resultat enAttente(bool addition, bool soustraction, bool multiplication, bool division, int64_t total, double affiche) {
    const auto m = monnaie(affiche);
    if (addition) return depuisMonnaie(m ? somme(total, *m) : std::nullopt);
    // INT64_MIN is excluded because its negation does not fit in 64 bits.
    if (soustraction) return depuisMonnaie(m && *m != INT64_MIN ? somme(total, -*m) : std::nullopt);
    // The product is not rounded to currency, but depuisReel refuses it when it is infinite or
    // beyond PlusGrand.
    if (multiplication) return depuisReel(reel(total) * affiche);
    if (division) return affiche == 0 ? Resultat{Resultat::Echec, 0, {}} : depuisReel(reel(total) / affiche);
    // With no flag raised the state is Aucun, and callers leave the display as it is.
    return {};
}
}  // namespace

void Calcul::Egal() {
    const Resultat r = enAttente(Addition, Soustraction, Multiplication, Division, Total, valeurAffichee());
    if (r.etat == Resultat::Echec) return erreur();
    // With no pending operation the display keeps its text, yet the state is still reset.
    if (r.etat == Resultat::Fait) text1_->setText(r.texte);
    finOperation();
}

// "=", then the result divided by 100; with no waiting operation, 0.
void Calcul::Pourcent() {
    const Resultat r = enAttente(Addition, Soustraction, Multiplication, Division, Total, valeurAffichee());
    if (r.etat == Resultat::Echec) return erreur();
    if (r.etat == Resultat::Fait) text1_->setText(r.texte);
    // With no pending operation r.valeur is 0, so the display shows "0.00". Example: 200, "+", 50,
    // "%" gives 250 / 100, that is "2.50".
    text1_->setText(resultat(r.valeur / 100));
    finOperation();
}

void Calcul::ToucheC() {
    text1_->clear();
    finOperation();
}

void Calcul::ToucheCE() {
    text1_->clear();
}

void Calcul::ToucheMC() {
    Memoire = 0;
    label1_->hide();
}

void Calcul::ToucheMRC() {
    text1_->setText(resultat(Memoire));
}

void Calcul::ToucheMemoire(int signe) {
    const auto valeur = monnaie(valeurAffichee());
    // The displayed value is added to the memory or taken from it. INT64_MIN is refused because
    // multiplying it by -1 overflows.
    const auto memoire = valeur && *valeur != INT64_MIN ? somme(Memoire, signe * *valeur) : std::nullopt;
    if (!memoire) return erreur();
    Memoire = *memoire;
    // The label shows that the memory holds a value. MC hides it again.
    label1_->show();
    NouveauNombre = true;
}

// The display in the other currency.
void Calcul::Text1_Change() {
    // With francs chosen, the displayed value is divided by Taux. With euros chosen, it is
    // multiplied by Taux.
    const double v = option1_->isChecked() ? valeurAffichee() / Taux : valeurAffichee() * Taux;
    // The second line has five decimals and a trailing blank. A non-finite value shows "Erreur".
    text2_->setText(std::isfinite(v) ? forme(decimal(v), 5) + u' ' : Erreur);
}

void Calcul::Option1_Click() {
    // Clicking the option already chosen converts nothing, because ModeEuro already matches it.
    if (!ModeEuro) return;
    ModeEuro = false;
    convertit(true);
}

void Calcul::Option2_Click() {
    if (ModeEuro) return;
    ModeEuro = true;
    convertit(false);
}

// The display, the memory and the first operand pass into the other currency.
void Calcul::convertit(bool versFrancs) {
    auto change = [versFrancs](double x) { return versFrancs ? x * Taux : x / Taux; };
    bool echec = false;
    const double affiche = valeurAffichee();
    // A zero display is left untouched.
    if (affiche != 0) {
        const double x = change(affiche);
        // The converted value is shown to two decimals, followed by two blanks.
        if (std::isfinite(x)) text1_->setText(resultat(x) + QStringLiteral("  "));
        else echec = true;
    }
    if (Memoire != 0) {
        if (const auto m = monnaie(change(reel(Memoire)))) {
            Memoire = *m;
        } else {
            // A memory beyond the currency's range in the new currency is lost.
            Memoire = 0;
            label1_->hide();
            echec = true;
        }
    }
    if (Total != 0) {
        // Taken back from its conversion form, that is to two decimals.
        const auto t = monnaie(Conversions::Val(resultat(change(reel(Total))) + QStringLiteral("  ")));
        if (t) Total = *t;
        else echec = true;
    }
    // One failure among the three conversions shows "Erreur" and drops the pending operation, but
    // keeps the conversions that succeeded.
    if (echec) erreur();
}

DECLARE_FENETRE(Calcul)
