// The start of a note's plain text, as the planner shows it: the reading stops once the characters
// shown are known, and gives what the whole text starts with.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Rtf.h"

namespace {
QString u16(const char16_t* s) { return QString::fromUtf16(s); }

TEST(RtfDebut, LesPremiersCaracteresDuTexteBrut) {
    const struct {
        QByteArray contenu;
        int caracteres;
        QString attendu;
    } cas[] = {
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
         "\\f0\\fs20 Note du jour \\'e9crite le 14/03/2026\\par Deuxi\\'e8me ligne\\par}",
         15, QStringLiteral("Note du jour \u00e9c")},
        // A paragraph end among the first characters, and one just past them.
        {"{\\rtf1\\ansi Soins\\par Fer\\par Vaccins\\par}", 15, QStringLiteral("Soins\r\nFer\r\nVac")},
        {"{\\rtf1\\ansi 123456789012345\\par}", 15, QStringLiteral("123456789012345")},
        {"{\\rtf1\\ansi 1234567890123\\par}", 15, QStringLiteral("1234567890123")},
        {"{\\rtf1\\ansi 12345678901234\\par x}", 15, QStringLiteral("12345678901234\r")},
        {"{\\rtf1\\ansi 12345678901234\\line\\par}", 15, QStringLiteral("12345678901234\r")},
        // Shorter than the characters asked for, empty, tabs and characters of other pages.
        {"{\\rtf1\\ansi Court}", 15, QStringLiteral("Court")},
        {"{\\rtf1\\ansi \\par}", 15, QString()},
        {"{\\rtf1\\ansi A\\tab B\\u8364? \\'9c}", 15, u16(u"A\tB\u20AC \u0153")},
        {"{\\rtf1\\ansi {\\*\\generator Riched20;}{\\info{\\title T}}Texte {\\b gras} fin de la note}", 10,
         QStringLiteral("Texte gras")},
        // Not RTF: its bytes in Windows-1252.
        {"Rappel : vermifuger les truies", 15, QStringLiteral("Rappel : vermif")},
        {"\xe9t\xe9", 15, u16(u"\u00e9t\u00e9")},
        {"{\\rtf1\\ansi Tout}", 0, QString()},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    int k = 0;
    for (const auto& [contenu, caracteres, attendu] : cas) {
        const QString chemin = dossier.filePath(QStringLiteral("%1.rtf").arg(++k));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        const std::optional<QString> debut = Rtf::debutTexteBrutFichier(chemin, caracteres);
        ASSERT_TRUE(debut.has_value()) << contenu.constData();
        EXPECT_EQ(*debut, attendu) << contenu.constData();
        // What the whole text starts with.
        EXPECT_EQ(*debut, Rtf::texteBrut(contenu).left(caracteres)) << contenu.constData();
    }
    EXPECT_FALSE(Rtf::debutTexteBrutFichier(dossier.filePath(QStringLiteral("absente.rtf")), 15).has_value());
}
}  // namespace
