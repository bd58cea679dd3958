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
        QTest::newRow("iota with dialytika and tonos") << "ΐ"
                                                       << "Ι";
        QTest::newRow("capital upsilon with dialytika") << "Ϋ"
                                                        << "Υ";
        QTest::newRow("omega with tonos") << "ώ"
                                          << "Ω";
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
        QTest::newRow("Latin q is nothing") << "q"
                                            << "";
        QTest::newRow("Latin w is nothing") << "w"
                                            << "";
        QTest::newRow("a digit is nothing") << "1"
                                            << "";
        QTest::newRow("a blank is nothing") << " "
                                            << "";
        QTest::newRow("Cyrillic a is nothing") << "а"
                                               << "";
    }
    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letter);
        const int j = AlphabetIndexForKey(typed.front());
        QCOMPARE(j < 0 ? QString() : QString(AlphabetLetter(j)), letter);
    }
};

QTEST_GUILESS_MAIN(TestAlphabet)
#include "tst_alphabet.moc"
