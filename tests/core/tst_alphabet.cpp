/*
 * Tests how one typed key maps to a letter of the game's alphabet, and how a teacher's typed word
 * folds into the game's capitals. keys looks up the first character of each row with
 * alphabetIndexForKey and turns any index back into a capital with alphabetLetter before
 * comparing. foldsToGameLetters checks gameLetters and notGameLetters on the same text. The folded
 * text must match exactly, but the reason need only contain the expected fragment.
 */
#include "core/alphabet.h"

#include <QTest>

// A typed key stands for the letter a child means: any case and accent of a Greek letter, the
// final sigma, or the key at the same place of a Latin keyboard.
class TestAlphabet : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letter"); // empty: no letter
        QTest::newRow("small alpha") << "α"
                                     << "Α";
        QTest::newRow("capital alpha with tonos") << "Ά"
                                                  << "Α";
        QTest::newRow("final sigma") << "ς"
                                     << "Σ";
        QTest::newRow("small sigma") << "σ"
                                     << "Σ";
        // One rule strips both diacritics: a combined dialytika and tonos on a small iota, and a
        // dialytika alone on a capital upsilon, each leave the bare capital vowel.
        QTest::newRow("iota with dialytika and tonos") << "ΐ"
                                                       << "Ι";
        QTest::newRow("capital upsilon with dialytika") << "Ϋ"
                                                        << "Υ";
        QTest::newRow("omega with tonos") << "ώ"
                                          << "Ω";
        // Latin keys count in either case and go by keyboard place, not by look: "u", "J", "c" and
        // "v" land on Θ, Ξ, Ψ and Ω.
        QTest::newRow("Latin A") << "A"
                                 << "Α";
        QTest::newRow("Latin a") << "a"
                                 << "Α";
        QTest::newRow("Latin u is theta") << "u"
                                          << "Θ";
        QTest::newRow("Latin J is xi") << "J"
                                       << "Ξ";
        QTest::newRow("Latin c is psi") << "c"
                                        << "Ψ";
        QTest::newRow("Latin v is omega") << "v"
                                          << "Ω";
        // "q" and "w" have no Greek letter at their place, so the lookup must report no letter
        // rather than a neighbouring one.
        QTest::newRow("Latin q is nothing") << "q"
                                            << "";
        QTest::newRow("Latin w is nothing") << "w"
                                            << "";
        QTest::newRow("a digit is nothing") << "1"
                                            << "";
        QTest::newRow("a blank is nothing") << " "
                                            << "";
        // This is the Cyrillic "а", a different code point from Latin "a" and Greek alpha, so it
        // must not be taken as Α.
        QTest::newRow("Cyrillic a is nothing") << "а"
                                               << "";
    }
    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letter);
        // Every row supplies exactly one character, so front() always has one to give.
        const int j = alphabetIndexForKey(typed.front());
        // A negative index means no letter and compares as an empty string, which matches the rows
        // with an empty letter.
        QCOMPARE(j < 0 ? QString() : QString(alphabetLetter(j)), letter);
    }

    // A word as a teacher types it becomes the game's capitals; what is still no letter is
    // named, visible or not.
    void foldsToGameLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("why"); // part of the reason; empty: a playable word
        QTest::newRow("final sigma and dialytika") << "προϊόντος"
                                                   << "ΠΡΟΙΟΝΤΟΣ"
                                                   << "";
        // Alpha followed by a combining acute and a polytonic alpha both fold to a plain Α, so the
        // word gives "ΑΑΡΤΟΣ".
        QTest::newRow("decomposed and polytonic") << "α\u0301ἄρτος"
                                                  << "ΑΑΡΤΟΣ"
                                                  << "";
        // The letters around a blank are still folded and the blank is kept. The reason gives its
        // 1-based place: in "Μη λο" that is 3.
        QTest::newRow("a blank") << "Μη λο"
                                 << "ΜΗ ΛΟ"
                                 << "«Μη λο» έχει κενό στη θέση 3";
        QTest::newRow("a tab, unquoted") << "ΜΗΛ\tΟ"
                                         << "ΜΗΛ\tΟ"
                                         << "λέξη έχει στηλοθέτη (Tab) στη θέση 4";
        // Folding goes on past the NUL, since the "β" after it becomes "Β". The reason names the
        // NUL by its code and its place, 2.
        QTest::newRow("a NUL") << QStringLiteral("Α") + QChar(0) + "β"
                               << QStringLiteral("Α") + QChar(0) + "Β"
                               << "λέξη έχει αόρατο χαρακτήρα (U+0000) στη θέση 2";
        // These "M" and "H" are Latin. Word folding leaves them as typed, unlike key lookup, and
        // the reason names the first of them at place 1.
        QTest::newRow("a Latin look-alike") << "MHΛΟ"
                                            << "MHΛΟ"
                                            << "το λατινικό γράμμα «M» στη θέση 1";
        QTest::newRow("a digit") << "ΜΗΛΟ1"
                                 << "ΜΗΛΟ1"
                                 << "το «1» στη θέση 5";
        // The word is 1 << 20 = 1048576 alphas, so the "!" sits at place 1048577. The reason
        // quotes only the first 40 letters and an ellipsis.
        QTest::newRow("a 1 MB word is quoted by its first letters")
            << QString(1 << 20, u'Α') + "!" << QString(1 << 20, u'Α') + "!"
            << "η λέξη «" + QString(40, u'Α') + "…» έχει το «!» στη θέση 1048577";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "η λέξη είναι κενή.";
    }
    void foldsToGameLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letters);
        QFETCH(QString, why);
        QCOMPARE(gameLetters(typed), letters);
        const QString reason = notGameLetters(typed);
        // An empty expected fragment must mean an empty reason, because contains("") holds for any
        // text. On failure the actual reason is printed.
        QVERIFY2(why.isEmpty() ? reason.isEmpty() : reason.contains(why), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(TestAlphabet)
#include "tst_alphabet.moc"
